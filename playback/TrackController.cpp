#include "TrackController.h"

#include "RemainingTime.h"
#include "TagText.h"

namespace playback {

TrackController::TrackController(QObject* parent)
    : QObject(parent), m_player(new TMediaPlayer(this)), m_timer(new QTimer(this)) {
    // The designer names stay as object names, so a search and the tests find them.
    m_player->setObjectName(QStringLiteral("MediaPlayer1"));
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TrackController::tick);
    connect(m_player, &TMediaPlayer::playbackFailed, this, &TrackController::playbackFailed);
}

void TrackController::select(const std::string& path) {
    m_tag = std::make_unique<TID3v2>();
    m_player->open(path);
    // start() on a running timer would restart its one-second rhythm.
    if (!m_timer->isActive())
        m_timer->start();
    m_tag->ReadTag(path);
    const TID3v2& tag = *m_tag;
    emit trackOpened({labelText(tag.Title), labelText(tag.Artist), labelText(tag.Album),
                      labelText(tag.Year), labelText(tag.Comment), labelText(tag.Genre), path});
}

void TrackController::play() {
    m_player->play();
}

void TrackController::pause() {
    m_player->pause();
}

void TrackController::selectAndPlay(const std::string& path) {
    select(path);
    play();
}

void TrackController::tick() {
    if (!m_player->isOpen())
        return;
    int64_t remaining = 0;
    try {
        const int64_t length = m_player->length();
        remaining = length - m_player->position();
    } catch (const EMCIDeviceError&) {
        return;
    }
    emit remainingTimeChanged(remainingTimeText(remaining));
}

} // namespace playback
