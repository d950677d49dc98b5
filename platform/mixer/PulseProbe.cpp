/*
 * Blocks the caller while it drives a private main loop, until the server has answered, the
 * connection is lost or the patience runs out. The callbacks run inside the dispatch step, fill
 * the result and set the flag that ends the loop.
 */
#include "PulseProbe.h"

#include "PulseConnection.h"

namespace mixer::pulse {

ProbeResult probeServer(std::chrono::milliseconds patience) {
    ProbeResult result;
    Mainloop loop(pa_mainloop_new());
    if (!loop)
        return result;
    bool done = false;
    // Declared after the loop so that it is destroyed before it: closing the context still needs
    // the loop's api.
    Connection connection(pa_mainloop_get_api(loop.get()),
                          {.ready =
                               [&] {
                                   result.reachable = true;
                                   if (!connection.queryOutput())
                                       done = true;
                               },
                           .lost = [&] { done = true; },
                           .output =
                               [&](const std::optional<Output>& output) {
                                   result.output = output;
                                   done = true;
                               },
                           .changed = nullptr,
                           .written = nullptr});
    if (!connection.connect())
        return result;

    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + patience;
    while (!done) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - Clock::now());
        // A server that accepts the connection and then never answers gets no more time than
        // this: the program must come up either way.
        if (left.count() <= 0)
            break;
        if (pa_mainloop_prepare(loop.get(), static_cast<int>(left.count())) < 0 ||
            pa_mainloop_poll(loop.get()) < 0 || pa_mainloop_dispatch(loop.get()) < 0)
            break;
    }
    // Being accepted is not enough: without an answer in time, or after a failed loop step, the
    // server counts as unreachable.
    if (!done)
        result.reachable = false;
    return result;
}

} // namespace mixer::pulse
