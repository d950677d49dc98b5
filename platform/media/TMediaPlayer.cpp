// TMediaPlayer's commands and state. The UI thread owns the open track; opening, teardown and
// the length walk run on threads of their own, and the bus messages the player cares about
// come back to the UI thread as queued calls. The window never waits for an open: a track is
// open but not ready until its pipeline is (a Play meanwhile is kept for then), and whatever
// fails, at once or later, is told by failed().
#include "TMediaPlayer.h"

#include "ByteSource.h"
#include "CommandThread.h"
#include "ContentType.h"
#include "ElementChain.h"
#include "FrameLength.h"
#include "MediaErrors.h"
#include "MissingCodecs.h"
#include "PipelineOpening.h"
#include "PositionTracker.h"
#include "ServerOutput.h"
#include "SoundFont.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

using namespace media;

namespace {

constexpr auto kSeekTimeout = std::chrono::seconds(3);
// How long a command may take before the window says that the output does not answer.
constexpr auto kCommandBound = std::chrono::seconds(2);
// How often a playing track's position is looked at, and how long it may stand still before
// its output is made anew (see watchProgress).
constexpr auto kProgressTick = std::chrono::milliseconds(250);
constexpr auto kStuckFor = std::chrono::milliseconds(1500);
// Less than this is no move: a stream the server no longer asks for data can creep on by a
// few milliseconds now and then while nothing is heard, as the sink's clock nears the last
// time it was given. A playing stream moves a whole tick.
constexpr auto kCreep = std::chrono::milliseconds(100);
// The most a system sink holds ahead of what is heard: its 2 s buffer and a period.
constexpr auto kSinkHolds = std::chrono::milliseconds(2500);
// A stream that stands still this close to its length has ended: the length was a guess.
constexpr auto kEndSlack = std::chrono::milliseconds(500);
// Where a stream stands still again this near the place its output was made anew, the new
// output did not help: it only played what was left before that place.
constexpr auto kSamePlace = std::chrono::milliseconds(1000);
// How long the server may take to say whether it has an output.
constexpr auto kServerAnswer = std::chrono::milliseconds(500);
// A pause not yet under way this long after it was given is held up: its stream is corked at
// once (see corkWhileHeld). Longer than the command thread takes to reach an idle pipeline.
constexpr auto kCorkHeldPause = std::chrono::milliseconds(30);
// An open's worker still busy after this long is taken to be held by an element.
constexpr auto kStuckOpening = std::chrono::seconds(1);

} // namespace

struct TMediaPlayer::Impl {
    // How the command thread reaches the player: cleared when the player goes, so a command
    // that ends after that reaches no one.
    struct Link {
        std::mutex mutex;
        TMediaPlayer* owner = nullptr;
        void call(std::function<void(Impl&)> f) {
            std::lock_guard lock(mutex);
            if (owner)
                QMetaObject::invokeMethod(
                    owner, [owner = owner, f = std::move(f)] { f(*owner->m); },
                    Qt::QueuedConnection);
        }
    };

    explicit Impl(TMediaPlayer* owner) : m_owner(owner), m_link(std::make_shared<Link>()) {
        m_link->owner = owner;
        m_progressTimer.setInterval(kProgressTick);
        QObject::connect(&m_progressTimer, &QTimer::timeout, owner, [this] { watchProgress(); });
    }
    ~Impl() {
        std::lock_guard lock(m_link->mutex);
        m_link->owner = nullptr;
    }

