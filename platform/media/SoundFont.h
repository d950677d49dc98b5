#pragma once
// Finding the General MIDI sound font that the sequencer plays with.
#include <string>
#include <vector>

namespace media {

// The folders Debian's sound font packages install into.
std::vector<std::string> defaultSoundFontFolders();

// The system's chosen General MIDI font first, then the well-known ones, then any font (the
// first by name); empty when the folders hold none.
std::string findSoundFont(const std::vector<std::string>& folders);

} // namespace media
