#pragma once
// Which device plays a file, chosen by its name's extension, and the elements of each device.
#include <optional>
#include <string>
#include <vector>

namespace media {

enum class Kind { Mpeg, WindowsMedia, Wave, Sequencer, Aac, General };

struct DeviceInfo {
    Kind kind;
    const char* name;                  // as deviceName() reports it
    std::vector<const char*> elements; // between the source and the sink
};

const DeviceInfo& deviceInfo(Kind kind);

// Nothing for a name without an extension or with one no device plays.
std::optional<Kind> kindForPath(const std::string& path);

// The extension as the user sees it ("xyz" for "song.XYZ"); empty when there is none.
std::string extensionOf(const std::string& path);

} // namespace media