    TMediaPlayer* m_owner;
    std::shared_ptr<Link> m_link;
    CommandThread m_commands;
    CommandThread m_corks; // corks the output for a pause held up behind another command
    // Pipelines are made here one after another: an open that a newer one replaced before its
    // turn is never built, so a burst of track changes builds the last one only. An element
    // that holds its worker long after the open was given up (a hostile file, a stalled
    // server) is left with that thread, and the next opens get a thread of their own.
    std::unique_ptr<CommandThread> m_openings = std::make_unique<CommandThread>();
    std::shared_ptr<PipelineOpening> m_lastOpening;
    std::chrono::steady_clock::time_point m_lastOpeningStart;
    uint64_t m_commandsGiven = 0; // the commands' tickets, in the order given
    uint64_t m_commandsDone = 0;  // all up to this one are carried out
    std::shared_ptr<Pipeline> m_pipeline;
    std::shared_ptr<PipelineOpening> m_opening; // a pipeline still on its way
    int64_t m_openingResumeAtMs = 0;            // where it is to stand once ready
    std::shared_ptr<const UniqueFd> m_fd;
    std::unique_ptr<LengthScan> m_scan;
    std::string m_path;
    // What plays the track: its device and elements. The one that made it ready last, so a
    // track the general decoder took over is built by it again after a break.
    std::shared_ptr<const ElementChain> m_chain;
    int64_t m_fileSize = 0;
    timespec m_fileTime{}; // when it was last written, as the open found it
    uint64_t m_generation = 0;
    TMPModes m_mode = mpNotReady;
    bool m_atEnd = false;
    // The pipeline went under the track (its output was lost, its stream broke): the track
    // stays open where it stood, and the next Play builds a new one there.
    bool m_needsPipeline = false;
    bool m_failedReported = false;
    bool m_stalledReported = false; // a command under way has been told as not answering
    // What the window asked of a track while its pipeline was on its way, carried out once it
    // is ready: a Play, or a Play and a Pause (the track is then paused at its start).
    bool m_playWhenReady = false;
    bool m_pausedWhenReady = false;
    // Paused before it ever played: its resume is a Play, which gives it a fresh output stream.
    bool m_pausedUnplayed = false;
    // A pipeline made for the Play kept for it, prerolled at the start and never run: it plays
    // as it is (a chained Ogg, which a flushing seek would cut short after its first part).
    bool m_freshRun = false;
    int64_t m_lengthMs = 0;
    bool m_lengthFixed = false; // the length came from the frames themselves
    // Guessed from frames spread over the file, until the walk has ended: closer than the
    // parser's guesses from the first frames, which would make it jump.
    bool m_lengthSampled = false;
    PositionTracker m_position;
    QTimer m_progressTimer;
    std::optional<int64_t> m_movedTo; // the position last seen while playing
    std::chrono::steady_clock::time_point m_movedAt;
    // How much further the position went at its last move than the time it took: what the
    // sink still held of the stream before then (see watchProgress).
    std::chrono::milliseconds m_leapedBy{0};
    std::optional<int64_t> m_replacedAt; // where the output was last made anew for standing still
    int m_error = 0;
    QString m_errorMessage;
    std::string m_sinkDescription;
    std::chrono::milliseconds m_openTimeout = kDefaultOpenTimeout;
    std::vector<std::string> m_soundFontFolders = defaultSoundFontFolders();

    std::vector<std::string> m_missingDetails; // of the last failure

    void setError(int code, QString message = {}) {
        m_error = code;
        m_errorMessage = code == 0 ? QString() : message.isEmpty() ? errorText(code) : message;
        m_missingDetails.clear();
    }

    void setFailure(const OpenFailure& f) {
        setError(f.code, f.message);
        for (const MissingPiece& piece : f.missing)
            m_missingDetails.push_back(piece.detail);
    }

    MediaFailure lastFailure(bool whileOpening) const {
        return {m_error, m_errorMessage, m_missingDetails, whileOpening};
    }

    // An open that failed its checks: nothing is open, and the failure is told once the caller
    // has returned, unless the track has changed again by then (a newer open wins).
    void failOpen(const OpenFailure& f) {
        setFailure(f);
        const uint64_t generation = m_generation;
        QMetaObject::invokeMethod(
            m_owner,
            [owner = m_owner, generation, failure = lastFailure(true)] {
                if (owner->m->m_generation == generation)
                    emit owner->failed(failure);
            },
            Qt::QueuedConnection);
    }

    PipelineOptions options() const {
        PipelineOptions o;
        o.sinkDescription = m_sinkDescription;
        return o;
    }

    void setLength(int64_t ms, bool fixed) {
        m_lengthFixed = m_lengthFixed || fixed;
        if (ms == m_lengthMs)
            return;
        m_lengthMs = ms;
        emit m_owner->lengthChanged(ms);
    }

    // ---- opening ----------------------------------------------------------------------

    void startOpening(int64_t resumeAtMs) {
        const auto now = std::chrono::steady_clock::now();
        if (m_lastOpening && !m_lastOpening->hasEnded() && now - m_lastOpeningStart > kStuckOpening)
            m_openings = std::make_unique<CommandThread>();
        m_opening = PipelineOpening::start(*m_openings, m_chain, m_fd, options(), m_openTimeout);
        m_openingResumeAtMs = resumeAtMs;
        m_lastOpening = m_opening;
        m_lastOpeningStart = now;
        keepPlayForOpening();
        const uint64_t generation = m_generation;
        // Through the link: the opening may finish while the player is being destroyed.
        m_opening->whenDone([link = m_link, generation, resumeAtMs] {
            link->call([generation, resumeAtMs](Impl& m) { m.lateResult(generation, resumeAtMs); });
        });
        // A worker stuck in an element never reaches its own deadline; the window's does.
        QTimer::singleShot(m_openTimeout + std::chrono::milliseconds(200), m_owner,
                           [this, generation] {
                               if (!m_opening || generation != m_generation)
                                   return;
                               m_opening->abandon();
                               m_opening.reset();
                               reportLateFailure(failure(errNotReadyInTime));
                           });
    }

