#pragma once
// The device a file's name asks for, by its extension. Which elements then play it is decided
// from the name and the file's bytes together (ElementChain.h).
#include <optional>
#include <string>

namespace media {

enum class Kind { Mpeg, WindowsMedia, Wave, Sequencer, Aac, General };

// Nothing for a name without an extension or with one no device plays.
std::optional<Kind> kindForPath(const std::string& path);

// The extension as the user sees it ("xyz" for "song.XYZ"); empty when there is none.
std::string extensionOf(const std::string& path);

} // namespace media
