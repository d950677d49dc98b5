#include "FrameWalk.h"

#include "TagFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace ID3v2 {

namespace {

// Tag header flags (byte 5). Unsynchronisation and the extended header are only acted on in
// ID3v2.4 tags: ID3v2.3 tags are read as stored. ID3v2.2's bit 6 means a compressed tag.
constexpr uint8_t kTagUnsynchronised = 0x80;
constexpr uint8_t kTagExtendedHeader = 0x40;
constexpr uint8_t kTag22Compressed = 0x40;
constexpr uint8_t kTagFooter = 0x10;

// ID3v2.4 frame format flags (second flag byte, section 4.1.2 of that version).
constexpr uint8_t kFrameGrouped = 0x40;
constexpr uint8_t kFrameCompressed = 0x08;
constexpr uint8_t kFrameEncrypted = 0x04;
constexpr uint8_t kFrameUnsynchronised = 0x02;
constexpr uint8_t kFrameDataLength = 0x01;

constexpr uint32_t BigEndian(const unsigned char* b, int count) {
    uint32_t v = 0;
    for (int i = 0; i < count; ++i)
        v = v << 8 | b[i];
    return v;
}

uint32_t SyncSafe(const unsigned char* b) {
    return uint32_t{b[0]} << 21 | uint32_t{b[1]} << 14 | uint32_t{b[2]} << 7 | uint32_t{b[3]};
}

// Frame IDs as numbers, for comparing them fast: this runs for every frame of every file of a
// folder.
constexpr uint32_t Code(std::string_view id) {
    uint32_t v = 0;
    for (const char c : id)
        v = v << 8 | static_cast<unsigned char>(c);
    return v;
}

template <size_t N>
constexpr std::array<uint32_t, N> Codes(const std::array<std::string_view, N>& ids) {
    std::array<uint32_t, N> codes{};
    for (size_t i = 0; i < N; ++i)
        codes[i] = Code(ids[i]);
    return codes;
}

constexpr auto kCodes = Codes(FrameIds);
constexpr auto kCodes22 = Codes(FrameIds22);
constexpr auto kTimeCodes = Codes(kTimeIds);

// How the frames of one version are laid out.
struct Layout {
    int64_t headerSize = kFrameHeaderSize;
    size_t idSize = 4;
    uint8_t version = 3;

    // The frame's declared data size, negative when it cannot be one.
    int64_t Size(const unsigned char* header) const {
        if (version == 2)
            return BigEndian(header + 3, 3);
        if (version == 4) {
            // Some writers put plain sizes into ID3v2.4 frames; a byte with its top bit set
            // cannot be synchsafe, so such a size is taken as the plain number it must be.
            const bool plain = ((header[4] | header[5] | header[6] | header[7]) & 0x80) != 0;
            if (!plain)
                return SyncSafe(header + 4);
        }
        // ID3v2.3 sizes are signed 32-bit numbers.
        return static_cast<int32_t>(BigEndian(header + 4, 4));
    }

    // The slot of FrameText a frame of this ID feeds, if any.
    std::optional<size_t> Slot(const unsigned char* id) const {
        const uint32_t code = BigEndian(id, static_cast<int>(idSize));
        const auto& codes = version == 2 ? kCodes22 : kCodes;
        for (size_t i = 0; i < codes.size(); ++i) {
            if (codes[i] == code)
                return i;
        }
        for (size_t i = 0; version == 4 && i < kTimeCodes.size(); ++i) {
            if (kTimeCodes[i] == code)
                return kRecordingTime + i;
        }
        return std::nullopt;
    }
};

// Up to one frame header, its extras and 250 bytes of data, consecutive bytes of the file,
// reused for every frame of a walk.
//
// A request for the bytes of a frame is served from what the window already holds where it
// can; otherwise the window moves to the frame's start, keeps the bytes it already has from
// there on, and reads ahead up to its size from the frame's start, never past the end of the
// tag. Small frames thus come many to one read. Every byte is read at most once and lies in
// the first bytes of the frame whose request read it, so no frame costs more than that, the
// rest of a large frame is never read, and the audio behind the tag stays untouched (unless a
// frame's declared data run past the tag's end).
class FrameWindow {
public:
    static constexpr size_t kSize = kFrameHeaderSize + kMaxFrameExtras + kFrameTextSize;

    FrameWindow(const TagFile& file, int64_t tagSize) : m_file(file), m_tagSize(tagSize) {}

    // The bytes [offset, offset + count) with count <= kSize, or nullptr when the file ends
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
            std::clamp<int64_t>(m_tagSize - offset, static_cast<int64_t>(count), m_buffer.size()));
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
    std::array<unsigned char, kSize> m_buffer{};
    int64_t m_start = 0;
    size_t m_length = 0;
};

// Undoes unsynchronisation (section 6 of ID3v2.4): every 0xFF 0x00 was 0xFF. Returns the
// length of the text left at the front of text.
size_t Resynchronise(unsigned char* text, size_t length) {
    size_t out = 0;
    for (size_t i = 0; i < length; ++i) {
        text[out++] = text[i];
        if (text[i] == 0xFF && i + 1 < length && text[i + 1] == 0x00)
            ++i;
    }
    return out;
}

