#pragma once
// ID3 tags byte by byte for tests: ID3v2 headers and frames of each version, ID3v1 tags, and the
// text forms the frames hold. Plain C++, for GoogleTest and Qt Test programs alike.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace testsupport {

using Bytes = std::string;

inline Bytes Be32(uint32_t v) {
    return Bytes{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                 static_cast<char>(v)};
}

// A size in the 7-bit form of the tag header and of ID3v2.4 frames.
inline Bytes SyncSafe(uint32_t n) {
    return Bytes{static_cast<char>((n >> 21) & 0x7F), static_cast<char>((n >> 14) & 0x7F),
                 static_cast<char>((n >> 7) & 0x7F), static_cast<char>(n & 0x7F)};
}

// Text frame data in ISO-8859-1: the encoding byte 0x00, then the text.
inline Bytes Latin1(std::string_view text) {
    return Bytes(1, '\0') + Bytes(text);
}

// UTF-16 code units with a byte-order mark (FF FE little-endian, FE FF big-endian), or without
// one for the big-endian encoding 0x02 of ID3v2.4.
inline Bytes Utf16(std::u16string_view text, bool littleEndian, bool mark = true) {
    Bytes out;
    if (mark)
        out = littleEndian ? Bytes("\xFF\xFE") : Bytes("\xFE\xFF");
    for (const char16_t u : text) {
        const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
        out += littleEndian ? Bytes{lo, hi} : Bytes{hi, lo};
    }
    return out;
}

// A tag header: "ID3", major version, revision 0, flags, and four size bytes as given.
inline Bytes Header(Bytes sizeBytes, uint8_t major = 3, uint8_t flags = 0) {
    return Bytes("ID3") + static_cast<char>(major) + '\0' + static_cast<char>(flags) + sizeBytes;
}

// An ID3v2.3 frame: four-character ID, big-endian size (the data's length unless declared),
// two flag bytes, then the data.
inline Bytes Frame(std::string_view id, const Bytes& data, int64_t declaredSize = -1,
                   uint16_t flags = 0) {
    const auto size = static_cast<uint32_t>(declaredSize < 0 ? data.size() : declaredSize);
    return Bytes(id) + Be32(size) + static_cast<char>(flags >> 8) + static_cast<char>(flags) + data;
}

// An ID3v2.4 frame: the size synchsafe, the format flags (second flag byte) as given. Data that
// the flags announce (group byte, data length) belong into data.
inline Bytes Frame24(std::string_view id, const Bytes& data, uint8_t formatFlags = 0) {
    return Bytes(id) + SyncSafe(static_cast<uint32_t>(data.size())) + '\0' +
           static_cast<char>(formatFlags) + data;
}

// An ID3v2.2 frame: three-character ID, 24-bit big-endian size, no flags.
inline Bytes Frame22(std::string_view id, const Bytes& data) {
    const auto n = static_cast<uint32_t>(data.size());
    return Bytes(id) + static_cast<char>(n >> 16) + static_cast<char>(n >> 8) +
           static_cast<char>(n) + data;
}

// A complete ID3v2 tag around body (frames and padding), with the size field counting body.
inline Bytes Tag(const Bytes& body, uint8_t major = 3, uint8_t flags = 0) {
    return Header(SyncSafe(static_cast<uint32_t>(body.size())), major, flags) + body;
}

// An ID3v2.3 tag of these frames and 64 bytes of padding, as taggers leave room behind them.
inline Bytes Tag(std::initializer_list<Bytes> frames) {
    Bytes body;
    for (const Bytes& f : frames)
        body += f;
    return Tag(body + Bytes(64, '\0'));
}

// An ID3v1 tag, the 128 bytes at a file's end; a track number above 0 makes it ID3v1.1.
struct Id3v1 {
    std::string_view title, artist, album, year, comment;
    uint8_t track = 0;
    uint8_t genre = 255;

    Bytes bytes() const {
        const auto field = [](std::string_view s, size_t n) {
            Bytes b(s.substr(0, n));
            b.resize(n, '\0');
            return b;
        };
        Bytes out = "TAG" + field(title, 30) + field(artist, 30) + field(album, 30) +
                    field(year, 4) + field(comment, track > 0 ? 28 : 30);
        if (track > 0)
            out += Bytes(1, '\0') + static_cast<char>(track);
        return out + static_cast<char>(genre);
    }
};

} // namespace testsupport
