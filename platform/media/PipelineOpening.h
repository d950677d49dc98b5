#pragma once
// Opening a track's pipeline on a worker thread, while the window goes on: the pipeline
// becomes ready, or fails, or is given up.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

#include "CommandThread.h"
#include "Pipeline.h"

namespace media {

using OpenResult = std::variant<std::unique_ptr<Pipeline>, OpenFailure>;

class PipelineOpening : public std::enable_shared_from_this<PipelineOpening> {
public:
    // Builds and prerolls the chain on thread, after what was given to it before; where it
    // cannot make the file ready, its fallback gets one try. Both together get at most timeout,
    // counted from now. One given up before its turn builds nothing.
    static std::shared_ptr<PipelineOpening> start(CommandThread& thread,
                                                  std::shared_ptr<const ElementChain> chain,
                                                  std::shared_ptr<const UniqueFd> fd,
                                                  PipelineOptions options,
                                                  std::chrono::milliseconds timeout);

    // The result, when it comes within wait; nothing while the opening is still under way.
    std::optional<OpenResult> waitFor(std::chrono::milliseconds wait);
    // notify runs once the result is there (at once if it is), on whatever thread has it.
    void whenDone(std::function<void()> notify);
    // Gives up: whatever the worker has or gets is torn down by the worker itself.
    void abandon();
    // Whether the worker is done with it: the result is there, or what it had is torn down.
    bool hasEnded() const { return m_ended.load(); }
    // Whether the worker sets the pipeline playing as soon as it is ready, without waiting for
    // the window to hear of it. Too late once the result is there: see startedPlaying.
    void playWhenReady(bool play);
    // Whether the pipeline of the result was set playing by the worker.
    bool startedPlaying() const;

private:
    PipelineOpening() = default;
    void run(const std::shared_ptr<const ElementChain>& chain, std::shared_ptr<const UniqueFd> fd,
             PipelineOptions options, std::chrono::steady_clock::time_point deadline);
    std::unique_ptr<Pipeline> attempt(std::shared_ptr<const ElementChain> chain,
                                      const std::shared_ptr<const UniqueFd>& fd,
                                      const PipelineOptions& options,
                                      std::chrono::steady_clock::time_point deadline,
                                      OpenFailure& why);

    mutable std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_abandoned = false;
    bool m_playWhenReady = false;
    bool m_startedPlaying = false;
    std::atomic<bool> m_ended{false};
    GstPtr<GstBus> m_bus; // of the attempt under way, to wake the worker
    std::optional<OpenResult> m_result;
    std::function<void()> m_notify;
};

} // namespace media
