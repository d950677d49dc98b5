#include "FrameWalk.h"

#include "TagFile.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace ID3v2 {

namespace {

// Frame header (section 3.3): ID (4 bytes), size (4 bytes, big-endian), flags (2 bytes).
// The size is plain 32-bit here, not the 7-bit form of the tag header, and is taken as signed.
int32_t FrameSize(const unsigned char* header) {
    const uint32_t raw = uint32_t{header[4]} << 24 | uint32_t{header[5]} << 16 |
                         uint32_t{header[6]} << 8 | uint32_t{header[7]};
    return static_cast<int32_t>(raw);
}

// Up to 10 + 250 consecutive bytes of the file, reused for every frame of a walk.
//
// A request for the bytes of a frame is served from what the window already holds where it
// can; otherwise the window moves to the frame's start, keeps the bytes it already has from
// there on, and reads ahead up to 260 bytes from the frame's start, never past the end of the
// tag. Small frames thus come many to one read. Every byte is read at most once and lies in
// the first 10 + 250 bytes of the frame whose request read it, so no frame costs more than
// that, the rest of a large frame is never read, and the audio behind the tag stays untouched
// (unless a frame's declared data run past the tag's end).
class FrameWindow {
public:
    FrameWindow(const TagFile& file, int64_t tagSize) : m_file(file), m_tagSize(tagSize) {}

    // The bytes [offset, offset + count) with count <= 260, or nullptr when the file ends
    // before them or a read fails. Offsets never go backwards during a walk.
    const unsigned char* Bytes(int64_t offset, size_t count) {
        const int64_t end = m_start + static_cast<int64_t>(m_length);
        if (offset >= m_start && offset + static_cast<int64_t>(count) <= end)
            return m_buffer.data() + (offset - m_start);

        size_t kept = 0;
        if (offset >= m_start && offset < end) {
            kept = static_cast<size_t>(end - offset);
            std::memmove(m_buffer.data(), m_buffer.data() + (offset - m_start), kept);
        }
        const auto ahead = static_cast<size_t>(
            std::clamp<int64_t>(m_tagSize - offset, kFrameHeaderSize, m_buffer.size()));
        const size_t wanted = std::max(count, ahead);
        m_start = offset;
        m_length = kept;
        const int64_t got = m_file.ReadAt(offset + static_cast<int64_t>(kept),
                                          m_buffer.data() + kept, wanted - kept);
        if (got < 0)
            return nullptr;
        m_length += static_cast<size_t>(got);
        return m_length >= count ? m_buffer.data() : nullptr;
    }

private:
    const TagFile& m_file;
    int64_t m_tagSize = 0;
    std::array<unsigned char, kFrameHeaderSize + kFrameTextSize> m_buffer{};
    int64_t m_start = 0;
    size_t m_length = 0;
};

} // namespace

void StoreFrame(std::string_view frameId, std::string_view text, TagInfo& info) {
    for (size_t i = 0; i < FrameIds.size(); ++i) {
        if (frameId == FrameIds[i])
            info.FrameText[i] = text;
    }
}

void ReadFrames(const TagFile& file, int32_t tagSize, TagInfo& info) {
    FrameWindow window(file, tagSize);
    std::string text(kFrameTextSize, '\0');
    int64_t position = kTagHeaderSize; // an extended header is not skipped: it stops the walk

    // Positions are 64-bit: data start + a declared size up to 2^31 - 1 can pass 2 GiB. Such a
    // position always lies beyond the tag (which is shorter than 2^30), so the walk ends there.
    // There is no separate end-of-file check: a header read at or past the end gets nothing,
    // which ends the walk just as well, also when the file has shrunk since the header read.
    while (position < tagSize) {
        const unsigned char* header = window.Bytes(position, kFrameHeaderSize);
        if (header == nullptr)
            break;

        // Only the first ID byte is tested: frame IDs are made of A-Z and 0-9 and start with a
        // letter, while padding and an extended header start with 0x00.
        if (header[0] < 'A' || header[0] > 'Z')
            break;

        const int32_t size = FrameSize(header);
        if (size < 0)
            break;
        // A copy: the window may move its bytes when it fetches the frame's data.
        std::array<char, 4> idBytes{};
        std::copy_n(header, idBytes.size(), idBytes.begin());
        const std::string_view id(idBytes.data(), idBytes.size());
        const int64_t dataStart = position + kFrameHeaderSize;

        // The data of a frame the reader does not know are not even looked at. Were they
        // shorter than the part that would be read, the file ends before the frame does, and
        // the next header read ends the walk all the same.
        if (std::find(FrameIds.begin(), FrameIds.end(), id) != FrameIds.end()) {
            const size_t textLength = std::min<size_t>(static_cast<size_t>(size), kFrameTextSize);
            const unsigned char* frame = window.Bytes(position, kFrameHeaderSize + textLength);
            if (frame == nullptr)
                break;
            // The text is always 250 bytes: the data read, then zero bytes.
            std::fill(text.begin(), text.end(), '\0');
            std::copy_n(frame + kFrameHeaderSize, textLength, text.begin());
            StoreFrame(id, text, info);
        }

        // Pass over the whole declared size, also the part that was not read.
        position = dataStart + size;
    }
}

} // namespace ID3v2
