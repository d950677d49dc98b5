/*
 * Takes the text behind the last dot of a file's name and looks up a lower-cased copy in a fixed
 * table of devices.
 */
#include "DeviceTable.h"

#include <algorithm>

namespace media {

std::string extensionOf(const std::string& path) {
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    // A dot before the last slash belongs to a directory: "/music.d/song" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return path.substr(dot + 1);
}

std::optional<Kind> kindForPath(const std::string& path) {
    std::string ext = extensionOf(path);
    // Changes only A to Z, whatever the locale, so "MP3" finds "mp3". extensionOf itself keeps the
    // case as written.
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
