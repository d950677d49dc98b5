// TMediaPlayer's commands and state. The UI thread owns the open track; opening, teardown and
// the length walk run on threads of their own, and the bus messages the player cares about
// come back to the UI thread as queued calls. The window waits for an open a moment at most:
// a track that takes longer to become ready is open but not ready until it is (a Play meanwhile
// is kept for then), and a failure after that moment is reported by playbackFailed.
#include "TMediaPlayer.h"

#include "ByteSource.h"
#include "ContentType.h"
#include "FileChecks.h"
#include "FrameLength.h"
#include "MediaErrors.h"
#include "MissingCodecs.h"
#include "PipelineOpening.h"
#include "PositionTracker.h"
#include "SoundFont.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

using namespace media;

namespace {

constexpr auto kSeekTimeout = std::chrono::seconds(3);
constexpr auto kPauseTimeout = std::chrono::seconds(2);
// The longest the window waits for a pipeline: it answers again well within 200 ms.
constexpr auto kWindowWait = std::chrono::milliseconds(150);

} // namespace

struct TMediaPlayer::Impl {
    explicit Impl(TMediaPlayer* owner) : m_owner(owner) {}

    TMediaPlayer* m_owner;
    std::unique_ptr<Pipeline> m_pipeline;
    std::shared_ptr<PipelineOpening> m_opening; // a pipeline still on its way
    std::shared_ptr<const UniqueFd> m_fd;
    std::unique_ptr<LengthScan> m_scan;
    std::string m_path;
    Kind m_claimed = Kind::General; // the device the name asks for
    Kind m_kind = Kind::General;    // the device that plays the track
    FileCheck m_check;
    int64_t m_fileSize = 0;
    uint64_t m_generation = 0;
    TMPModes m_mode = mpNotReady;
    bool m_atEnd = false;
    bool m_outputLost = false;
    bool m_failedReported = false;
    bool m_playWhenReady = false;
    int64_t m_lengthMs = 0;
    bool m_lengthFixed = false; // the length came from the frames themselves
    // Guessed from frames spread over the file, until the walk has ended: closer than the
    // parser's guesses from the first frames, which would make it jump.
    bool m_lengthSampled = false;
    PositionTracker m_position;
    int m_error = 0;
    QString m_errorMessage;
    std::string m_sinkDescription;
    std::chrono::milliseconds m_openTimeout{5000};
    bool m_autoRewind = true;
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

    [[noreturn]] void fail(const OpenFailure& f) {
        setFailure(f);
        if (!f.missing.empty())
            throw EMissingCodecs(f.message.toStdString(), m_missingDetails);
        throw EMCIDeviceError(f.message.toStdString());
    }

