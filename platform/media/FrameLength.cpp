#include "FrameLength.h"

#include "AdtsFrames.h"
#include "ByteSource.h"
#include "MpegFrames.h"

#include <cstring>

namespace media {

namespace {

// Frames of a file up to this many bytes (a minute or so) are walked before the open returns:
// a few milliseconds, and the length is right from the start.
constexpr int64_t kWalkedAtOpen = 1024 * 1024;

} // namespace

FrameLengthPlan planFrameLength(Kind kind, std::shared_ptr<const UniqueFd> fd, int64_t fileSize,
                                int64_t audioStart) {
    FrameLengthPlan plan;
    FileBytes bytes(fd->get().fd, fileSize);
    int64_t end = fileSize;
    unsigned char tag[3];
    if (end - 128 >= audioStart && bytes.readExactly(end - 128, tag, 3) &&
        std::memcmp(tag, "TAG", 3) == 0)
        end -= 128; // ID3v1
    const int64_t start = audioStart;
    auto walk = [fd, fileSize, start, end, kind](const std::atomic<bool>& stop,
                                                 int64_t limit) -> std::optional<int64_t> {
        FileBytes bytes(fd->get().fd, fileSize);
        if (kind == Kind::Aac) {
            const auto r = scanAdtsLength(bytes, start, end, limit, stop);
            return r ? std::optional(r->ms) : std::nullopt;
        }
        return scanMpegLength(bytes, start, end, stop).ms;
    };
    const std::atomic<bool> never{false};
    if (end - start <= kWalkedAtOpen) {
        plan.exactMs = walk(never, kWalkedAtOpen);
        return plan;
    }
    if (kind == Kind::Aac) {
        plan.guessMs = walk(never, kWalkedAtOpen);
    } else if (const auto at = findMpegFrames(bytes, start, start + kWalkedAtOpen, end)) {
        // A stated length is the parser's to read; there is nothing to walk for.
        if (mpegFrameStatesLength(bytes, *at, end))
            return plan;
        plan.guessMs = sampleMpegLengthMs(bytes, *at, end, kWalkedAtOpen);
    }
    plan.walk = [walk](const std::atomic<bool>& stop) { return walk(stop, INT64_MAX); };
    return plan;
}

} // namespace media
