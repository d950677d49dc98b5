#pragma once
// The track of the window: choosing it, playing and pausing it, and the remaining time shown
// as the track plays. It owns the media player, the label's timer and the tag of the track.
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ContainerTag.h"
#include "ID3v2.h"
#include "TMediaPlayer.h"
#include "TextDecoder.h"

namespace playback {

// What the window shows of a track: the tag's fields as screen text, and the track's path.
struct TrackFields {
    QString title, artist, album, year, comment, genre;
    std::string path;         // the file system's bytes
    uint32_t trackNumber = 0; // 0 when the tag has none
};

// What the error box says of a file that did not open: its path, then the media layer's reason.
QString openFailureText(const std::string& path, const QString& reason);

// Where the track stands, as the desktop's media controls show it.
enum class PlayState { Stopped, Playing, Paused };

class TrackController : public QObject {
    Q_OBJECT
public:
    explicit TrackController(QObject* parent = nullptr);

    // Opens path stopped at its start (closing the track that was open) and returns at once.
    // A file that passes the media layer's checks starts the timer unless it runs already, has
    // its tag read (the ID3 reader's, or the container's own where the file has one:
    // ContainerTag.h) and emits trackOpened and its remaining time; the time again once the
    // track is ready. A failed open (at once, or before the track became ready) emits
    // trackClosed and failed, with openFailureText; the timer keeps its state; the tag of a
    // file that failed at once is the new, empty one.
    void select(const std::string& path);
    // Both tell failed("No MCI device open") when no track is open.
    void play();
    void pause();
    // Pauses a playing track and goes back to its start; with no track open it does nothing.
    void stop();
    // The media keys. Play/Pause pauses a playing track and plays any other (a paused one
    // resumes where it was); with no track open it raises "No MCI device open" as Play does.
    // Pause pauses a playing track and leaves any other alone: a key pressed with nothing to
    // pause is no error.
    void playOrPause();
    void pauseIfPlaying();
    // select(path), then play(); a failed open ends it before the play (a Play given while the
    // track is not ready is kept for then).
    void selectAndPlay(const std::string& path);
    // Opens path and plays it ahead of its selection: a file given at start sounds while the
    // window is still being made. Nothing is shown or told of it until the select of the same
    // path, which takes the track over as it stands rather than opening it again, and tells
    // then what there is to tell, a failure too (one that came meanwhile is held until then).
    // A select of another path closes it, and what it held is dropped. A path prepared
    // already is left as it is.
    // The Play is kept until the track is ready, which the player hears of in the event loop;
    // a caller that will not be back there for a while (the window at its start, being made,
    // with nothing shown yet that a wait could hold up) can have it taken here once ready,
    // waiting at most wait.
    void prepare(const std::string& path,
                 std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    // One tick of the timer: emits remainingTimeChanged with the length minus the position;
    // while the track plays on from where the last tick saw it, never more than that tick
    // showed. While the track plays, the next tick comes just after the text's next change by
    // the position, else a second later.
    // With no track open it reads nothing and emits nothing; a tick never raises, as it comes
    // every second, also while a modal box is open, so a report per tick would never end.
    void tick();

    // Where the open track stands, in milliseconds, read where the time label reads it; 0 with
    // no track open. The media controls report this, so they and the window never disagree.
    int64_t position() const;

    TMediaPlayer& player() { return *m_player; }
    const TMediaPlayer& player() const { return *m_player; }
    // The tag of the latest selection; none before the first.
    const TID3v2* currentTag() const { return m_tag.get(); }
    const QTimer& timer() const { return *m_timer; }
    PlayState playState() const { return m_state; }

    // The code page of single-byte tag texts (those flagged ISO-8859-1). A change relabels the
    // open track through labelsChanged.
    void setCodePage(ID3v2::CodePage page);
    ID3v2::CodePage codePage() const { return m_codePage; }

signals:
    void trackOpened(const playback::TrackFields& fields);
    // The open track's texts, decoded again after the code page changed.
    void labelsChanged(const playback::TrackFields& fields);
    // A selection failed, at once or before its track became ready: no track is open any more.
    // shown is the last track that opened and did not fail (no path: none has), which every
    // view goes back to showing where it showed the one that failed.
    void trackClosed(const playback::TrackFields& shown);
    void remainingTimeChanged(const QString& text);
    // After every command, at the end of the track and when the stream broke.
    void playStateChanged(playback::PlayState state);
    // A better length of the open track became known.
    void lengthChanged(qint64 ms);
    // Every failure, once each, with the text for the error box: an open that failed (the text
    // names the file), a break of the track (the sound output went away or does not answer,
    // the file could not be read), Play or Pause with no track open.
    void failed(const MediaFailure& failure);

private:
    void updatePlayState();
    void trackReady();
    void playerFailed(const MediaFailure& failure);
    void tellFailure(const MediaFailure& failure);
    void tellLater(const std::vector<MediaFailure>& failures);
    template <class F> void command(F&& f);
    TrackFields fieldsOf(const TID3v2& tag, const std::string& path) const;

    TMediaPlayer* m_player;
    QTimer* m_timer;
    std::unique_ptr<TID3v2> m_tag;
    std::optional<tagformats::ContainerTag> m_containerTag; // wins over m_tag when there
    PlayState m_state = PlayState::Stopped;
    bool m_stopped = false; // paused by stop(): shown as stopped
    ID3v2::CodePage m_codePage = ID3v2::CodePage::Latin1;
    std::string m_trackPath;    // of the open track's labels; empty after a failed open
    std::string m_selectedPath; // of the latest selection, which a failure of its open names
    // What the views show (the last track that opened and did not fail), and what they showed
    // before it, which they go back to when it fails before it is ready.
    TrackFields m_shownFields;
    TrackFields m_shownBefore;
    std::optional<std::string> m_prepared;    // prepared and not yet selected
    std::vector<MediaFailure> m_heldFailures; // of the prepared track, for its select
    uint64_t m_selections = 0;                // selects so far
    // What the label showed last, and where the track stood then: while a track plays on, a
    // better length (the background walk of an MP3 without a length header) must not make
    // the count-down go up. A new track, Stop and a rewind start afresh.
    std::optional<int64_t> m_shownRemaining;
    int64_t m_shownPosition = 0;
};

} // namespace playback
