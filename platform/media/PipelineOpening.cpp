#include "PipelineOpening.h"

#include "MissingCodecs.h"
#include "TMediaPlayer.h"

#include <unistd.h>

namespace media {

std::shared_ptr<PipelineOpening> PipelineOpening::start(CommandThread& thread,
                                                        std::shared_ptr<const ElementChain> chain,
                                                        std::shared_ptr<const UniqueFd> fd,
                                                        PipelineOptions options,
                                                        std::chrono::milliseconds timeout) {
    std::shared_ptr<PipelineOpening> opening(new PipelineOpening);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    thread.post([opening, chain = std::move(chain), fd = std::move(fd),
                 options = std::move(options), deadline] {
        opening->run(chain, fd, options, deadline);
        opening->m_ended = true;
    });
    return opening;
}

std::unique_ptr<Pipeline> PipelineOpening::attempt(std::shared_ptr<const ElementChain> chain,
                                                   const std::shared_ptr<const UniqueFd>& fd,
                                                   const PipelineOptions& options,
                                                   std::chrono::steady_clock::time_point deadline,
                                                   OpenFailure& why) {
    ::lseek(fd->get().fd, 0, SEEK_SET); // where the descriptor itself is streamed
    auto p = std::make_unique<Pipeline>(std::move(chain), fd);
    if (auto f = p->build(options)) {
        why = *f;
        p->tearDownHere();
        return nullptr;
    }
    {
        std::lock_guard lock(m_mutex);
        if (m_abandoned) {
            why = failure(TMediaPlayer::errNotReadyInTime);
            p->tearDownHere();
            return nullptr;
        }
        m_bus.reset(gst_element_get_bus(p->element()));
    }
    auto f = p->preroll(deadline);
    {
        std::lock_guard lock(m_mutex);
        m_bus.reset();
    }
    if (f) {
        why = *f;
        p->tearDownHere();
        return nullptr;
    }
    return p;
}

void PipelineOpening::run(const std::shared_ptr<const ElementChain>& chain,
                          std::shared_ptr<const UniqueFd> fd, PipelineOptions options,
                          std::chrono::steady_clock::time_point deadline) {
    {
        std::lock_guard lock(m_mutex);
        if (m_abandoned)
            return; // a newer open came before this one's turn
    }
    OpenFailure why;
    auto p = attempt(chain, fd, options, deadline, why);
    if (!p && chain->fallback &&
        (why.code == TMediaPlayer::errBadFormat || why.code == TMediaPlayer::errDecoderMissing)) {
        OpenFailure second;
        p = attempt(chain->fallback, fd, options, deadline, second);
        // Where both fail, the device's own missing element is the more useful advice, and
        // the damaged-file text names the type the file claims to be.
        if (!p && why.code == TMediaPlayer::errDecoderMissing &&
            second.code == TMediaPlayer::errDecoderMissing)
            why = mergeMissing(why, second); // what both lack, named in one box
        else if (!p && second.code != TMediaPlayer::errBadFormat)
            why = second;
    }
    std::unique_lock lock(m_mutex);
    if (p && m_playWhenReady && !m_abandoned) {
        // A Play kept for this track starts here, the moment the preroll is done: the server's
        // stream the preroll made is only just there, so its clock still stands at the start
        // and the first sample is the first one heard, whatever the demuxer; nothing waits for
        // the window to take the result and send the Play back.
        lock.unlock();
        const bool started =
            gst_element_set_state(p->element(), GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
        lock.lock();
        m_startedPlaying = started;
    }
    if (m_abandoned) {
        lock.unlock();
        if (p)
            p->tearDownHere();
        return;
    }
    if (p)
        m_result.emplace(std::move(p));
    else
        m_result.emplace(why);
    m_finished = true;
    m_done.notify_all();
    auto notify = std::move(m_notify);
    lock.unlock();
    if (notify)
        notify();
}

std::optional<OpenResult> PipelineOpening::waitFor(std::chrono::milliseconds wait) {
    std::unique_lock lock(m_mutex);
    if (!m_done.wait_for(lock, wait, [this] { return m_finished; }) || !m_result)
        return std::nullopt;
    std::optional<OpenResult> r = std::move(m_result);
    m_result.reset();
    return r;
}

void PipelineOpening::whenDone(std::function<void()> notify) {
    std::unique_lock lock(m_mutex);
    if (m_finished) {
        lock.unlock();
        notify();
        return;
    }
    m_notify = std::move(notify);
}

void PipelineOpening::playWhenReady(bool play) {
    std::lock_guard lock(m_mutex);
    m_playWhenReady = play;
}

bool PipelineOpening::startedPlaying() const {
    std::lock_guard lock(m_mutex);
    return m_startedPlaying;
}

void PipelineOpening::abandon() {
    std::unique_lock lock(m_mutex);
    if (m_abandoned)
        return;
    m_abandoned = true;
    m_notify = nullptr;
    if (m_bus)
        gst_bus_post(m_bus.get(), gst_message_new_application(
                                      nullptr, gst_structure_new_empty(Pipeline::kGiveUp)));
    // A result that was there already and never taken goes with this object, on this thread:
    // its pipeline is torn down by a thread of its own (Pipeline's destructor).
    std::optional<OpenResult> result;
    result.swap(m_result);
    lock.unlock();
}

} // namespace media