    // A Play kept for a track on its way from its start is carried out by the opening itself.
    void keepPlayForOpening() {
        if (m_opening)
            m_opening->playWhenReady(m_playWhenReady && m_openingResumeAtMs <= 0);
    }

    void lateResult(uint64_t generation, int64_t resumeAtMs) {
        if (!m_opening || generation != m_generation)
            return;
        auto r = m_opening->waitFor(std::chrono::milliseconds(0));
        const bool playing = m_opening->startedPlaying();
        m_opening.reset();
        if (r)
            takeResult(std::move(*r), resumeAtMs, playing);
    }

    void takeResult(OpenResult&& r, int64_t resumeAtMs, bool playing) {
        if (auto* f = std::get_if<OpenFailure>(&r)) {
            reportLateFailure(*f); // the result goes with the track it was for
            return;
        }
        if (!takeOver(std::move(std::get<std::unique_ptr<Pipeline>>(r)), resumeAtMs)) {
            reportLateFailure(damaged(m_chain->named));
            return;
        }
        if (playing) {
            const bool stillWanted = m_playWhenReady;
            m_playWhenReady = false;
            m_freshRun = false;
            m_pausedUnplayed = false;
            m_mode = mpPlaying;
            m_atEnd = false;
            m_failedReported = false;
            setError(errNone);
            watchProgressFromNow();
            // A Pause given after the opening had started the Play: a play and a pause.
            if (!stillWanted)
                m_owner->pause();
        } else if (m_playWhenReady) {
            m_freshRun = m_chain->startsAfresh && resumeAtMs <= 0;
            startKeptPlay();
        } else if (m_pausedWhenReady) {
            m_mode = mpPaused;
            m_pausedUnplayed = true;
        }
        m_pausedWhenReady = false;
        emit m_owner->ready();
    }

    // A track whose output was lost stays open, to play once the output is back; a track that
    // never became ready is closed.
    void reportLateFailure(const OpenFailure& f) {
        const bool reopening = m_needsPipeline;
        m_playWhenReady = false;
        m_pausedWhenReady = false;
        if (!reopening)
            m_owner->close();
        setFailure(f);
        m_failedReported = true;
        emit m_owner->failed(lastFailure(!reopening));
    }

    // A Play from the start of a track that cannot seek back there (a chained Ogg): a new
    // pipeline, played as soon as it is ready. Whatever the one before still sends is old news.
    void startAfresh() {
        ++m_generation;
        m_pipeline.reset();
        m_lastToggle.reset();
        m_needsPipeline = true; // a failure keeps the track open, as after a break
        m_mode = mpStopped;
        m_atEnd = false;
        m_pausedUnplayed = false;
        m_position.reset();
        m_playWhenReady = true;
        m_pausedWhenReady = false;
        m_failedReported = false;
        setError(errNone);
        startOpening(0);
    }

    void startKeptPlay() {
        try {
            m_owner->play();
        } catch (const EMCIDeviceError&) {
            // Nothing open to play: the failure that closed it has been told.
        }
    }

    // The opened pipeline becomes the track's; false when it has no length (nothing to play),
    // and then it is let go.
    bool takeOver(std::unique_ptr<Pipeline> opened, int64_t resumeAtMs) {
        m_pipeline = std::move(opened);
        m_commandsDone = m_commandsGiven; // what was under way belonged to the pipeline before
        m_lastToggle.reset();
        m_chain = m_pipeline->chain();
        const Kind kind = m_chain->kind;
        m_mode = mpStopped;
        m_needsPipeline = false;
        if (!m_lengthFixed)
            m_lengthMs = m_pipeline->prerolledDurationMs().value_or(0);
        if (!m_lengthFixed && (kind == Kind::Mpeg || kind == Kind::Aac)) {
            FrameLengthPlan plan = planFrameLength(kind, m_fd, m_fileSize, m_chain->audioStart);
            if (plan.exactMs)
                setLength(*plan.exactMs, true);
            else if (plan.guessMs && (kind == Kind::Mpeg || m_lengthMs <= 0)) {
                m_lengthSampled = kind == Kind::Mpeg;
                setLength(*plan.guessMs, false);
            }
            if (plan.walk) {
                const uint64_t generation = m_generation;
                m_scan = std::make_unique<LengthScan>(m_owner, plan.walk,
                                                      [this, generation](int64_t ms) {
                                                          if (generation == m_generation)
                                                              setLength(ms, true);
                                                      });
            }
        }
        if (m_lengthMs <= 0) {
            m_pipeline.reset();
            m_scan.reset();
            return false;
        }
        m_pipeline->forwardBusTo(forwarder());
        if (resumeAtMs > 0) {
            m_position.update(resumeAtMs);
            command([resumeAtMs](Pipeline& p) { return p.seekTo(resumeAtMs, kSeekTimeout); },
                    [this](bool ok) {
                        if (!ok)
                            m_position.reset();
                    });
        }
        setError(errNone);
        return true;
    }

