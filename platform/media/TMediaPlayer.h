#pragma once
// The hidden media player of the main window, standing in for the platform's media control
// interface. One device (a small GStreamer pipeline chosen by the file's extension) is open at
// a time. Every call is made on the UI thread and returns at once: the player keeps its own
// view of the track, and its command thread carries out each command on the pipeline in the
// order given. The end of a track comes by signal, and so does every failure, one signal for
// all of them.
#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Raised where the program's handlers expect a media error to reach the error box.
class EMCIDeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum TMPModes { mpNotReady, mpStopped, mpPlaying, mpSeeking, mpPaused };

// What went wrong with the track, as the window tells it.
struct MediaFailure {
    int code = 0;    // one of TMediaPlayer's error codes
    QString message; // the media layer's text
    // GStreamer's installer details of what was found missing (MissingCodecs.h), for the error
    // box's Install button; empty for any other failure.
    std::vector<std::string> missingDetails;
    // The track never became ready: its open failed, and no track is open.
    bool whileOpening = false;
};
Q_DECLARE_METATYPE(MediaFailure)

class TMediaPlayer : public QObject {
    Q_OBJECT
public:
    // The media layer's error codes; errorText() gives each one's text.
    enum ErrorCode : int {
        errNone = 0,
        errNotOpen = 257,      // a command that needs an open track
        errFileNotFound,       // also an empty path
        errNotRegularFile,     // a folder, FIFO, socket or device
        errAccessDenied,       // the file exists but cannot be read
        errNoDeviceForType,    // the extension has no device
        errBadFormat,          // damaged, empty, or not a format its device plays
        errDecoderMissing,     // a GStreamer element is not installed
        errNoSoundFont,        // MIDI without a General MIDI sound font
        errNoSoundOutput,      // the audio sink cannot be opened
        errNotReadyInTime,     // the file did not become ready within the open timeout
        errNotPaused,          // resume of a track that is not paused
        errCommandFailed,      // the pipeline refused a play, pause or seek
        errPlaybackFailed,     // the stream broke while playing
        errMediaLayerMissing,  // GStreamer itself could not start
        errTooLarge,           // a WAV file of 2 GiB or more
        errSoundLost,          // the sound output went away while the track played
        errOutputNotAnswering, // a command waits for a sound output that does not answer
    };

    explicit TMediaPlayer(QObject* parent = nullptr);
    ~TMediaPlayer() override; // closes the track

    // Closes any open track, then opens path (the file system's bytes: names that are not
    // valid UTF-8 open too) and returns at once. A file that passes the checks made here (it
    // is a regular file of a type some device plays, its sizes hold) is open, mpNotReady until
    // its pipeline is ready (then ready() comes, the track stopped at its start) or has failed
    // (failed() with whileOpening). A file that does not pass leaves no track open; failed()
    // comes for it too, a moment later, unless another open or a close came first.
    void open(const std::string& path);
    void close();
    // Waits at most bound for the open track's pipeline (on the opening thread's result, no
    // GStreamer call here) and takes it at once, with what was given meanwhile: a Play kept
    // for it starts now. For a caller that will not be back in the event loop for a while, as
    // the program at its start, building its window. True when the track is ready; a failure
    // comes by failed() as always.
    bool waitUntilReady(std::chrono::milliseconds bound);

    // Raise EMCIDeviceError("No MCI device open") when no track is open. Given before the track
    // is ready, they are kept for then, and mode() shows them done (a Play and a Pause: the
    // track is paused at its start). A pause and a resume given so quickly after each other
    // that the first has not been carried out yet cancel out: neither reaches the pipeline.
    void play();      // from the current position; rewinds first at the end (autoRewind); no wait
    void pause();     // playing -> paused; paused -> resume (a refused resume plays); else nothing
    int32_t length(); // milliseconds
    int32_t position(); // milliseconds

    void resume(); // refusals are stored in error(), not raised
    void rewind(); // seek to the start and wait

    TMPModes mode() const; // mpNotReady when no track is open
    bool isOpen() const;
    int error() const; // last error code of the media layer, 0 = none
    QString errorMessage() const;
    // GStreamer's installer details of what the last failure found missing (MissingCodecs.h).
    std::vector<std::string> missingDetails() const;
    static QString errorText(int code); // "Unknown error code" for a code without text

    // The path of the open track; empty when none is open.
    std::string fileName() const;

    // GStreamer description of the audio sink for later opens, e.g. "fakesink sync=false".
    // Empty (the default) plays to the desktop's default output.
    void setAudioSink(const std::string& description);

    // How long a track may take to become ready, the general decoder's try included, before
    // its open is told as failed (errNotReadyInTime). The window never waits for it: a track
    // not yet ready is open but mpNotReady meanwhile. A slow drive or a big sound font to load
    // can take seconds, so the default is generous.
    static constexpr std::chrono::milliseconds kDefaultOpenTimeout{5000};
    void setOpenTimeout(std::chrono::milliseconds timeout);

    // The device of the open track: "mpegaudio", "windowsmedia", "waveaudio", "sequencer" or
    // "general"; empty when none is open.
    std::string deviceName() const;

    // Whether play() at the end of a track starts it again from the beginning: always.
    bool autoRewind() const;

    // Folders searched for a General MIDI sound font (default: the system's sf2 folders).
    void setSoundFontFolders(std::vector<std::string> folders);
    // The sound font the sequencer would use now; empty when none is installed.
    std::string findSoundFont() const;

signals:
    // The open track's pipeline is ready: the track is stopped at its start (or playing, when
    // a Play was given meanwhile) and its length is known.
    void ready();
    // The track reached its end; the mode is then mpStopped and position() == length().
    void finished();
    // A better length of the open track became known.
    void lengthChanged(qint64 ms);
    // Every failure of the track: an open that failed (whileOpening; no track is open then), a
    // stream that broke while playing, an output that went away or does not answer (the track
    // stays open, stopped where it stood). Once for each.
    void failed(const MediaFailure& failure);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};
