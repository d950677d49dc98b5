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
    connect(m_player, &TMediaPlayer::ready, this, &TrackController::trackReady);
    connect(m_player, &TMediaPlayer::lengthChanged, this, &TrackController::lengthChanged);
    connect(m_player, &TMediaPlayer::failed, this, &TrackController::playerFailed);
}

void TrackController::prepare(const std::string& path, std::chrono::milliseconds wait) {
    if (m_prepared == path)
        return; // on its way already
    m_prepared = path;
    m_heldFailures.clear();
    m_player->open(path);
    // A file refused at once has its failure on the way.
    if (!m_player->isOpen())
        return;
    m_player->play();
    // The Play is kept until the track is ready, which the player hears of in the event loop.
    if (wait.count() > 0)
        m_player->waitUntilReady(wait);
}

void TrackController::select(const std::string& path) {
    const bool prepared = m_prepared == path;
    m_prepared.reset();
    // What the prepared track met is told now if it is this one, else it is of no interest.
    const std::vector<MediaFailure> held =
        prepared ? std::exchange(m_heldFailures, {}) : std::vector<MediaFailure>{};
    m_heldFailures.clear();
    m_tag = std::make_unique<TID3v2>();
    m_containerTag.reset();
    m_stopped = false;
    m_selectedPath = path;
    ++m_selections;
    if (!prepared)
        m_player->open(path);
    if (!m_player->isOpen()) {
        // Its failure comes by the player's signal in a moment (or was held, and comes now);
        // the track that was open has been closed, and that is a change at once.
        m_trackPath.clear();
        updatePlayState();
        emit trackClosed(m_shownFields);
        tellLater(held);
        return;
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
    m_shownBefore = m_shownFields;
    m_shownFields = fieldsOf(*m_tag, path);
    emit trackOpened(m_shownFields);
    m_shownRemaining.reset();
    tick();
    tellLater(held);
}

void TrackController::trackReady() {
    if (m_prepared)
        return; // its select tells it as it stands then
    updatePlayState();
    emit lengthChanged(m_player->length());
    // The label shows the whole length now, not only at the next tick.
    m_shownRemaining.reset();
    tick();
}

void TrackController::playerFailed(const MediaFailure& failure) {
    if (m_prepared)
        m_heldFailures.push_back(failure);
    else
        tellFailure(failure);
}

void TrackController::tellLater(const std::vector<MediaFailure>& failures) {
    if (failures.empty())
        return;
    // As the player tells a failure: a moment after the select, and not at all once another
    // selection came.
    QMetaObject::invokeMethod(
        this,
        [this, failures, selection = m_selections] {
            if (selection != m_selections)
                return;
            for (const MediaFailure& failure : failures)
                tellFailure(failure);
        },
        Qt::QueuedConnection);
}

void TrackController::tellFailure(const MediaFailure& failure) {
    MediaFailure told = failure;
    if (failure.whileOpening) {
        // The box is captioned with the last track that opened, so it says which file failed.
        told.message = openFailureText(m_selectedPath, failure.message);
        if (!m_trackPath.empty()) {
            // It showed as chosen, and never became ready: the views go back to the track
            // before it.
            m_trackPath.clear();
            m_shownFields = m_shownBefore;
            emit trackClosed(m_shownFields);
        }
    }
    updatePlayState();
    emit failed(told);
}

template <class F> void TrackController::command(F&& f) {
    try {
        f();
    } catch (const EMCIDeviceError& e) {
        updatePlayState();
        emit failed(MediaFailure{m_player->error(), QString::fromUtf8(e.what()), {}, false});
        return;
    }
    updatePlayState();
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
    if (m_tag && !m_trackPath.empty()) {
        m_shownFields = fieldsOf(*m_tag, m_trackPath);
        emit labelsChanged(m_shownFields);
    }
}

void TrackController::play() {
    command([this] { m_player->play(); });
}

void TrackController::pause() {
    command([this] { m_player->pause(); });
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
    if (!playing && m_player->isOpen())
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
