#pragma once
// One connection to the sound server on a given main loop: it says when it is ready or lost,
// follows the default output (its volume, its mute, which output is default) and sets it.
// Everything happens on the thread that runs the main loop, through the callbacks given.
#include "PulseHandles.h"
#include "PulseOutput.h"

#include <functional>
#include <optional>

namespace mixer::pulse {

class Connection {
public:
    struct Events {
        // The server accepted us; queries and changes can go out now.
        std::function<void()> ready;
        // The connection failed or ended; nothing more comes from it. The owner may not destroy
        // the connection from inside this call.
        std::function<void()> lost;
        // The default output as the server now reports it; nothing when it has none.
        std::function<void(const std::optional<Output>&)> output;
        // Every change of the default output, or of which output is default, once followed.
        std::function<void()> changed;
        // The server carried out a change we sent; writesPending() says how many are left.
        std::function<void()> written;
    };

    Connection(pa_mainloop_api* api, Events events);
    ~Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Starts to connect; false when that fails at once (no server there). Never starts a
    // server of its own.
    bool connect();
    bool isReady() const;
    // Asks for the default output; the answer comes through Events::output.
    bool queryOutput();
    // From now on every change of the outputs or of the server's defaults reaches
    // Events::changed.
    bool follow();
    bool setVolume(uint32_t index, const pa_cvolume& volume);
    bool setMuted(uint32_t index, bool muted);
    // Changes sent that the server has not yet carried out.
    int writesPending() const { return m_writesPending; }

private:
    static void onState(pa_context* c, void* self);
    static void onServerInfo(pa_context* c, const pa_server_info* info, void* self);
    static void onSinkInfo(pa_context* c, const pa_sink_info* info, int eol, void* self);
    static void onEvent(pa_context* c, pa_subscription_event_type_t type, uint32_t index,
                        void* self);
    static void onWritten(pa_context* c, int success, void* self);
    bool send(pa_operation* op);

    pa_mainloop_api* m_api = nullptr;
    Events m_events;
    Context m_context;
    bool m_lost = false;
    // Whether the output asked for by the query under way has been described yet.
    bool m_sinkAnswered = false;
    int m_writesPending = 0;
};

} // namespace mixer::pulse