    // ---- bus messages -----------------------------------------------------------------

    // Through the link: a command still under way holds the pipeline after the player is gone,
    // and its messages then reach no one.
    BusForward forwarder() {
        const uint64_t generation = m_generation;
        return [link = m_link, generation](GstMessage* msg, uint64_t epoch) {
            std::shared_ptr<GstMessage> ref(gst_message_ref(msg), gst_message_unref);
            link->call(
                [generation, epoch, ref](Impl& m) { m.onMessage(generation, epoch, ref.get()); });
        };
    }

    void reportBreak(int code, QString message = {}) {
        setError(code, message);
        if (m_failedReported)
            return;
        m_failedReported = true;
        emit m_owner->failed(lastFailure(false));
    }

    // The stream broke where the track stands: the pipeline that broke goes, the track stays
    // open there, and the next Play builds it anew, if the file still plays.
    void breakHere(int code) {
        m_position.update(currentPositionMs());
        m_mode = mpStopped;
        m_needsPipeline = true;
        m_pipeline.reset();
        reportBreak(code);
    }

    // Whether the file is no longer what was opened: shorter, or written since.
    bool fileChangedUnderTrack() const {
        struct stat st {};
        if (!m_fd || ::fstat(m_fd->get().fd, &st) != 0)
            return false;
        return st.st_size != m_fileSize || st.st_mtim.tv_sec != m_fileTime.tv_sec ||
               st.st_mtim.tv_nsec != m_fileTime.tv_nsec;
    }

    void onMessage(uint64_t generation, uint64_t epoch, GstMessage* msg) {
        if (!m_pipeline || generation != m_generation)
            return; // from a track that has been closed since
        switch (GST_MESSAGE_TYPE(msg)) {
        case GST_MESSAGE_EOS:
            if (epoch != m_pipeline->epoch() || m_mode != mpPlaying)
                return; // the end of a run that a seek has replaced
            if (fileChangedUnderTrack()) {
                // Cut short or overwritten while it played: what is left ends early, and that
                // is a break, not the end of the track.
                breakHere(errPlaybackFailed);
                return;
            }
            m_atEnd = true;
            m_mode = mpStopped;
            command(pauseHere);
            emit m_owner->finished();
            break;
        case GST_MESSAGE_ERROR:
            m_position.update(currentPositionMs());
            m_mode = mpStopped;
            if (m_pipeline->fromSink(msg) && m_pipeline->usesSystemSink()) {
                // The output went away under the track: the pipeline is of no more use, and
                // the next play builds a new one at the same place.
                m_needsPipeline = true;
                m_pipeline.reset();
                reportBreak(errSoundLost);
            } else if (m_pipeline->fromSink(msg)) {
                command(pauseHere);
                reportBreak(errNoSoundOutput);
            } else {
                breakHere(errPlaybackFailed);
                // The file is as it was opened, so the stream itself cannot be read on from
                // where it broke: Play would only break there again, and starts the track from
                // its beginning instead.
                if (!fileChangedUnderTrack())
                    m_position.reset();
            }
            break;
        case GST_MESSAGE_DURATION_CHANGED:
            // The parser's later guesses are no better than the length the frames gave.
            if (!m_lengthFixed && !m_lengthSampled)
                if (const auto ms = m_pipeline->durationMs())
                    setLength(*ms, false);
            break;
        default:
            break;
        }
    }

    // ---- commands ---------------------------------------------------------------------

    std::optional<int64_t> currentPositionMs() const {
        gint64 pos = 0;
        if (!m_pipeline ||
            !gst_element_query_position(m_pipeline->element(), GST_FORMAT_TIME, &pos) || pos < 0)
            return std::nullopt;
        return std::min(nsToMs(pos), m_lengthMs);
    }

    static bool pauseHere(Pipeline& p) { return p.pause(); }

    // A pause or a resume on the command thread: waiting for its turn, taken, or withdrawn
    // because the other one came before its turn (the two cancel out). A pause still waiting
    // behind a command that holds the pipeline has its stream corked at once (see
    // corkWhileHeld): it is then as good as under way, and no resume withdraws it.
    enum ToggleState : int { Waiting, Taken, Withdrawn, Corked };
    using Toggle = std::shared_ptr<std::atomic<int>>;
    Toggle m_lastToggle; // the last command given, when it is a pause or a resume
    bool m_lastToggleIsPause = false;

    // Whether the last command given is a pause (pause) or a resume (!pause) that had not been
    // started yet and now never will be: a burst of Play/Pause costs the output nothing, and
    // what the window shows is what the pipeline does. One under way is left to finish, so
    // that a pause and a play given slowly are both carried out.
    bool withdrawToggle(bool pause) {
        if (!m_lastToggle || m_lastToggleIsPause != pause)
            return false;
        int waiting = Waiting;
        const bool withdrawn = m_lastToggle->compare_exchange_strong(waiting, Withdrawn);
        m_lastToggle.reset();
        return withdrawn;
    }

