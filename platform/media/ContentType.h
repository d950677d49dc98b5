#pragma once
// What GStreamer's own type finders make of a file's first bytes, for files the general
// decoder would get: only contents that may hold sound go to a pipeline at all.
#include "ByteSource.h"

namespace media {

// True when the bytes from start on look like audio, or a container that may carry it.
bool looksLikeAudio(const ByteSource& bytes, int64_t start);

} // namespace media
