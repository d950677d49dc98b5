#pragma once
// The tag header (ID3v2 standard, section 3.1) and the tag's length.
#include "TagFile.h"
#include "TagInfo.h"

#include <cstdint>

namespace ID3v2 {

// Reads the first ten bytes of the file and its length (as learned at the open) into info.
// True when ten bytes arrived; false when the file is shorter or the read failed.
bool ReadTagHeader(const TagFile& file, TagInfo& info);

// The whole tag's length, header included, from the four size bytes:
// s0*2^21 + s1*2^14 + s2*2^7 + s3 + 10. Each byte counts at its full value (bit 7 is not
// masked off), so the result stays below 2^30. 0 when that is more than info.FileSize.
int32_t ComputeTagSize(const TagInfo& info);

} // namespace ID3v2
