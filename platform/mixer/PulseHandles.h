#pragma once
// Owning handles for the sound server's client objects.
#include <memory>
#include <pulse/context.h>
#include <pulse/glib-mainloop.h>
#include <pulse/mainloop-api.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/subscribe.h>

namespace mixer::pulse {

struct ContextCloser {
    void operator()(pa_context* c) const {
        // No callback may reach an owner that is going away: silence them before the
        // disconnect, which cancels every operation still waiting for its reply.
        pa_context_set_state_callback(c, nullptr, nullptr);
        pa_context_set_subscribe_callback(c, nullptr, nullptr);
        pa_context_disconnect(c);
        pa_context_unref(c);
    }
};
struct OperationCloser {
    void operator()(pa_operation* o) const { pa_operation_unref(o); }
};
struct MainloopCloser {
    void operator()(pa_mainloop* m) const { pa_mainloop_free(m); }
};
struct GlibMainloopCloser {
    void operator()(pa_glib_mainloop* m) const { pa_glib_mainloop_free(m); }
};
// A time event is freed through the main loop that made it.
struct TimeEventCloser {
    pa_mainloop_api* api = nullptr;
    void operator()(pa_time_event* e) const {
        if (api && e)
            api->time_free(e);
    }
};
struct ProplistCloser {
    void operator()(pa_proplist* p) const { pa_proplist_free(p); }
};

using Context = std::unique_ptr<pa_context, ContextCloser>;
using Operation = std::unique_ptr<pa_operation, OperationCloser>;
using Mainloop = std::unique_ptr<pa_mainloop, MainloopCloser>;
using GlibMainloop = std::unique_ptr<pa_glib_mainloop, GlibMainloopCloser>;
using TimeEvent = std::unique_ptr<pa_time_event, TimeEventCloser>;
using Proplist = std::unique_ptr<pa_proplist, ProplistCloser>;

} // namespace mixer::pulse
