#pragma once
// The length of an MPEG or raw AAC stream from its own frames, where GStreamer only guesses
// it: walked at once for a short file, and for a long one guessed (MPEG: from frames spread
// over the file; AAC: from the first frames) and walked by a LengthScan.
#include <cstdint>
#include <optional>

#include "DeviceTable.h"
#include "GstHandles.h"
#include "LengthScan.h"

namespace media {

struct FrameLengthPlan {
    std::optional<int64_t> exactMs; // walked already
    std::optional<int64_t> guessMs; // from the first frames, until the walk has ended
    LengthScan::Job walk;           // the whole walk, when it is still to do
};

// kind is Kind::Mpeg or Kind::Aac; audioStart lies behind an ID3v2 tag.
FrameLengthPlan planFrameLength(Kind kind, std::shared_ptr<const UniqueFd> fd, int64_t fileSize,
                                int64_t audioStart);

} // namespace media
