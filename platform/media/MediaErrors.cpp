/*
 * Turns the error codes of TMediaPlayer into translated sentences for the user and packs code and
 * text into an OpenFailure. errorText holds the general text for a code, and failure() falls back
 * on it when its caller brings no text. unknownType, damaged and missingElement each build a more
 * exact sentence and pass it through failure(). The package names come from packageOf, which the
 * Debian advice in MissingCodecs.cpp uses too. Nothing here keeps state: a result depends on the
 * arguments and on the translations loaded at the time of the call.
 */
#include "MediaErrors.h"

#include "TMediaPlayer.h"

#include <QCoreApplication>

namespace media {

namespace {

// Names four plugin sets at once, because a bare errDecoderMissing doesn't say which element is
// lacking. missingElement knows the element and names a single package instead.
QString decoderPackages() {
    return QCoreApplication::translate(
        "MediaErrors", "Install the packages gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, "
                       "gstreamer1.0-plugins-ugly and gstreamer1.0-libav.");
}

// Whole sentences, one per type: an article or a case ending of a type's name differs from one
// language to the next.
QString damagedText(Kind kind) {
    switch (kind) {
    case Kind::Mpeg:
        return QCoreApplication::translate("MediaErrors",
                                           "This file is damaged or is not really an MP3 file.");
    case Kind::WindowsMedia:
        return QCoreApplication::translate("MediaErrors",
                                           "This file is damaged or is not really a WMA file.");
    case Kind::Wave:
        return QCoreApplication::translate("MediaErrors",
                                           "This file is damaged or is not really a WAV file.");
    case Kind::Sequencer:
        return QCoreApplication::translate("MediaErrors",
                                           "This file is damaged or is not really a MIDI file.");
    case Kind::Aac:
        return QCoreApplication::translate("MediaErrors",
                                           "This file is damaged or is not really an AAC file.");
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // a Kind added later. Until it gets a sentence, it takes the general one below.
    case Kind::General:
        break;
    }
    return QCoreApplication::translate("MediaErrors",
                                       "This file is damaged or is not really an audio file.");
}

} // namespace

// The switch is over a plain int, so no compiler warning tells of a new TMediaPlayer constant
// without a text here; it ends in the default branch. Each sentence stays a literal inside its
// translate call, since Qt's lupdate collects texts from the source. The context "MediaErrors" is
// part of the lookup key, so changing it in one place loses that sentence's translation.
QString errorText(int code) {
    switch (code) {
    case TMediaPlayer::errNone:
        return QCoreApplication::translate("MediaErrors", "The command was carried out.");
    case TMediaPlayer::errNotOpen:
        return QCoreApplication::translate("MediaErrors", "No track is open. Choose a file first.");
    case TMediaPlayer::errFileNotFound:
        return QCoreApplication::translate(
            "MediaErrors", "This file can't be found. It may have been moved, renamed or deleted.");
    case TMediaPlayer::errNotRegularFile:
        return QCoreApplication::translate(
            "MediaErrors", "This is not a file that Lumvera MP3 can play: it is a folder, a "
                           "pipe or a device.");
    case TMediaPlayer::errAccessDenied:
        return QCoreApplication::translate("MediaErrors",
                                           "You don't have permission to read this file.");
    case TMediaPlayer::errNoDeviceForType:
        return QCoreApplication::translate(
            "MediaErrors", "Lumvera MP3 can't play files of this type. It plays MP3, MP2, "
                           "WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A and AAC files.");
    case TMediaPlayer::errBadFormat:
        return QCoreApplication::translate("MediaErrors",
                                           "This file is damaged or is not really an audio file.");
    // Two separately translated sentences, joined by a space that belongs to neither of them.
    case TMediaPlayer::errDecoderMissing:
        return QCoreApplication::translate("MediaErrors",
                                           "A decoder that this file needs is not installed.") +
               u' ' + decoderPackages();
    case TMediaPlayer::errNoSoundFont:
        return QCoreApplication::translate(
            "MediaErrors", "MIDI files need a General MIDI sound font, and none is installed. "
                           "Install the package timgm6mb-soundfont (or fluid-soundfont-gm).");
    case TMediaPlayer::errNoSoundOutput:
        return QCoreApplication::translate(
            "MediaErrors", "There is no sound output. Check that the sound server (PulseAudio "
                           "or PipeWire) is running and that speakers or headphones are "
                           "connected.");
    case TMediaPlayer::errNotReadyInTime:
        return QCoreApplication::translate(
            "MediaErrors", "This file did not become ready to play in time. It may be "
                           "damaged, or its drive may be slow or unavailable.");
    case TMediaPlayer::errNotPaused:
        return QCoreApplication::translate("MediaErrors",
                                           "The track is not paused, so it can't be resumed.");
    case TMediaPlayer::errCommandFailed:
        return QCoreApplication::translate(
            "MediaErrors", "The track could not do that. Open the file again and retry.");
    case TMediaPlayer::errPlaybackFailed:
        return QCoreApplication::translate(
            "MediaErrors", "Playback stopped because the rest of this file could not be read. "
                           "The file may be damaged.");
    case TMediaPlayer::errMediaLayerMissing:
        return QCoreApplication::translate(
            "MediaErrors", "GStreamer, which Lumvera MP3 plays sound with, could not be "
                           "started. Install the package gstreamer1.0-plugins-base.");
    case TMediaPlayer::errTooLarge:
        return QCoreApplication::translate(
            "MediaErrors", "This file is too large to play: Lumvera MP3 plays WAV files of "
                           "up to 2 GB.");
    case TMediaPlayer::errSoundLost:
        return QCoreApplication::translate(
            "MediaErrors", "Sound was lost: the sound server stopped or the output went away. "
                           "Press Play again once sound is back.");
    case TMediaPlayer::errOutputNotAnswering:
        return QCoreApplication::translate(
            "MediaErrors", "The sound output does not answer: the sound server may be busy or "
                           "stopped. The track goes on as soon as it answers again.");
    default:
        return QCoreApplication::translate("MediaErrors", "Unknown error code");
    }
}

// An empty message means "use the general text of the code". The list of missing pieces stays
// empty and soundFontMissing false even for errDecoderMissing, so mergeMissing doesn't count a
// failure made here as one about missing pieces and won't combine it with another.
OpenFailure failure(int code, QString message) {
    return {code, message.isEmpty() ? errorText(code) : message, {}, false};
}

OpenFailure unknownType(const std::string& path) {
    const std::string ext = extensionOf(path);
    // A name without an ending gets a sentence of its own; the one below would otherwise read
    // "files ending in .", with nothing behind the dot.
    if (ext.empty())
        return failure(TMediaPlayer::errNoDeviceForType,
                       QCoreApplication::translate(
                           "MediaErrors", "Lumvera MP3 can't play files whose names have no ending "
                                          "such as .mp3 or .wav."));
    // The sentence brings its own dot, so ext has to come without one: "xyz" gives "files ending
    // in .xyz". The bytes come from a file name and are therefore read in the locale's encoding,
    // not as Latin-1.
    return failure(TMediaPlayer::errNoDeviceForType,
                   QCoreApplication::translate(
                       "MediaErrors", "Lumvera MP3 can't play files ending in .%1. It plays MP3, "
                                      "MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A and AAC files.")
                       .arg(QString::fromLocal8Bit(ext.data(), qsizetype(ext.size()))));
}

// Puts a sentence about the claimed type in place of errBadFormat's general one. For Kind::General
// both read the same.
OpenFailure damaged(Kind kind) {
    return failure(TMediaPlayer::errBadFormat, damagedText(kind));
}

// A string_view need not end in a null byte, so its length goes along in the conversion. Both
// placeholders are filled by one arg call: with two calls in a row, a "%2" inside the first value
// would be replaced as well. packageOf returns a string literal, so the unowned pointer in
// QLatin1String stays valid.
OpenFailure missingElement(std::string_view element) {
    const QString name = QString::fromLatin1(element.data(), qsizetype(element.size()));
    return failure(
        TMediaPlayer::errDecoderMissing,
        QCoreApplication::translate("MediaErrors",
                                    "Lumvera MP3 needs the GStreamer element \"%1\" for this file, "
                                    "and it is not installed. Install the package %2.")
            .arg(name, QLatin1String(packageOf(element))));
}

// The tests look at the name only and never ask GStreamer. The prefix test covers a whole family,
// so "avdec_wmav2" gives gstreamer1.0-libav without an entry of its own; the other names must
// match exactly.
const char* packageOf(std::string_view element) {
    if (element.starts_with("avdec_") || element.starts_with("avenc_"))
        return "gstreamer1.0-libav";
    if (element == "asfdemux")
        return "gstreamer1.0-plugins-ugly";
    if (element == "midiparse" || element == "fluiddec")
        return "gstreamer1.0-plugins-bad";
    if (element == "pulsesink")
        return "gstreamer1.0-pulseaudio";
    if (element == "id3demux" || element == "mpegaudioparse" || element == "mpg123audiodec" ||
        element == "wavparse")
        return "gstreamer1.0-plugins-good";
    if (element == "fdsrc" || element == "filesrc")
        return "libgstreamer1.0-0";
    // The answer for every name not matched above, such as "audioconvert" or "decodebin", and also
    // for unknown or empty names. An element from another package needs its own test before this
    // line, or the user is sent to the wrong package.
    return "gstreamer1.0-plugins-base";
}

} // namespace media