// Frame IDs are four of A-Z and 0-9, the first a letter (section 4 of ID3v2.4).
bool IsFrameId(const unsigned char* b) {
    const auto letterOrDigit = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    return b[0] >= 'A' && b[0] <= 'Z' && letterOrDigit(b[1]) && letterOrDigit(b[2]) &&
           letterOrDigit(b[3]);
}

// Where the first frame of the tag begins, or nothing when the tag holds no frames to read.
std::optional<int64_t> FirstFrame(FrameWindow& window, const TagInfo& info, int64_t end) {
    if (info.Version == 2 && (info.Flags & kTag22Compressed) != 0)
        return std::nullopt; // the version never said how; its frames cannot be read
    // ID3v2.3: an extended header is not skipped; it stops the walk at its first byte.
    if (info.Version != 4 || (info.Flags & kTagExtendedHeader) == 0)
        return kTagHeaderSize;
    // ID3v2.4: its synchsafe size counts the whole extended header.
    const unsigned char* size = window.Bytes(kTagHeaderSize, 4);
    if (size == nullptr)
        return std::nullopt;
    // Some taggers set the flag and write no extended header: the frames begin right behind
    // the tag header. A real extended header is a few bytes long, so its size never reads as
    // a frame ID (that would be over 136 MB).
    if (IsFrameId(size))
        return kTagHeaderSize;
    const int64_t first = kTagHeaderSize + SyncSafe(size);
    if (first < kTagHeaderSize + 6 || first > end)
        return std::nullopt;
    return first;
}

} // namespace

void ReadFrames(const TagFile& file, int32_t tagSize, TagInfo& info) {
    Layout layout;
    layout.version = info.Version;
    if (info.Version == 2) {
        layout.headerSize = 6;
        layout.idSize = 3;
    }
    // The footer of an ID3v2.4 tag is no frame.
    const int64_t end =
        tagSize - (info.Version == 4 && (info.Flags & kTagFooter) != 0 ? kTagHeaderSize : 0);
    const bool tagUnsynchronised = info.Version == 4 && (info.Flags & kTagUnsynchronised) != 0;

    FrameWindow window(file, end);
    const auto first = FirstFrame(window, info, end);
    if (!first)
        return;
    std::array<unsigned char, kFrameTextSize> data{};

    // Positions are 64-bit: data start + a declared size up to 2^31 - 1 can pass 2 GiB. Such a
    // position always lies beyond the tag (which is shorter than 2^30), so the walk ends there.
    // There is no separate end-of-file check: a header read at or past the end gets nothing,
    // which ends the walk just as well, also when the file has shrunk since the header read.
    int64_t position = *first;
    while (position < end) {
        const auto headerSize = static_cast<size_t>(layout.headerSize);
        const unsigned char* header = window.Bytes(position, headerSize);
        if (header == nullptr)
            break;

        // Only the first ID byte is tested: frame IDs are made of A-Z and 0-9 and start with a
        // letter, while padding and an ID3v2.3 extended header start with 0x00.
        if (header[0] < 'A' || header[0] > 'Z')
            break;

        const int64_t size = layout.Size(header);
        if (size < 0)
            break;
        const uint8_t format = layout.version == 4 ? header[9] : 0;
        const int64_t dataStart = position + layout.headerSize;

        // The data of a frame the reader does not know are not even looked at. Were they
        // shorter than the part that would be read, the file ends before the frame does, and
        // the next header read ends the walk all the same.
        // Looked at before the window may move its bytes to fetch the frame's data.
        const auto slot = layout.Slot(header);
        const size_t extras = ((format & kFrameGrouped) != 0 ? 1 : 0) +
                              ((format & kFrameEncrypted) != 0 ? 1 : 0) +
                              ((format & kFrameDataLength) != 0 ? 4 : 0);
        const bool readable = (format & (kFrameCompressed | kFrameEncrypted)) == 0 &&
                              static_cast<int64_t>(extras) <= size;
        if (slot && readable) {
            const size_t length =
                std::min<size_t>(static_cast<size_t>(size) - extras, kFrameTextSize);
            const unsigned char* frame = window.Bytes(position, headerSize + extras + length);
            if (frame == nullptr)
                break;
            std::copy_n(frame + headerSize + extras, length, data.begin());
            size_t kept = length;
            if (tagUnsynchronised || (format & kFrameUnsynchronised) != 0)
                kept = Resynchronise(data.data(), length);
            // The text is always 250 bytes: the data read, then zero bytes.
            std::string& text = info.FrameText[*slot];
            text.assign(kFrameTextSize, '\0');
            std::copy_n(data.begin(), kept, text.begin());
            info.FrameLength[*slot] = kept;
        }

        // Pass over the whole declared size, also the part that was not read.
        position = dataStart + size;
    }
}

} // namespace ID3v2
