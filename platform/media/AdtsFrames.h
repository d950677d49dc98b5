#pragma once
// Raw AAC in ADTS frames: each frame header says how long the frame is, so the frames give the
// stream's length.
#include <atomic>
#include <cstdint>
#include <optional>

#include "ByteSource.h"

namespace media {

struct AdtsFrame {
    int64_t bytes = 0;
    int samples = 0;
    int rate = 0;
};

// The frame whose seven header bytes are h, or nothing.
std::optional<AdtsFrame> parseAdtsHeader(const uint8_t* h);

struct AdtsLength {
    int64_t ms = 0;
    int64_t walkedBytes = 0; // where the walk stopped (the end, or the first broken frame)
};

// Adds up the frames from start until end, or until limit bytes have been walked (then the
// rest is estimated from the frames so far). Nothing without frames or when stop became true.
std::optional<AdtsLength> scanAdtsLength(const ByteSource& bytes, int64_t start, int64_t end,
                                         int64_t limit, const std::atomic<bool>& stop);

} // namespace media