    // Gives work to the command thread; done (if any) runs on the UI thread afterwards, unless
    // the track has changed since. A command that is not done within kCommandBound is told
    // once: the window goes on meanwhile, and the command is carried out once it can be.
    // A toggle's work is skipped when it was withdrawn before its turn.
    void command(std::function<bool(Pipeline&)> work, std::function<void(bool)> done = {},
                 Toggle toggle = {}) {
        m_lastToggle = toggle;
        if (!m_pipeline)
            return;
        const uint64_t ticket = ++m_commandsGiven;
        std::shared_ptr<Pipeline> pipeline = m_pipeline;
        m_commands.post([link = m_link, pipeline, work = std::move(work), done = std::move(done),
                         ticket, toggle] {
            const bool withdrawn = toggle && toggle->exchange(Taken) == Withdrawn;
            const bool ok = withdrawn ? true : work(*pipeline);
            link->call([ticket, ok, done, which = pipeline.get()](Impl& m) {
                m.m_commandsDone = std::max(m.m_commandsDone, ticket);
                if (m.m_commandsDone == m.m_commandsGiven)
                    m.m_stalledReported = false;
                if (done && m.m_pipeline.get() == which)
                    done(ok);
            });
        });
        QTimer::singleShot(kCommandBound, m_owner, [this, ticket] {
            if (m_commandsDone >= ticket || m_stalledReported || !m_pipeline)
                return;
            m_stalledReported = true;
            m_failedReported = false;
            reportBreak(errOutputNotAnswering);
        });
    }

    bool commandsUnderWay() const { return m_commandsDone != m_commandsGiven; }

    // A pause that is still waiting a moment after it was given waits behind a command that
    // holds the pipeline: a resume whose state change pulsesink keeps until the server next
    // asks for data, up to a period of the sink, while the stream plays. Its stream is corked
    // then, on a thread of its own, so the sound stops when the pause is given; the pause itself
    // still comes in its turn, and a Play given after it is carried out after it.
    void corkWhileHeld(const Toggle& pause) {
        QTimer::singleShot(kCorkHeldPause, m_owner, [this, pause, pipeline = m_pipeline] {
            if (pause->load() != Waiting || m_pipeline != pipeline)
                return;
            m_corks.post([pause, pipeline] {
                int waiting = Waiting;
                if (pause->compare_exchange_strong(waiting, Corked))
                    pipeline->corkOutput();
            });
        });
    }

    // The commands that need a track raise what the program's handlers show in the error box.
    void requireTrack() {
        if (!m_owner->isOpen()) {
            setError(errNotOpen);
            //: The error box when Play or Pause is pressed and no track is open.
            throw EMCIDeviceError(
                QCoreApplication::translate("TMediaPlayer", "No MCI device open").toStdString());
        }
    }

