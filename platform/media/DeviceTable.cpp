#include "DeviceTable.h"

#include <algorithm>

namespace media {

const DeviceInfo& deviceInfo(Kind kind) {
    static const DeviceInfo devices[] = {
        // id3demux strips ID3v2/ID3v1 so that mpegaudioparse sees (and sizes) only the frames:
        // a big cover picture would otherwise skew the length of a CBR file by seconds.
        {Kind::Mpeg,
         "mpegaudio",
         {"id3demux", "mpegaudioparse", "mpg123audiodec", "audioconvert", "audioresample"}},
        {Kind::WindowsMedia,
         "windowsmedia",
         {"asfdemux", "avdec_wmav2", "audioconvert", "audioresample"}},
        {Kind::Wave, "waveaudio", {"wavparse", "audioconvert", "audioresample"}},
        {Kind::Sequencer, "sequencer", {"midiparse", "fluiddec", "audioconvert", "audioresample"}},
        // A raw ADTS stream has no container that says how long it is; the general decoder
        // plays it and the length comes from its frames.
        {Kind::Aac, "general", {"decodebin", "audioconvert", "audioresample"}},
        {Kind::General, "general", {"decodebin", "audioconvert", "audioresample"}},
    };
    for (const auto& d : devices)
        if (d.kind == kind)
            return d;
    return devices[std::size(devices) - 1];
}

std::string extensionOf(const std::string& path) {
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return path.substr(dot + 1);
}

std::optional<Kind> kindForPath(const std::string& path) {
    std::string ext = extensionOf(path);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c);
    });
    static const std::pair<const char*, Kind> table[] = {
        {"mp3", Kind::Mpeg},         {"mp2", Kind::Mpeg},         {"mpa", Kind::Mpeg},
        {"wma", Kind::WindowsMedia}, {"asf", Kind::WindowsMedia}, {"wav", Kind::Wave},
        {"mid", Kind::Sequencer},    {"midi", Kind::Sequencer},   {"rmi", Kind::Sequencer},
        {"ogg", Kind::General},      {"oga", Kind::General},      {"opus", Kind::General},
        {"flac", Kind::General},     {"m4a", Kind::General},      {"aac", Kind::Aac},
    };
    for (const auto& [e, k] : table)
        if (ext == e)
            return k;
    return std::nullopt;
}

} // namespace media
