/*
 * Asks the PulseAudio server for its default sink, blocking the calling thread until a reply, a
 * failure or the deadline. The reply reaches onServerInfo, which fills the Answer that the loop in
 * serverHasOutput watches. That callback runs inside pa_mainloop_dispatch on the same thread, so
 * Answer needs no lock.
 */
#include "ServerOutput.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>

#include <memory>
#include <string>

namespace media {

namespace {

struct MainloopFree {
    void operator()(pa_mainloop* m) const { pa_mainloop_free(m); }
};
struct ContextUnref {
    void operator()(pa_context* c) const {
        pa_context_disconnect(c);
        pa_context_unref(c);
    }
};
struct OperationUnref {
    void operator()(pa_operation* o) const { pa_operation_unref(o); }
};

struct Answer {
    bool done = false;
    bool hasOutput = false;
};

void onServerInfo(pa_context*, const pa_server_info* info, void* data) {
    auto* answer = static_cast<Answer*>(data);
    answer->done = true;
    // A null info, which PulseAudio passes when the query fails, counts as no output; so does
    // auto_null, the silent sink it loads when there is no other.
    answer->hasOutput = info && info->default_sink_name && *info->default_sink_name &&
                        std::string(info->default_sink_name) != "auto_null";
}

} // namespace

std::optional<bool> serverHasOutput(std::chrono::milliseconds timeout) {
    // Declaration order matters: the operation is released first, then the context, and last the
    // loop they depend on.
    std::unique_ptr<pa_mainloop, MainloopFree> loop(pa_mainloop_new());
    if (!loop)
        return std::nullopt;
    std::unique_ptr<pa_context, ContextUnref> context(
        pa_context_new(pa_mainloop_get_api(loop.get()), "Lumvera MP3"));
    // Without autospawn, asking does not itself start a server.
    if (!context || pa_context_connect(context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto left = [&] {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   deadline - std::chrono::steady_clock::now())
            .count();
    };
    Answer answer;
    std::unique_ptr<pa_operation, OperationUnref> operation;
    while (!answer.done) {
        const pa_context_state_t state = pa_context_get_state(context.get());
        if (!PA_CONTEXT_IS_GOOD(state) || left() <= 0)
            return std::nullopt;
        // The query needs a ready context and is sent once; later turns only wait for its reply.
        if (state == PA_CONTEXT_READY && !operation) {
            operation.reset(pa_context_get_server_info(context.get(), onServerInfo, &answer));
            if (!operation)
                return std::nullopt;
        }
        // One wait for an event, never longer than the time that is left.
        pa_mainloop_prepare(loop.get(), int(std::max<long long>(left(), 0)));
        if (pa_mainloop_poll(loop.get()) < 0 || pa_mainloop_dispatch(loop.get()) < 0)
            return std::nullopt;
    }
    return answer.hasOutput;
}

} // namespace media
