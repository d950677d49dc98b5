#pragma once
// The tag header (ID3v2 standard, section 3.1) and the tag's length.
#include "TagFile.h"
#include "TagInfo.h"

#include <cstdint>
#include <span>

namespace ID3v2 {

// The size rule, for anyone who needs to know where the audio behind an ID3v2 tag begins:
// given the first ten bytes of a file, the length of the tag at its start with its 10-byte
// header (and the 10-byte footer an ID3v2.4 tag may end with), or 0 when the bytes are no
// ID3v2 header. Length = s0*2^21 + s1*2^14 + s2*2^7 + s3 + 10 from the four size bytes; each
// byte counts at its full value (bit 7 is not masked off), so the result stays below 2^30.
// The file's length is not looked at: a tag that claims more than the file is the caller's
// business.
int64_t TagLength(std::span<const unsigned char, 10> header);

// Reads the first ten bytes of the file and its length (as learned at the open) into info.
// True when ten bytes arrived; false when the file is shorter or the read failed.
bool ReadTagHeader(const TagFile& file, TagInfo& info);

// TagLength for the header in info, or 0 when that is more than info.FileSize.
int32_t ComputeTagSize(const TagInfo& info);

} // namespace ID3v2
