#pragma once
// MPEG audio frame headers and the file's length from its frames, read from bytes.
#include <atomic>
#include <cstdint>
#include <optional>

#include "ByteSource.h"

namespace media {

struct MpegFrame {
    int version = 0; // 0 = 2.5, 2 = 2, 3 = 1
    int layer = 0;   // 1 = III, 2 = II, 3 = I
    int64_t bytes = 0;
    int samples = 0;
    int rate = 0;
    int bitrate = 0;  // bits a second
    int sideInfo = 0; // bytes of side information behind the header (layer III)
};

// The frame whose four header bytes are h, or nothing when they are no frame header.
std::optional<MpegFrame> parseMpegHeader(const uint8_t* h);

// The first frame at or after from (and before limit) that three more frames of the same kind
// follow right behind (or the file's end): stray bytes and other formats' data can look like
// one or two headers. Nothing when there is none.
std::optional<int64_t> findMpegFrames(const ByteSource& bytes, int64_t from, int64_t limit,
                                      int64_t end);

struct MpegLength {
    bool fromHeader = false; // a Xing/Info/VBRI frame states the length: GStreamer reads it
    std::optional<int64_t> ms;
};

// Walks every frame header from start to end (ID3v1 excluded by the caller) and adds up their
// samples. Returns fromHeader for a file whose first frame is a Xing/Info/VBRI frame, nothing
// for a file without frames or when stop became true.
MpegLength scanMpegLength(const ByteSource& bytes, int64_t start, int64_t end,
                          const std::atomic<bool>& stop);

// Whether the frame at pos is a Xing/Info/VBRI frame, which states the length.
bool mpegFrameStatesLength(const ByteSource& bytes, int64_t pos, int64_t end);

// The best guess of the length before the walk has ended: the first head bytes frame by frame,
// the rest by the milliseconds a byte holds at places evenly spread over it (window bytes
// each), so a file whose bit rate changes part-way (quiet, then loud) comes out close. Nothing
// where no frames were found.
std::optional<int64_t> sampleMpegLengthMs(const ByteSource& bytes, int64_t start, int64_t end,
                                          int64_t head, int places = 64, int64_t window = 3 * 1024);

} // namespace media
