#include "MediaErrors.h"

#include "TMediaPlayer.h"

namespace media {

namespace {

constexpr auto kDecoderPackages = "Install the packages gstreamer1.0-plugins-good, "
                                  "gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly and "
                                  "gstreamer1.0-libav.";

const char* typeName(Kind kind) {
    switch (kind) {
    case Kind::Mpeg:
        return "an MP3";
    case Kind::WindowsMedia:
        return "a WMA";
    case Kind::Wave:
        return "a WAV";
    case Kind::Sequencer:
        return "a MIDI";
    case Kind::Aac:
        return "an AAC";
    case Kind::General:
        break;
    }
    return "an audio";
}

} // namespace

QString errorText(int code) {
    switch (code) {
    case TMediaPlayer::errNone:
        return QStringLiteral("The command was carried out.");
    case TMediaPlayer::errNotOpen:
        return QStringLiteral("No track is open. Choose a file first.");
    case TMediaPlayer::errFileNotFound:
        return QStringLiteral(
            "This file can't be found. It may have been moved, renamed or deleted.");
    case TMediaPlayer::errNotRegularFile:
        return QStringLiteral("This is not a file that Lumvera MP3 can play: it is a folder, a "
                              "pipe or a device.");
    case TMediaPlayer::errAccessDenied:
        return QStringLiteral("You don't have permission to read this file.");
    case TMediaPlayer::errNoDeviceForType:
        return QStringLiteral("Lumvera MP3 can't play files of this type. It plays MP3, MP2, "
                              "WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A and AAC files.");
    case TMediaPlayer::errBadFormat:
        return QStringLiteral("This file is damaged or is not really an audio file.");
    case TMediaPlayer::errDecoderMissing:
        return QStringLiteral("A decoder that this file needs is not installed. ") +
               QLatin1String(kDecoderPackages);
    case TMediaPlayer::errNoSoundFont:
        return QStringLiteral("MIDI files need a General MIDI sound font, and none is installed. "
                              "Install the package timgm6mb-soundfont (or fluid-soundfont-gm).");
    case TMediaPlayer::errNoSoundOutput:
        return QStringLiteral("There is no sound output. Check that the sound server (PulseAudio "
                              "or PipeWire) is running and that speakers or headphones are "
                              "connected.");
    case TMediaPlayer::errNotReadyInTime:
        return QStringLiteral("This file did not become ready to play in time. It may be "
                              "damaged, or its drive may be slow or unavailable.");
    case TMediaPlayer::errNotPaused:
        return QStringLiteral("The track is not paused, so it can't be resumed.");
    case TMediaPlayer::errCommandFailed:
        return QStringLiteral("The track could not do that. Open the file again and retry.");
    case TMediaPlayer::errPlaybackFailed:
        return QStringLiteral("Playback stopped because the rest of this file could not be read. "
                              "The file may be damaged.");
    case TMediaPlayer::errMediaLayerMissing:
        return QStringLiteral("GStreamer, which Lumvera MP3 plays sound with, could not be "
                              "started. Install the package gstreamer1.0-plugins-base.");
    case TMediaPlayer::errTooLarge:
        return QStringLiteral("This file is too large to play: Lumvera MP3 plays WAV files of "
                              "up to 2 GB.");
    case TMediaPlayer::errSoundLost:
        return QStringLiteral("Sound was lost: the sound server stopped or the output went away. "
                              "Press Play again once sound is back.");
    default:
        return QStringLiteral("Unknown error code");
    }
}

OpenFailure failure(int code, QString message) {
    return {code, message.isEmpty() ? errorText(code) : message, {}, false};
}

OpenFailure unknownType(const std::string& path) {
    const std::string ext = extensionOf(path);
    if (ext.empty())
        return failure(TMediaPlayer::errNoDeviceForType,
                       QStringLiteral("Lumvera MP3 can't play files whose names have no ending "
                                      "such as .mp3 or .wav."));
    return failure(TMediaPlayer::errNoDeviceForType,
                   QStringLiteral("Lumvera MP3 can't play files ending in .%1. It plays MP3, "
                                  "MP2, WMA, WAV, MIDI, Ogg, Opus, FLAC, M4A and AAC files.")
                       .arg(QString::fromLocal8Bit(ext.data(), qsizetype(ext.size()))));
}

OpenFailure damaged(Kind kind) {
    return failure(TMediaPlayer::errBadFormat,
                   QStringLiteral("This file is damaged or is not really %1 file.")
                       .arg(QLatin1String(typeName(kind))));
}

OpenFailure missingElement(std::string_view element) {
    const QString name = QString::fromLatin1(element.data(), qsizetype(element.size()));
    return failure(TMediaPlayer::errDecoderMissing,
                   QStringLiteral("Lumvera MP3 needs the GStreamer element \"%1\" for this file, "
                                  "and it is not installed. Install the package %2.")
                       .arg(name, QLatin1String(packageOf(element))));
}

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
    return "gstreamer1.0-plugins-base";
}

} // namespace media
