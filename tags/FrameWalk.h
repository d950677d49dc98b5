#pragma once
// The walk over the frames of an ID3v2.2, 2.3 or 2.4 tag (section 3.3 "ID3v2 frame overview"
// of each version).
#include "TagFile.h"
#include "TagInfo.h"

#include <cstdint>

namespace ID3v2 {

// Walks the frames from directly behind the tag header up to tagSize, storing the text of
// every known frame in info; info.Version and info.Flags say how frames are laid out. Stops at
// the first byte that cannot begin a frame ID (padding, an ID3v2.3 extended header, garbage),
// at the end of the tag or of the file, and at any failure: a short read, a negative frame
// size. Texts stored before a stop stay.
//
// ID3v2.2: three-letter IDs, 24-bit sizes, no frame flags. ID3v2.3: as stored, frame flags
// not looked at. ID3v2.4: the extended header is passed over, sizes are synchsafe, and a
// frame's unsynchronisation is undone; compressed and encrypted frames are passed over.
//
// Per frame at most its header (with the few bytes ID3v2.4 may add to it) and 250 bytes of its
// data are read; the rest of a large frame is passed over by position. Nothing behind the tag
// is read unless a frame's declared size runs past it.
void ReadFrames(const TagFile& file, int32_t tagSize, TagInfo& info);

} // namespace ID3v2
