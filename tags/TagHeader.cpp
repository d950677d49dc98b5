#include "TagHeader.h"

#include <array>
#include <cstring>

namespace ID3v2 {

namespace {

// Header byte 5, ID3v2.4 (section 3.1 of that version): a footer, a copy of the header with
// "3DI" for "ID3", follows the padding.
constexpr uint8_t kFooterFlag = 0x10;

int64_t LengthFromSize(const uint8_t* s, uint8_t version, uint8_t flags) {
    int64_t n = int64_t{s[0]} * (1 << 21) + int64_t{s[1]} * (1 << 14) + int64_t{s[2]} * (1 << 7) +
                int64_t{s[3]} + kTagHeaderSize;
    // Earlier versions have no footer; there the bit means nothing.
    if (version == 4 && (flags & kFooterFlag) != 0)
        n += kTagHeaderSize;
    return n;
}

} // namespace

int64_t TagLength(std::span<const unsigned char, 10> header) {
    if (std::memcmp(header.data(), "ID3", 3) != 0)
        return 0;
    return LengthFromSize(header.data() + 6, header[3], header[5]);
}

bool ReadTagHeader(const TagFile& file, TagInfo& info) {
    std::array<unsigned char, kTagHeaderSize> header{};
    const int64_t got = file.ReadAt(0, header.data(), header.size());
    if (got < 0)
        return false;
    // Whatever arrived goes into the record in file order, even from a short file.
    std::memcpy(info.Identifier.data(), header.data(), 3);
    info.Version = header[3];
    info.Revision = header[4];
    info.Flags = header[5];
    std::memcpy(info.Size.data(), header.data() + 6, 4);
    info.FileSize = file.Length();
    return got == kTagHeaderSize;
}

int32_t ComputeTagSize(const TagInfo& info) {
    const int64_t n = LengthFromSize(info.Size.data(), info.Version, info.Flags);
    // A tag exactly as long as the file is fine; one that claims more is not believed.
    if (n > info.FileSize)
        return 0;
    return static_cast<int32_t>(n);
}

} // namespace ID3v2