    // A sound server that stalled can come back without ever asking for this stream's data
    // again (pipewire-pulse after SIGSTOP and SIGCONT, while Pause and Play were on their way):
    // the stream stays open, uncorked and silent, and the position stands still for good. A
    // position that has not moved for kStuckFor while the track plays, with no command under
    // way, gets a new output stream where the track stands, once the server answers again.
    void watchProgress() {
        if (m_mode != mpPlaying || !m_pipeline || !m_pipeline->usesSystemSink()) {
            m_progressTimer.stop();
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        const std::optional<int64_t> at = commandsUnderWay() ? std::nullopt : currentPositionMs();
        if (!at || !m_movedTo || std::abs(*at - *m_movedTo) >= kCreep.count()) {
            // A leap further than the time since the last move is not playing time: the next
            // stream of a chained Ogg reaches the sink while it still plays what it holds of
            // the one before, and the position waits at the new stream's start meanwhile.
            using std::chrono::milliseconds;
            const auto since = std::chrono::duration_cast<milliseconds>(now - m_movedAt);
            m_leapedBy = at && m_movedTo ? std::clamp(milliseconds(*at - *m_movedTo) - since,
                                                      milliseconds(0), kSinkHolds)
                                         : milliseconds(0);
            m_movedTo = at;
            m_movedAt = now;
            return;
        }
        if (now - m_movedAt < kStuckFor + m_leapedBy)
            return;
        // Once per place: a stream that stands still again where it was replaced is held by
        // something else than the output (the new one would only stand still as well), while
        // the server answers. It never shows playing for ever: at the length it has ended, and
        // short of it the stream itself stopped, which is a break.
        m_movedTo.reset(); // looked at again after another kStuckFor
        m_leapedBy = {};
        if (m_replacedAt && std::abs(*at - *m_replacedAt) < kSamePlace.count()) {
            auto answers = std::make_shared<bool>(false);
            command(
                [answers](Pipeline&) {
                    *answers = serverHasOutput(kServerAnswer).value_or(false);
                    return true;
                },
                [this, at, answers](bool) {
                    if (*answers && m_mode == mpPlaying)
                        endStandingStill(*at);
                });
            return;
        }
        m_replacedAt = at;
        // Whether the server answered with an output: a stall is waited out, and only a
        // stream that stands still where its output was made anew is its own doing.
        auto outputThere = std::make_shared<bool>(false);
        auto replacing = std::make_shared<bool>(false);
        command(
            [outputThere, replacing](Pipeline& p) {
                *replacing = serverHasOutput(kServerAnswer).value_or(false);
                if (!*replacing || p.replaceStuckOutput(kSeekTimeout))
                    return true;
                *outputThere = serverHasOutput(kServerAnswer).value_or(false);
                return false;
            },
            [this, at, outputThere, replacing](bool ok) {
                if (!*replacing)
                    m_replacedAt.reset(); // nothing was made anew
                if (ok)
                    return;
                if (*outputThere) {
                    // The output is there: the stream itself could not start again where
                    // it stood.
                    if (m_mode == mpPlaying)
                        endStandingStill(*at);
                    return;
                }
                // As a Play that finds no output: the next one builds the track anew.
                m_mode = mpStopped;
                m_position.update(*at);
                m_needsPipeline = true;
                m_pipeline.reset();
                m_failedReported = false;
                reportBreak(errNoSoundOutput);
            });
    }

    // A playing stream that stands still while the server answers: at its length it has ended,
    // short of it the stream itself stopped, which is a break.
    void endStandingStill(int64_t at) {
        m_progressTimer.stop();
        if (at + kEndSlack.count() >= m_lengthMs) {
            m_atEnd = true;
            m_mode = mpStopped;
            command(pauseHere);
            emit m_owner->finished();
            return;
        }
        breakHere(errPlaybackFailed);
        // The file is as it was: Play would only stop there again, and starts it anew.
        if (!fileChangedUnderTrack())
            m_position.reset();
    }

    void watchProgressFromNow() {
        m_movedTo.reset();
        m_leapedBy = {};
        m_replacedAt.reset();
        m_progressTimer.start();
    }

    // A run from a still track gets a fresh output stream (see Pipeline::renewOutputStream); a
    // resume uncorks the stream it paused, which plays on from the sample it stopped at. The
    // window shows the track playing at once; a failure comes back as a break.
    void startPlaying(bool resuming, bool fromStart) {
        resuming = resuming && !m_pausedUnplayed;
        if (!resuming && m_chain->startsAfresh && !m_freshRun && m_position.last() <= 0)
            return startAfresh();
        m_pausedUnplayed = false;
        const bool fresh = m_freshRun && !resuming;
        m_freshRun = false;
        const int64_t shown = m_position.last();
        if (!resuming)
            m_pipeline->nextEpoch(); // an end still on its way belongs to the run before
        m_mode = mpPlaying;
        m_atEnd = false;
        setError(errNone);
        watchProgressFromNow();
        if (resuming && withdrawToggle(true))
            return; // the pause it follows was never carried out: the track plays on
        Toggle toggle;
        if (resuming) {
            toggle = std::make_shared<std::atomic<int>>(Waiting);
            m_lastToggleIsPause = false;
        }
        enum Outcome { Played, NoOutput, Refused };
        auto outcome = std::make_shared<Outcome>(Played);
        auto at = std::make_shared<int64_t>(shown);
        command(
            [resuming, fresh, fromStart, outcome, at](Pipeline& p) {
                if (!resuming && !fresh) {
                    if (!fromStart)
                        *at = p.positionMs().value_or(*at);
                    if (fromStart && !p.seekTo(0, kSeekTimeout)) {
                        *outcome = Refused;
                        return false;
                    }
                    // A server started anew since the open has forgotten the sink's
                    // connection: a new sink connects again.
                    if (!p.renewOutputStream() &&
                        !p.restartOutput(fromStart ? 0 : *at, kSeekTimeout)) {
                        *outcome = NoOutput;
                        return false;
                    }
                }
                if (gst_element_set_state(p.element(), GST_STATE_PLAYING) ==
                    GST_STATE_CHANGE_FAILURE) {
                    *outcome = Refused;
                    return false;
                }
                return true;
            },
            [this, outcome, at](bool ok) {
                if (ok) {
                    m_failedReported = false;
                    return;
                }
                m_mode = mpStopped;
                if (*outcome == Refused) {
                    setError(errCommandFailed);
                    return;
                }
                // No output: the next Play builds the track anew at the same place.
                m_position.update(*at);
                m_needsPipeline = true;
                m_pipeline.reset();
                m_failedReported = false;
                reportBreak(errNoSoundOutput);
            },
            toggle);
    }
};

TMediaPlayer::TMediaPlayer(QObject* parent) : QObject(parent), m(std::make_unique<Impl>(this)) {}

TMediaPlayer::~TMediaPlayer() {
    close();
}

void TMediaPlayer::open(const std::string& path) {
    close();
    if (!gstreamerReady())
        return m->failOpen(failure(errMediaLayerMissing));
    if (path.empty())
        return m->failOpen(failure(errFileNotFound));

    // The file is opened once, here, and only a regular file goes on: a FIFO or a device could
    // block a reader for ever. GStreamer reads this same file, whatever happens to the name.
    UniqueFd fd(UniqueFd::pointer(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)));
    if (!fd)
        return m->failOpen(
            failure(errno == EACCES || errno == EPERM ? errAccessDenied : errFileNotFound));
    struct stat st {};
    if (::fstat(fd.get().fd, &st) != 0 || !S_ISREG(st.st_mode))
        return m->failOpen(failure(errNotRegularFile));

