#pragma once
// The hidden media player of the main window, standing in for the platform's media control
// interface. One device (a small GStreamer pipeline chosen by the file's extension) is open at
// a time. Every call runs on the UI thread; the end of a track is noticed by the player itself.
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

enum TMPModes { mpNotReady, mpStopped, mpPlaying, mpRecording, mpSeeking, mpPaused, mpOpen };
enum TMPTimeFormats { tfMilliseconds };
enum TMPDeviceTypes { dtAutoSelect };

class TMediaPlayer : public QObject {
    Q_OBJECT
public:
    // The media layer's error codes; ErrorText() gives each one's text.
    enum ErrorCode : int {
        errNone = 0,
        errNotOpen = 257,     // a command that needs an open track
        errFileNotFound,      // also an empty path
        errNotRegularFile,    // a folder, FIFO, socket or device
        errAccessDenied,      // the file exists but cannot be read
        errNoDeviceForType,   // the extension has no device
        errBadFormat,         // damaged, empty, or not a format its device plays
        errDecoderMissing,    // a GStreamer element is not installed
        errNoSoundFont,       // MIDI without a General MIDI sound font
        errNoSoundOutput,     // the audio sink cannot be opened
        errNotReadyInTime,    // the file did not become ready within the open timeout
        errNotPaused,         // resume of a track that is not paused
        errCommandFailed,     // the pipeline refused a play, pause or seek
        errPlaybackFailed,    // the stream broke while playing
        errMediaLayerMissing, // GStreamer itself could not start
    };

    explicit TMediaPlayer(QObject* parent = nullptr);
    ~TMediaPlayer() override; // closes the device

    // The path as the file system's bytes: names that are not valid UTF-8 open too.
    std::string FileName;
    TMPDeviceTypes DeviceType = dtAutoSelect;
    bool AutoOpen = false;
    bool AutoRewind = true;
    bool Shareable = false;

    // Closes any open device, then opens FileName and waits (bounded) until the track is ready
    // or has failed. On success the track is stopped at its start. Raises EMCIDeviceError with
    // the media layer's text on failure; no device is open then.
    void Open();
    void Close();

    // Raise EMCIDeviceError("No MCI device open") when no device is open.
    void Play();      // from the current position; rewinds first at the end (AutoRewind); no wait
    void Pause();     // playing -> paused; paused -> resume (a refused resume plays); else nothing
    int32_t Length(); // milliseconds (in the current time format)
    int32_t Position(); // milliseconds

    void Resume();                             // refusals are stored in Error(), not raised
    void Rewind();                             // seek to the start and wait
    void SetTimeFormat(TMPTimeFormats format); // fails silently (Error()) with no device open

    TMPModes Mode() const; // mpNotReady when no device is open
    bool IsOpen() const;
    int Error() const; // last error code of the media layer, 0 = none
    QString ErrorMessage() const;
    static QString ErrorText(int code); // "Unknown error code" for a code without text

    // GStreamer description of the audio sink for later opens, e.g. "fakesink sync=false".
    // Empty (the default) plays to the desktop's default output.
    void SetAudioSink(const std::string& description);

    // How long Open() waits for a device to become ready (the general device gets the same
    // again when it takes over a file). A few seconds by default.
    void SetOpenTimeout(std::chrono::milliseconds timeout);

    // The device of the open track: "mpegaudio", "windowsmedia", "waveaudio", "sequencer" or
    // "general"; empty when none is open.
    std::string DeviceName() const;

    // Folders searched for a General MIDI sound font (default: the system's sf2 folders).
    static void SetSoundFontFolders(std::vector<std::string> folders);
    // The sound font the sequencer would use now; empty when none is installed.
    static std::string FindSoundFont();

signals:
    // The track reached its end; the mode is then mpStopped and Position() == Length().
    void Finished();

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};
