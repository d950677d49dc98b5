#include "TrackController.h"

#include "RemainingTime.h"
#include "ShownTag.h"

#include <QFile>
#include <algorithm>
#include <utility>

namespace playback {

namespace {
// While a track plays, the tick comes this long after the label's next change of second, by
// the position; a rhythm of the wall clock would drift against the position and show one second
// twice and skip the next. Otherwise the label only needs a look now and then.
constexpr int64_t kTickMarginMs = 30;
constexpr int kIdleTickMs = 1000;
} // namespace

TrackController::TrackController(QObject* parent)
    : QObject(parent), m_player(new TMediaPlayer(this)), m_timer(new QTimer(this)) {
    // The designer names stay as object names, so a search and the tests find them.
    m_player->setObjectName(QStringLiteral("MediaPlayer1"));
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kIdleTickMs);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &TrackController::tick);
    connect(m_player, &TMediaPlayer::finished, this, &TrackController::updatePlayState);
    connect(m_player, &TMediaPlayer::playbackFailed, this, &TrackController::updatePlayState);
    connect(m_player, &TMediaPlayer::lengthChanged, this, &TrackController::lengthChanged);
    connect(m_player, &TMediaPlayer::playbackFailed, this, &TrackController::playerFailed);
}

void TrackController::prepare(const std::string& path) {
    m_prepared = path;
    m_heldFailures.clear();
    try {
        m_player->open(path);
        m_player->play();
    } catch (const std::exception&) {
        // The select opens it again and tells why it failed, as for any selection.
        m_prepared.reset();
        m_player->close();
    }
}

void TrackController::playerFailed(const QString& message) {
    if (m_prepared)
        m_heldFailures.push_back(message);
    else
        emit playbackFailed(message);
}

void TrackController::select(const std::string& path) {
    const bool prepared = m_prepared == path;
    m_prepared.reset();
    // What the prepared track met is told now if it is this one, else it is of no interest.
    const std::vector<QString> held =
        prepared ? std::exchange(m_heldFailures, {}) : std::vector<QString>{};
    m_heldFailures.clear();
    m_tag = std::make_unique<TID3v2>();
    m_containerTag.reset();
    m_stopped = false;
    try {
        if (!prepared)
            m_player->open(path);
    } catch (const EMCIDeviceError& e) {
        m_trackPath.clear();
        // The failed open has closed the track that was open: that is a change too.
        updatePlayState();
        emit trackClosed();
        // The box is captioned with the last track that opened, so it says which file failed.
        throw EMCIDeviceError(openFailureText(path, QString::fromUtf8(e.what())).toStdString());
    }
    updatePlayState();
    if (!m_timer->isActive())
        m_timer->start();
    // Both read a descriptor that was opened without blocking and found a regular file, as
    // the ID3 reader has always done here; a file whose name says MP3 and that has an ID3 tag
    // is not read a second time.
    m_tag->ReadTag(path);
    m_containerTag = tagformats::ReadContainerTag(path, *m_tag);
    m_trackPath = path;
    emit trackOpened(fieldsOf(*m_tag, path));
    m_shownRemaining.reset();
    tick();
    for (const QString& message : held)
        emit playbackFailed(message);
}

QString openFailureText(const std::string& path, const QString& reason) {
    return QFile::decodeName(QByteArray::fromStdString(path)) + QLatin1Char('\n') + reason;
}

TrackFields TrackController::fieldsOf(const TID3v2& tag, const std::string& path) const {
    const tagformats::ShownTag shown = tagformats::ShownFields(tag, m_containerTag, m_codePage);
    const auto text = [](const std::string& utf8) { return QString::fromStdString(utf8); };
    return {text(shown.title),
            text(shown.artist),
            text(shown.album),
            text(shown.year),
            text(shown.comment),
            text(shown.genre),
            path,
            shown.trackNumber};
}

void TrackController::setCodePage(ID3v2::CodePage page) {
    if (page == m_codePage)
        return;
    m_codePage = page;
    if (m_tag && !m_trackPath.empty())
        emit labelsChanged(fieldsOf(*m_tag, m_trackPath));
}

void TrackController::play() {
    m_player->play();
    updatePlayState();
}

void TrackController::pause() {
    m_player->pause();
    updatePlayState();
}

void TrackController::stop() {
    if (!m_player->isOpen())
        return;
    if (m_player->mode() == mpPlaying)
        m_player->pause();
    m_player->rewind();
    m_stopped = true;
    updatePlayState();
    m_shownRemaining.reset();
    // The time label shows the whole length again at once, not only at the next tick.
    tick();
}

void TrackController::updatePlayState() {
    const TMPModes mode = m_player->mode();
    if (mode == mpPlaying)
        m_stopped = false;
    PlayState state = PlayState::Stopped;
    if (mode == mpPlaying)
        state = PlayState::Playing;
    else if (mode == mpPaused && !m_stopped)
        state = PlayState::Paused;
    if (state == m_state)
        return;
    m_state = state;
    // A track that starts, stops or reaches its end shows where it stands at once, and a
    // playing one has its ticks set by its position from here.
    if (m_timer->isActive())
        m_timer->start(0);
    emit playStateChanged(state);
}

void TrackController::playOrPause() {
    if (m_player->isOpen() && m_player->mode() == mpPlaying)
        pause();
    else
        play();
}

void TrackController::pauseIfPlaying() {
    if (m_player->isOpen() && m_player->mode() == mpPlaying)
        pause();
}

void TrackController::selectAndPlay(const std::string& path) {
    // A prepared track was given its Play already.
    const bool playing = m_prepared == path;
    select(path);
    if (!playing)
        play();
}

int64_t TrackController::position() const {
    if (!m_player->isOpen())
        return 0;
    try {
        return m_player->position();
    } catch (const EMCIDeviceError&) {
        return 0;
    }
}

void TrackController::tick() {
    // Whatever the last tick set, the next comes within a second (never at once again).
    if (m_timer->isActive())
        m_timer->start(kIdleTickMs);
    // The stream can also end or break without a signal of its own reaching us first.
    updatePlayState();
    if (!m_player->isOpen())
        return;
    int64_t remaining = 0;
    int64_t position = 0;
    try {
        const int64_t length = m_player->length();
        position = m_player->position();
        remaining = length - position;
    } catch (const EMCIDeviceError&) {
        return;
    }
    if (m_state == PlayState::Playing && m_shownRemaining && position >= m_shownPosition)
        remaining = std::min(remaining, *m_shownRemaining);
    m_shownRemaining = remaining;
    m_shownPosition = position;
    const int64_t until = m_state == PlayState::Playing ? untilNextChange(remaining) : 0;
    m_timer->start(until > 0 ? int(until + kTickMarginMs) : kIdleTickMs);
    emit remainingTimeChanged(remainingTimeText(remaining));
}

} // namespace playback