    const std::optional<Kind> named = kindForPath(path);
    if (!named)
        return m->failOpen(unknownType(path));

    const FileBytes bytes(fd.get().fd, st.st_size);
    const FileCheck check = checkFile(bytes, *named);
    if (check.verdict == Verdict::TooLarge)
        return m->failOpen(failure(errTooLarge));
    if (check.verdict == Verdict::Damaged)
        return m->failOpen(damaged(*named));
    auto chain = std::make_shared<const ElementChain>(
        elementChain(check, [this] { return media::findSoundFont(m->m_soundFontFolders); }));
    // Contents that no decoder plays are told at once, without a pipeline.
    if (chain->kind == Kind::General && !looksLikeAudio(bytes, chain->audioStart))
        return m->failOpen(damaged(*named));
    if (chain->kind == Kind::Sequencer && chain->soundFont.empty())
        return m->failOpen(missingCodecs(missingPieces(*chain), true));

    ++m->m_generation;
    m->m_fd = std::make_shared<const UniqueFd>(std::move(fd));
    m->m_path = path;
    m->m_chain = std::move(chain);
    m->m_fileSize = st.st_size;
    m->m_fileTime = st.st_mtim;
    m->m_mode = mpNotReady;
    m->setError(errNone);
    m->startOpening(0);
}

bool TMediaPlayer::waitUntilReady(std::chrono::milliseconds bound) {
    if (!m->m_opening)
        return isOpen() && m->m_mode != mpNotReady;
    std::optional<OpenResult> r = m->m_opening->waitFor(bound);
    if (!r)
        return false;
    const bool playing = m->m_opening->startedPlaying();
    // Taken here: the opening's own notice, still on its way, finds nothing left to take.
    m->m_opening.reset();
    m->takeResult(std::move(*r), m->m_openingResumeAtMs, playing);
    return isOpen() && m->m_mode != mpNotReady;
}

void TMediaPlayer::close() {
    if (m->m_opening)
        m->m_opening->abandon();
    m->m_opening.reset();
    m->m_scan.reset();
    m->m_pipeline.reset();
    m->m_lastToggle.reset();
    m->m_fd.reset();
    ++m->m_generation;
    m->m_mode = mpNotReady;
    m->m_atEnd = false;
    m->m_needsPipeline = false;
    m->m_playWhenReady = false;
    m->m_pausedWhenReady = false;
    m->m_pausedUnplayed = false;
    m->m_freshRun = false;
    m->m_lengthMs = 0;
    m->m_lengthFixed = false;
    m->m_lengthSampled = false;
    m->m_position.reset();
    m->m_path.clear();
}

void TMediaPlayer::play() {
    m->requireTrack();
    if (m->m_opening) {
        m->m_playWhenReady = true; // played once it is ready
        m->m_pausedWhenReady = false;
        m->keepPlayForOpening();
        return;
    }
    if (m->m_needsPipeline) {
        // After the output was lost or the stream broke: a new pipeline for the same file,
        // where the track stood.
        m->m_playWhenReady = true;
        m->m_pausedWhenReady = false;
        m->m_failedReported = false;
        m->startOpening(m->m_position.last());
        return;
    }
    m->m_playWhenReady = false;
    if (m->m_mode == mpPlaying) {
        m->setError(errNone); // it plays on from where it is
        return;
    }
    const bool fromStart = (m->m_atEnd || position() >= length());
    if (fromStart)
        m->m_position.reset();
    m->startPlaying(m->m_mode == mpPaused && !fromStart, fromStart);
}

