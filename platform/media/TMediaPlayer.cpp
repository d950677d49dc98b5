// TMediaPlayer's commands and state. The UI thread owns the open track; opening, teardown and
// the length walk run on threads of their own, and the bus messages the player cares about
// come back to the UI thread as queued calls.
#include "TMediaPlayer.h"

#include "AdtsFrames.h"
#include "ByteSource.h"
#include "ContentType.h"
#include "FileChecks.h"
#include "LengthScan.h"
#include "MediaErrors.h"
#include "MpegFrames.h"
#include "Pipeline.h"
#include "PositionTracker.h"
#include "SoundFont.h"

#include <QMetaObject>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

using namespace media;

namespace {

constexpr auto kSeekTimeout = std::chrono::seconds(3);
constexpr auto kPauseTimeout = std::chrono::seconds(2);
// Frames of a file up to this many bytes are walked before open returns; a longer file gets
// its exact length from a walk in the background.
constexpr int64_t kWalkedAtOpen = 256 * 1024;

} // namespace

struct TMediaPlayer::Impl {
    explicit Impl(TMediaPlayer* owner) : m_owner(owner) {}

    TMediaPlayer* m_owner;
    std::unique_ptr<Pipeline> m_pipeline;
    std::shared_ptr<const UniqueFd> m_fd;
    std::unique_ptr<LengthScan> m_scan; // declared after the descriptor: it stops first
    std::string m_path;
    Kind m_kind = Kind::General; // the device that plays the open track
    uint64_t m_generation = 0;
    TMPModes m_mode = mpNotReady;
    bool m_atEnd = false;
    bool m_outputLost = false;
    bool m_failedReported = false;
    int64_t m_lengthMs = 0;
    bool m_lengthFixed = false; // the length came from the frames themselves
    PositionTracker m_position;
    int m_error = 0;
    QString m_errorMessage;
    std::string m_sinkDescription;
    std::chrono::milliseconds m_openTimeout{180};
    bool m_autoRewind = true;
    std::vector<std::string> m_soundFontFolders = defaultSoundFontFolders();

    void setError(int code, QString message = {}) {
        m_error = code;
        m_errorMessage = code == 0 ? QString() : message.isEmpty() ? errorText(code) : message;
    }

    [[noreturn]] void fail(const OpenFailure& f) {
        setError(f.code, f.message);
        throw EMCIDeviceError(f.message.toStdString());
    }

    PipelineOptions options(Kind kind) const {
        PipelineOptions o;
        o.sinkDescription = m_sinkDescription;
        if (kind == Kind::Sequencer)
            o.soundFont = media::findSoundFont(m_soundFontFolders);
        return o;
    }

    // ---- the length -------------------------------------------------------------------

    void setLength(int64_t ms, bool fixed) {
        m_lengthFixed = m_lengthFixed || fixed;
        if (ms == m_lengthMs)
            return;
        m_lengthMs = ms;
        emit m_owner->lengthChanged(ms);
    }

