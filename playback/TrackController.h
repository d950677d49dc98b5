#pragma once
// The track of the window: choosing it, playing and pausing it, and the remaining time shown
// once a second. It owns the media player, the one-second timer and the tag of the track.
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>

#include "ID3v2.h"
#include "TMediaPlayer.h"

namespace playback {

// What the window shows of a track: the tag's fields as screen text, and the track's path.
struct TrackFields {
    QString title, artist, album, year, comment, genre;
    std::string path; // the file system's bytes
};

class TrackController : public QObject {
    Q_OBJECT
public:
    explicit TrackController(QObject* parent = nullptr);

    // Opens path stopped at its start (closing the track that was open), starts the timer
    // unless it runs already, reads the tag and emits trackOpened. A failed open raises
    // EMCIDeviceError and ends there: nothing is emitted and the timer keeps its state; the
    // tag of the failed track is the new, empty one.
    void select(const std::string& path);
    // Both raise EMCIDeviceError("No MCI device open") when no track is open.
    void play();
    void pause();
    // select(path), then play(); a failed open ends it before the play.
    void selectAndPlay(const std::string& path);
    // One tick of the timer: emits remainingTimeChanged with the length minus the position.
    // With no track open it reads nothing and emits nothing; a tick never raises, as it comes
    // every second, also while a modal box is open, so a report per tick would never end.
    void tick();

    TMediaPlayer& player() { return *m_player; }
    const TMediaPlayer& player() const { return *m_player; }
    // The tag of the latest selection; none before the first.
    const TID3v2* currentTag() const { return m_tag.get(); }
    const QTimer& timer() const { return *m_timer; }

signals:
    void trackOpened(const playback::TrackFields& fields);
    void remainingTimeChanged(const QString& text);
    // The track broke after its open (the sound output went away, it never became ready, the
    // file could not be read): once for each break, with the text for the error box.
    void playbackFailed(const QString& message);

private:
    TMediaPlayer* m_player;
    QTimer* m_timer;
    std::unique_ptr<TID3v2> m_tag;
};

} // namespace playback