void TMediaPlayer::pause() {
    m->requireTrack();
    if (m->m_opening) {
        // Before the track is ready, a Pause toggles the Play kept for then, as it would
        // toggle a playing track; with nothing kept it does nothing.
        if (m->m_playWhenReady || m->m_pausedWhenReady) {
            m->m_playWhenReady = m->m_pausedWhenReady;
            m->m_pausedWhenReady = !m->m_playWhenReady;
            m->keepPlayForOpening();
        }
        m->setError(errNone);
        return;
    }
    if (m->m_mode == mpPlaying) {
        m->m_mode = mpPaused;
        m->setError(errNone);
        if (m->withdrawToggle(false))
            return; // the resume it follows was never carried out: the track stays paused
        // Where it stands now is what the window shows until it plays again.
        if (!m->commandsUnderWay())
            m->m_position.update(m->currentPositionMs());
        auto toggle = std::make_shared<std::atomic<int>>(Impl::Waiting);
        m->m_lastToggleIsPause = true;
        m->command(
            Impl::pauseHere,
            [this](bool ok) {
                if (!ok)
                    m->setError(errCommandFailed);
                // The last of a burst of pauses and resumes: where the pipeline stopped is
                // a little later than the view took at the first, as it played on meanwhile.
                else if (m->m_mode == mpPaused && !m->commandsUnderWay())
                    m->m_position.update(m->currentPositionMs());
            },
            toggle);
        if (m->m_pipeline && m->m_pipeline->usesServerSink())
            m->corkWhileHeld(toggle);
    } else if (m->m_mode == mpPaused) {
        resume();
        if (error() != errNone)
            play();
    }
}

int32_t TMediaPlayer::length() {
    m->requireTrack();
    return int32_t(std::clamp<int64_t>(m->m_lengthMs, 0, INT32_MAX));
}

int32_t TMediaPlayer::position() {
    m->requireTrack();
    if (m->m_atEnd)
        return length();
    // While a command is under way the pipeline may still answer from before it (a seek to the
    // start not yet done); the window's own view holds until then.
    const int64_t ms = m->m_pipeline && !m->commandsUnderWay() && m->m_mode == mpPlaying
                           ? m->m_position.update(m->currentPositionMs())
                           : m->m_position.last();
    return int32_t(std::clamp<int64_t>(ms, 0, INT32_MAX));
}

void TMediaPlayer::resume() {
    if (!m->m_pipeline) {
        m->setError(isOpen() ? errNotPaused : errNotOpen);
        return;
    }
    if (m->m_mode != mpPaused) {
        m->setError(errNotPaused);
        return;
    }
    m->startPlaying(true, false);
}

void TMediaPlayer::rewind() {
    if (!m->m_pipeline) {
        if (m->m_needsPipeline)
            m->m_position.reset();                    // the next Play builds it anew at the start
        m->setError(isOpen() ? errNone : errNotOpen); // not ready yet: it starts at the start
        return;
    }
    m->m_atEnd = false;
    m->m_position.reset();
    m->m_mode = mpStopped;
    m->setError(errNone);
    m->m_pipeline->nextEpoch(); // an end still on its way belongs to the run before
    m->m_freshRun = false;
    if (m->m_chain->startsAfresh) {
        // Held where it is: the next Play starts it in a new pipeline.
        m->command(Impl::pauseHere);
        return;
    }
    m->command([](Pipeline& p) { return p.seekTo(0, kSeekTimeout); },
               [this](bool ok) {
                   if (!ok)
                       m->setError(errCommandFailed);
               });
}

TMPModes TMediaPlayer::mode() const {
    // What was kept for a pipeline on its way shows as done: that is what the window asked.
    if (m->m_opening && m->m_playWhenReady)
        return mpPlaying;
    if (m->m_opening && m->m_pausedWhenReady)
        return mpPaused;
    return m->m_pipeline || m->m_needsPipeline ? m->m_mode : mpNotReady;
}
bool TMediaPlayer::isOpen() const {
    return m->m_pipeline || m->m_opening || m->m_needsPipeline;
}
int TMediaPlayer::error() const {
    return m->m_error;
}
QString TMediaPlayer::errorMessage() const {
    return m->m_errorMessage;
}
std::vector<std::string> TMediaPlayer::missingDetails() const {
    return m->m_missingDetails;
}
QString TMediaPlayer::errorText(int code) {
    return media::errorText(code);
}

std::string TMediaPlayer::fileName() const {
    return isOpen() ? m->m_path : std::string();
}

bool TMediaPlayer::autoRewind() const {
    return true;
}

void TMediaPlayer::setAudioSink(const std::string& description) {
    m->m_sinkDescription = description;
}

void TMediaPlayer::setOpenTimeout(std::chrono::milliseconds timeout) {
    m->m_openTimeout = timeout;
}

std::string TMediaPlayer::deviceName() const {
    return isOpen() ? m->m_chain->device : std::string();
}

void TMediaPlayer::setSoundFontFolders(std::vector<std::string> folders) {
    m->m_soundFontFolders = std::move(folders);
}

std::string TMediaPlayer::findSoundFont() const {
    return media::findSoundFont(m->m_soundFontFolders);
}
