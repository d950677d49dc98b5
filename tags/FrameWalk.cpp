#include "FrameWalk.h"

#include "TagFile.h"

#include <algorithm>
#include <array>

namespace ID3v2 {

namespace {

// Frame header (section 3.3): ID (4 bytes), size (4 bytes, big-endian), flags (2 bytes).
// The size is plain 32-bit here, not the 7-bit form of the tag header, and is taken as signed.
int32_t FrameSize(const unsigned char* header) {
    const uint32_t raw = uint32_t{header[4]} << 24 | uint32_t{header[5]} << 16 |
                         uint32_t{header[6]} << 8 | uint32_t{header[7]};
    return static_cast<int32_t>(raw);
}

} // namespace

void StoreFrame(std::string_view frameId, const std::string& text, TagInfo& info) {
    for (size_t i = 0; i < FrameIds.size(); ++i) {
        if (frameId == FrameIds[i])
            info.FrameText[i] = text;
    }
}

void ReadFrames(const std::string& path, int32_t tagSize, TagInfo& info) {
    TagFile file(path);
    if (!file.IsOpen())
        return;

    // One buffer for a frame header and the first 250 bytes of its data, reused for every
    // frame. Reading both in one go halves the reads; the header and as much data as could
    // belong to the frame come in one request, never reaching past the tag's end, so per frame
    // no more than 10 + 250 bytes are read, and the audio behind the tag stays untouched.
    std::array<unsigned char, kFrameHeaderSize + kFrameTextSize> buffer{};
    int64_t position = kTagHeaderSize; // an extended header is not skipped: it stops the walk

    // Positions are 64-bit: data start + a declared size up to 2^31 - 1 can pass 2 GiB. Such a
    // position always lies beyond the tag (which is shorter than 2^30), so the walk ends there.
    // There is no separate end-of-file check: a header read at or past the end gets nothing,
    // which ends the walk just as well, also when the file has shrunk since the header read.
    while (position < tagSize) {
        const auto wanted = static_cast<size_t>(
            std::clamp<int64_t>(tagSize - position, kFrameHeaderSize, buffer.size()));
        const int64_t got = file.ReadAt(position, buffer.data(), wanted);
        if (got < kFrameHeaderSize)
            break;

        // Only the first ID byte is tested: frame IDs are made of A-Z and 0-9 and start with a
        // letter, while padding and an extended header start with 0x00.
        if (buffer[0] < 'A' || buffer[0] > 'Z')
            break;

        const int32_t size = FrameSize(buffer.data());
        if (size < 0)
            break;
        const size_t textLength = std::min<size_t>(static_cast<size_t>(size), kFrameTextSize);
        const int64_t dataStart = position + kFrameHeaderSize;

        // Data that did not come with the header (the tag ended before the frame did) is
        // fetched now; a file that ends before them fails the frame.
        const auto have = static_cast<size_t>(got - kFrameHeaderSize);
        if (have < textLength) {
            const int64_t more =
                file.ReadAt(dataStart + static_cast<int64_t>(have),
                            buffer.data() + kFrameHeaderSize + have, textLength - have);
            if (more != static_cast<int64_t>(textLength - have))
                break;
        }

        // The text is always 250 bytes: the data read, then zero bytes.
        std::string text(kFrameTextSize, '\0');
        std::copy_n(buffer.data() + kFrameHeaderSize, textLength, text.begin());
        StoreFrame(std::string_view(reinterpret_cast<const char*>(buffer.data()), 4), text, info);

        // Pass over the whole declared size, also the part that was not read.
        position = dataStart + size;
    }
    file.Close();
}

} // namespace ID3v2