    // The frames' own length where GStreamer only guesses it: walked now for a short file,
    // in the background for a long one (the guess stands until then).
    void findFrameLength(const FileCheck& check, int64_t fileSize) {
        if (m_kind != Kind::Mpeg && m_kind != Kind::Aac)
            return;
        int64_t end = fileSize;
        unsigned char tag[3];
        FileBytes bytes(m_fd->get().fd, fileSize);
        if (end - 128 >= check.audioStart && bytes.readExactly(end - 128, tag, 3) &&
            std::memcmp(tag, "TAG", 3) == 0)
            end -= 128; // ID3v1
        const int64_t start = check.audioStart;
        const Kind kind = m_kind;
        auto walk = [fd = m_fd, fileSize, start, end,
                     kind](const std::atomic<bool>& stop, int64_t limit) -> std::optional<int64_t> {
            FileBytes bytes(fd->get().fd, fileSize);
            if (kind == Kind::Aac) {
                const auto r = scanAdtsLength(bytes, start, end, limit, stop);
                return r ? std::optional(r->ms) : std::nullopt;
            }
            return scanMpegLength(bytes, start, end, stop).ms;
        };
        if (end - start <= kWalkedAtOpen) {
            const std::atomic<bool> never{false};
            if (const auto ms = walk(never, kWalkedAtOpen))
                setLength(*ms, true);
            return;
        }
        if (!m_pipeline->durationMs()) {
            // Until the walk ends, the first frames give a fair guess.
            const std::atomic<bool> never{false};
            if (kind == Kind::Aac) {
                if (const auto ms = walk(never, kWalkedAtOpen))
                    setLength(*ms, false);
            } else if (const auto at = findMpegFrames(bytes, start, start + kWalkedAtOpen, end)) {
                uint8_t h[4];
                if (bytes.readExactly(*at, h, 4))
                    if (const auto frame = parseMpegHeader(h))
                        setLength(estimateMpegLengthMs(*frame, end - *at), false);
            }
        }
        const uint64_t generation = m_generation;
        m_scan = std::make_unique<LengthScan>(
            m_owner, [walk](const std::atomic<bool>& stop) { return walk(stop, INT64_MAX); },
            [this, generation](int64_t ms) {
                if (m_pipeline && generation == m_generation)
                    setLength(ms, true);
            });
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

    void reportBreak(int code) {
        setError(code);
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
        case GST_MESSAGE_ERROR: {
            if (m_outputLost)
                return;
            m_position.update(currentPositionMs());
            m_mode = mpStopped;
            if (m_pipeline->fromSink(msg) && m_pipeline->hasSoundOutput()) {
                // The output went away under the track: the pipeline is of no more use, and
                // the next play builds a new one at the same place.
                m_outputLost = true;
                m_pipeline.reset();
                m_pipeline = nullptr;
                reportBreak(errSoundLost);
            } else {
                gst_element_set_state(m_pipeline->element(), GST_STATE_PAUSED);
                reportBreak(m_pipeline->fromSink(msg) ? errNoSoundOutput : errPlaybackFailed);
            }
            break;
        }
        case GST_MESSAGE_DURATION_CHANGED:
            // The parser's later guesses are no better than the length the frames gave.
            if (!m_lengthFixed)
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

    bool waitForState(std::chrono::nanoseconds timeout) const {
        const GstStateChangeReturn r =
            gst_element_get_state(m_pipeline->element(), nullptr, nullptr, timeout.count());
        return r == GST_STATE_CHANGE_SUCCESS || r == GST_STATE_CHANGE_NO_PREROLL;
    }

    bool seekTo(int64_t ms) {
        GstElement* pipeline = m_pipeline->element();
        const TMPModes before = m_mode;
        m_mode = mpSeeking;
        const bool ok =
            gst_element_set_state(pipeline, GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE &&
            gst_element_seek_simple(pipeline, GST_FORMAT_TIME,
                                    GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                    ms * GST_MSECOND) &&
            waitForState(kSeekTimeout);
        m_pipeline->nextEpoch();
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

    // After the output was lost: a new pipeline for the same file, at the same place.
    bool rebuild() {
        OpenResult r = openPipeline(m_kind, m_fd, options(m_kind), m_openTimeout);
        if (auto* f = std::get_if<OpenFailure>(&r)) {
            m_failedReported = false;
            reportBreak(f->code == errNotReadyInTime ? errNoSoundOutput : f->code);
            return false;
        }
        m_pipeline = std::move(std::get<std::unique_ptr<Pipeline>>(r));
        m_pipeline->forwardBusTo(forwarder());
        m_outputLost = false;
        m_mode = mpStopped;
        const int64_t at = m_position.last();
        if (at > 0 && !seekTo(at))
            m_position.reset();
        return true;
    }

    // The commands that need a track raise what the program's handlers show in the error box.
    void requireTrack() {
        if (!m_pipeline && !m_outputLost) {
            setError(errNotOpen);
            throw EMCIDeviceError("No MCI device open");
        }
    }

    bool startPlaying() {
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
    // block a reader for ever. GStreamer gets this descriptor, so the file it reads is the one
    // that was checked, whatever happens to the name meanwhile.
    UniqueFd fd(UniqueFd::pointer(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)));
    if (!fd)
        m->fail(failure(errno == EACCES || errno == EPERM ? errAccessDenied : errFileNotFound));
    struct stat st {};
    if (::fstat(fd.get().fd, &st) != 0 || !S_ISREG(st.st_mode))
        m->fail(failure(errNotRegularFile));

    const std::optional<Kind> claimed = kindForPath(path);
    if (!claimed)
        m->fail(unknownType(path));

    const FileCheck check = checkFile(FileBytes(fd.get().fd, st.st_size), *claimed);
    if (check.verdict == Verdict::TooLarge)
        m->fail(failure(errTooLarge));
    if (check.verdict == Verdict::Damaged)
        m->fail(damaged(*claimed));
    // Contents that no decoder plays are told at once, without a pipeline.
    if (check.kind == Kind::General &&
        !looksLikeAudio(FileBytes(fd.get().fd, st.st_size), check.audioStart))
        m->fail(damaged(*claimed));
    if (check.kind == Kind::Sequencer && media::findSoundFont(m->m_soundFontFolders).empty())
        m->fail(failure(errNoSoundFont));

    auto shared = std::make_shared<const UniqueFd>(std::move(fd));
    OpenResult r = openPipeline(check.kind, shared, m->options(check.kind), m->m_openTimeout);
    if (auto* f = std::get_if<OpenFailure>(&r)) {
        // The damaged-file text names the type the file's name claims.
        m->fail(f->code == errBadFormat ? damaged(*claimed) : *f);
    }
    auto pipeline = std::move(std::get<std::unique_ptr<Pipeline>>(r));

    ++m->m_generation;
    m->m_fd = shared;
    m->m_kind =
        pipeline->kind() == Kind::General && check.kind == Kind::Aac ? Kind::Aac : pipeline->kind();
    m->m_pipeline = std::move(pipeline);
    m->m_lengthMs = m->m_pipeline->durationMs().value_or(0);
    m->m_lengthFixed = false;
    m->findFrameLength(check, st.st_size);
    if (m->m_lengthMs <= 0) {
        close();
        m->fail(damaged(*claimed));
    }
    m->m_pipeline->forwardBusTo(m->forwarder());
    m->m_path = path;
    m->m_mode = mpStopped;
    m->m_atEnd = false;
    m->m_position.reset();
    m->setError(errNone);
}

void TMediaPlayer::close() {
    m->m_scan.reset();
    m->m_pipeline.reset();
    m->m_fd.reset();
    ++m->m_generation;
    m->m_mode = mpNotReady;
    m->m_atEnd = false;
    m->m_outputLost = false;
    m->m_lengthMs = 0;
    m->m_lengthFixed = false;
    m->m_position.reset();
    m->m_path.clear();
}

void TMediaPlayer::play() {
    m->requireTrack();
    if (m->m_outputLost && !m->rebuild())
        return;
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
        GstElement* pipeline = m->m_pipeline->element();
        if (gst_element_set_state(pipeline, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE ||
            !m->waitForState(kPauseTimeout)) {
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
        m->m_outputLost ? m->m_position.last() : m->m_position.update(m->currentPositionMs());
    return int32_t(std::clamp<int64_t>(ms, 0, INT32_MAX));
}

void TMediaPlayer::resume() {
    if (!m->m_pipeline) {
        m->setError(errNotOpen);
        return;
    }
    if (m->m_mode != mpPaused) {
        m->setError(errNotPaused);
        return;
    }
    m->startPlaying();
}

void TMediaPlayer::rewind() {
    if (!m->m_pipeline) {
        m->setError(errNotOpen);
        return;
    }
    m->setError(m->seekToStart() ? errNone : errCommandFailed);
}

TMPModes TMediaPlayer::mode() const {
    return m->m_pipeline || m->m_outputLost ? m->m_mode : mpNotReady;
}
bool TMediaPlayer::isOpen() const {
    return m->m_pipeline != nullptr || m->m_outputLost;
}
int TMediaPlayer::error() const {
    return m->m_error;
}
QString TMediaPlayer::errorMessage() const {
    return m->m_errorMessage;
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
