#pragma once
// One track's GStreamer pipeline: built from its element chain, brought to PAUSED on a thread of
// its own, its bus messages handed to whoever owns it, and torn down away from the caller.
//   <source> ! <the chain's elements> ! <audio sink>
#include <gst/gst.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "ElementChain.h"
#include "GstHandles.h"
#include "MediaErrors.h"

namespace media {

struct PipelineOptions {
    std::string sinkDescription; // empty: the sound server's own sink, or ALSA when none runs
};

// Called on a streaming thread for each message of interest; must not block.
using BusForward = std::function<void(GstMessage* msg, uint64_t epoch)>;

class Pipeline {
public:
    Pipeline(std::shared_ptr<const ElementChain> chain, std::shared_ptr<const UniqueFd> fd);
    ~Pipeline(); // stops forwarding, then tears the pipeline down on a thread of its own
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    const std::shared_ptr<const ElementChain>& chain() const { return m_chain; }
    GstElement* element() const { return m_pipeline.get(); }
    // Whether the sink is the system's own output (the sound server's or ALSA's), not one a
    // test or the command line named.
    bool usesSystemSink() const { return m_systemSink; }
    // Whether that sink is the sound server's, with a stream of its own there (corkOutput).
    bool usesServerSink() const { return m_sinkFactory == "pulsesink"; }

    // Bumped after every flushing seek, so that an end of stream posted before the seek is not
    // taken for the end of the new run.
    uint64_t epoch() const { return m_epoch.load(); }
    void nextEpoch() { m_epoch.fetch_add(1); }

    // From now on EOS, ERROR and DURATION_CHANGED go to forward; what the open left queued is
    // old news, except an error.
    void forwardBusTo(BusForward forward);

    // Whether msg comes from the audio sink (or an element inside it), also one that a Play
    // has replaced since.
    bool fromSink(GstMessage* msg) const;

    // Tears down on the calling thread and waits for the streaming threads.
    void tearDownHere();

    // Building and prerolling; each step returns a failure or nothing.
    std::optional<OpenFailure> build(const PipelineOptions& options);
    std::optional<OpenFailure> preroll(std::chrono::steady_clock::time_point deadline);
    std::optional<int64_t> durationMs() const;
    // The length as the preroll found it: a pipeline set playing at once may be between two
    // streams of a chained file when it is asked (and have no length then).
    std::optional<int64_t> prerolledDurationMs() const { return m_prerolledDurationMs; }

    // Waits until a state change under way has ended; false when it failed or took too long.
    bool waitForState(std::chrono::nanoseconds timeout) const;
    std::optional<int64_t> positionMs() const;
    // A flushing seek to ms that leaves the pipeline paused there; starts a new epoch.
    bool seekTo(int64_t ms, std::chrono::nanoseconds timeout);
    // Before PLAYING from a still track on a sound server's or ALSA's sink, prerolled where it
    // stands (after the open, a Stop or a seek): the sink lets go of its output stream, makes a
    // new one and plays from the sample it holds. A stream that sits corked in PAUSED after an
    // open keeps its clock running, so the first sample of the run would be placed that far
    // into the stream and the server would play the time that passed as silence first. No
    // element changes and no seek, so a Play costs the new stream alone. False when the output
    // cannot be made again (the server went away or was started anew: then restartOutput
    // connects afresh).
    bool renewOutputStream();
    // PAUSED, and the system sink's stream corked: the sound stops now, not when a streaming
    // thread that a quick pause and resume left waiting for the server's next request gets it.
    bool pause();
    // Corks the server sink's stream now, from any thread, whatever state change is under way
    // (a pause waiting behind it comes next). Nothing for another sink.
    void corkOutput();
    // A new sink (a fresh output stream), prerolled at ms by a flushing seek.
    bool restartOutput(int64_t ms, std::chrono::nanoseconds timeout);
    // For a stream that stopped moving while it plays: a new sink where the track stands,
    // playing. Nothing is done while the server does not answer (it may be stalled
    // still); false when the output could not be made again.
    bool replaceStuckOutput(std::chrono::nanoseconds timeout);

    // The name of an application message on the bus that makes preroll() give up at once.
    static constexpr const char* kGiveUp = "lumvera-open-abandoned";

private:
    struct Link; // what the bus's sync handler reaches; outlives the handler's last call
    static GstBusSyncReply onBusSync(GstBus*, GstMessage* msg, gpointer data);
    OpenFailure classify(GstMessage* msg, const std::vector<MissingPiece>& missing) const;
    GstElement* makeSink(const PipelineOptions& options,
                         std::future<std::optional<bool>> serverAnswer,
                         std::optional<OpenFailure>& why);

    std::shared_ptr<const ElementChain> m_chain;
    std::shared_ptr<const UniqueFd> m_fd; // open until the pipeline is gone
    GstPtr<GstElement> m_pipeline;
    std::atomic<GstElement*> m_sink{nullptr}; // owned by the pipeline; Play replaces it
    GstElement* m_beforeSink = nullptr;       // the element that feeds it
    bool m_systemSink = false;
    std::string m_sinkFactory; // of the system's sink, to make it anew
    std::atomic<uint64_t> m_epoch{0};
    std::optional<int64_t> m_prerolledDurationMs;
    // The sink's own error while renewOutputStream makes a new stream is that call's failure,
    // which its caller handles; the bus does not take it for a lost output.
    std::atomic<bool> m_renewing{false};
    std::shared_ptr<Link> m_link;
};

// GStreamer, once per process; false when it cannot start.
bool gstreamerReady();

int64_t nsToMs(gint64 ns);

} // namespace media
