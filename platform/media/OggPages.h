#pragma once
// A look at an Ogg file's page headers. A chained Ogg (files joined end to end, as recordings of
// internet radio are) holds a stream that begins after another has ended; GStreamer's Ogg
// demuxer stops at the end of the first of them after a flushing seek, so such a file is
// started again from a new pipeline instead.
#include <cstdint>

#include "ByteSource.h"

namespace media {

// Whether a stream begins after one has ended, within the first pages from offset on. A file
// that is not Ogg there, or whose pages break off, is not chained; a longer file than the walk
// covers is treated as chained (what it holds further on is unknown, and a new pipeline plays
// any file right).
bool isChainedOgg(const ByteSource& bytes, int64_t offset);

// How many pages the walk reads at most.
inline constexpr int kOggPagesWalked = 4096;

} // namespace media