    PipelineOptions options(Kind kind) const {
        PipelineOptions o;
        o.sinkDescription = m_sinkDescription;
        if (kind == Kind::Sequencer)
            o.soundFont = media::findSoundFont(m_soundFontFolders);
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
        m_opening =
            PipelineOpening::start(m_check.kind, m_fd, options(m_check.kind), m_openTimeout);
        if (auto r = m_opening->waitFor(kWindowWait)) {
            m_opening.reset();
            takeOver(std::move(*r), resumeAtMs);
            return;
        }
        const uint64_t generation = m_generation;
        TMediaPlayer* owner = m_owner;
        m_opening->whenDone([owner, generation, resumeAtMs] {
            QMetaObject::invokeMethod(
                owner,
                [owner, generation, resumeAtMs] { owner->m->lateResult(generation, resumeAtMs); },
                Qt::QueuedConnection);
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

    void lateResult(uint64_t generation, int64_t resumeAtMs) {
        if (!m_opening || generation != m_generation)
            return;
        auto r = m_opening->waitFor(std::chrono::milliseconds(0));
        m_opening.reset();
        if (!r)
            return;
        try {
            takeOver(std::move(*r), resumeAtMs);
        } catch (const EMCIDeviceError&) {
            m_failedReported = false;
            reportBreak(m_error, m_errorMessage);
            return;
        }
        if (m_playWhenReady)
            m_owner->play();
    }

    void reportLateFailure(const OpenFailure& f) {
        if (!m_outputLost)
            m_owner->close();
        // As reportBreak, with what is missing kept for the box the report opens.
        setFailure(f);
        m_failedReported = true;
        emit m_owner->playbackFailed(m_errorMessage);
    }

    // The opened pipeline becomes the track's, or its failure is raised (no track is open then).
    void takeOver(OpenResult r, int64_t resumeAtMs) {
        if (auto* f = std::get_if<OpenFailure>(&r)) {
            const OpenFailure why = f->code == errBadFormat ? damaged(m_claimed) : *f;
            // A track whose output was lost stays open, to play once the output is back.
            if (!m_outputLost)
                m_owner->close();
            fail(why);
        }
        m_pipeline = std::move(std::get<std::unique_ptr<Pipeline>>(r));
        m_kind = m_pipeline->kind() == Kind::General && m_check.kind == Kind::Aac
                     ? Kind::Aac
                     : m_pipeline->kind();
        m_mode = mpStopped;
        m_outputLost = false;
        if (!m_lengthFixed)
            m_lengthMs = m_pipeline->durationMs().value_or(0);
        if (!m_lengthFixed && (m_kind == Kind::Mpeg || m_kind == Kind::Aac)) {
            FrameLengthPlan plan = planFrameLength(m_kind, m_fd, m_fileSize, m_check.audioStart);
            if (plan.exactMs)
                setLength(*plan.exactMs, true);
            else if (plan.guessMs && (m_kind == Kind::Mpeg || m_lengthMs <= 0)) {
                m_lengthSampled = m_kind == Kind::Mpeg;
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
            m_owner->close();
            fail(damaged(m_claimed));
        }
        m_pipeline->forwardBusTo(forwarder());
        if (resumeAtMs > 0 && !seekTo(resumeAtMs))
            m_position.reset();
        setError(errNone);
    }

    // ---- bus messages -----------------------------------------------------------------

    BusForward forwarder() {
        TMediaPlayer* owner = m_owner;
        const uint64_t generation = m_generation;
        return [owner, generation](GstMessage* msg, uint64_t epoch) {
            std::shared_ptr<GstMessage> ref(gst_message_ref(msg), gst_message_unref);
            QMetaObject::invokeMethod(
                owner,
                [owner, generation, epoch, ref] {
                    owner->m->onMessage(generation, epoch, ref.get());
                },
                Qt::QueuedConnection);
        };
    }

    void reportBreak(int code, QString message = {}) {
        setError(code, message);
        if (m_failedReported)
            return;
        m_failedReported = true;
        emit m_owner->playbackFailed(m_errorMessage);
    }

    void onMessage(uint64_t generation, uint64_t epoch, GstMessage* msg) {
        if (!m_pipeline || generation != m_generation)
            return; // from a track that has been closed since
        switch (GST_MESSAGE_TYPE(msg)) {
        case GST_MESSAGE_EOS:
            if (epoch != m_pipeline->epoch() || m_mode != mpPlaying)
                return; // the end of a run that a seek has replaced
            m_atEnd = true;
            m_mode = mpStopped;
            gst_element_set_state(m_pipeline->element(), GST_STATE_PAUSED);
            emit m_owner->finished();
            break;
        case GST_MESSAGE_ERROR:
            m_position.update(currentPositionMs());
            m_mode = mpStopped;
            if (m_pipeline->fromSink(msg) && m_pipeline->hasSoundOutput()) {
                // The output went away under the track: the pipeline is of no more use, and
                // the next play builds a new one at the same place.
                m_outputLost = true;
                m_pipeline.reset();
                reportBreak(errSoundLost);
            } else {
                gst_element_set_state(m_pipeline->element(), GST_STATE_PAUSED);
                reportBreak(m_pipeline->fromSink(msg) ? errNoSoundOutput : errPlaybackFailed);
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

    bool seekTo(int64_t ms) {
        const TMPModes before = m_mode;
        m_mode = mpSeeking;
        const bool ok = m_pipeline->seekTo(ms, kSeekTimeout);
        m_mode = ok ? mpStopped : before;
        return ok;
    }

    bool seekToStart() {
        if (!seekTo(0))
            return false;
        m_atEnd = false;
        m_position.reset();
        return true;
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

    // A run from a still track gets a fresh output stream (see Pipeline::restartOutput); a
    // resume uncorks the stream it paused, which plays on from the sample it stopped at.
    bool startPlaying(bool resuming = false) {
        const int64_t at = currentPositionMs().value_or(m_position.last());
        if (!resuming && !m_pipeline->restartOutput(at, kSeekTimeout)) {
            m_position.update(at); // no output: the next Play builds the track anew
            m_outputLost = true;
            m_pipeline.reset();
            m_mode = mpStopped;
            m_failedReported = false;
            reportBreak(errNoSoundOutput);
            return false;
        }
        if (gst_element_set_state(m_pipeline->element(), GST_STATE_PLAYING) ==
            GST_STATE_CHANGE_FAILURE) {
            setError(errCommandFailed);
            return false;
        }
        m_mode = mpPlaying;
        m_failedReported = false;
        setError(errNone);
        return true;
    }
};

TMediaPlayer::TMediaPlayer(QObject* parent) : QObject(parent), m(std::make_unique<Impl>(this)) {}

TMediaPlayer::~TMediaPlayer() {
    close();
}

void TMediaPlayer::open(const std::string& path) {
    close();
    if (!gstreamerReady())
        m->fail(failure(errMediaLayerMissing));
    if (path.empty())
        m->fail(failure(errFileNotFound));

    // The file is opened once, here, and only a regular file goes on: a FIFO or a device could
    // block a reader for ever. GStreamer reads this same file, whatever happens to the name.
    UniqueFd fd(UniqueFd::pointer(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)));
    if (!fd)
        m->fail(failure(errno == EACCES || errno == EPERM ? errAccessDenied : errFileNotFound));
    struct stat st {};
    if (::fstat(fd.get().fd, &st) != 0 || !S_ISREG(st.st_mode))
        m->fail(failure(errNotRegularFile));

    const std::optional<Kind> claimed = kindForPath(path);
    if (!claimed)
        m->fail(unknownType(path));

    const FileBytes bytes(fd.get().fd, st.st_size);
    const FileCheck check = checkFile(bytes, *claimed);
    if (check.verdict == Verdict::TooLarge)
        m->fail(failure(errTooLarge));
    if (check.verdict == Verdict::Damaged)
        m->fail(damaged(*claimed));
    // Contents that no decoder plays are told at once, without a pipeline.
    if (check.kind == Kind::General && !looksLikeAudio(bytes, check.audioStart))
        m->fail(damaged(*claimed));
    if (check.kind == Kind::Sequencer && media::findSoundFont(m->m_soundFontFolders).empty())
        m->fail(missingCodecs(missingPieces(Kind::Sequencer), true));

    ++m->m_generation;
    m->m_fd = std::make_shared<const UniqueFd>(std::move(fd));
    m->m_path = path;
    m->m_claimed = *claimed;
    m->m_kind = check.kind;
    m->m_check = check;
    m->m_fileSize = st.st_size;
    m->m_mode = mpNotReady;
    m->setError(errNone);
    m->startOpening(0);
}

void TMediaPlayer::close() {
    if (m->m_opening)
        m->m_opening->abandon();
    m->m_opening.reset();
    m->m_scan.reset();
    m->m_pipeline.reset();
    m->m_fd.reset();
    ++m->m_generation;
    m->m_mode = mpNotReady;
    m->m_atEnd = false;
    m->m_outputLost = false;
    m->m_playWhenReady = false;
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
        return;
    }
    if (m->m_outputLost) {
        // After the output was lost: a new pipeline for the same file, at the same place.
        m->m_playWhenReady = true;
        try {
            m->startOpening(m->m_position.last());
        } catch (const EMCIDeviceError&) {
            m->m_failedReported = false;
            m->reportBreak(errNoSoundOutput);
            return;
        }
        if (m->m_opening)
            return;
    }
    m->m_playWhenReady = false;
    if (m->m_autoRewind && position() == length() && !m->seekToStart()) {
        m->setError(errCommandFailed);
        return;
    }
    if (m->startPlaying())
        m->m_atEnd = false;
}

void TMediaPlayer::pause() {
    m->requireTrack();
    if (m->m_mode == mpPlaying) {
        if (gst_element_set_state(m->m_pipeline->element(), GST_STATE_PAUSED) ==
                GST_STATE_CHANGE_FAILURE ||
            !m->m_pipeline->waitForState(kPauseTimeout)) {
            m->setError(errCommandFailed);
            return;
        }
        m->m_mode = mpPaused;
        m->setError(errNone);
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
    const int64_t ms =
        m->m_pipeline ? m->m_position.update(m->currentPositionMs()) : m->m_position.last();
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
    m->startPlaying(true);
}

void TMediaPlayer::rewind() {
    if (!m->m_pipeline) {
        m->setError(isOpen() ? errNone : errNotOpen); // not ready yet: it starts at the start
        return;
    }
    m->setError(m->seekToStart() ? errNone : errCommandFailed);
}

TMPModes TMediaPlayer::mode() const {
    return m->m_pipeline || m->m_outputLost ? m->m_mode : mpNotReady;
}
bool TMediaPlayer::isOpen() const {
    return m->m_pipeline || m->m_opening || m->m_outputLost;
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
    return m->m_autoRewind;
}

void TMediaPlayer::setAutoRewind(bool on) {
    m->m_autoRewind = on;
}

void TMediaPlayer::setAudioSink(const std::string& description) {
    m->m_sinkDescription = description;
}

void TMediaPlayer::setOpenTimeout(std::chrono::milliseconds timeout) {
    m->m_openTimeout = timeout;
}

std::string TMediaPlayer::deviceName() const {
    return isOpen() ? deviceInfo(m->m_kind).name : std::string();
}

void TMediaPlayer::setSoundFontFolders(std::vector<std::string> folders) {
    m->m_soundFontFolders = std::move(folders);
}

std::string TMediaPlayer::findSoundFont() const {
    return media::findSoundFont(m->m_soundFontFolders);
}
