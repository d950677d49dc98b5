#pragma once
// The working record of one ReadTag call: the raw tag header and the raw text of each frame
// the reader knows. It lives only during that call.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ID3v2 {

// Sizes fixed by the ID3v2.3 layout and by how much of a frame the reader takes.
inline constexpr int64_t kTagHeaderSize = 10;   // section 3.1
inline constexpr int64_t kFrameHeaderSize = 10; // section 3.3
inline constexpr size_t kFrameTextSize = 250;   // bytes of a frame's data that are read

// The frames the reader knows, in the order their texts are numbered and the fields filled.
inline constexpr std::array<std::string_view, 12> FrameIds{
    "TIT2", // title
    "TPE1", // lead performer
    "TALB", // album title
    "TRCK", // track number / position in set
    "TYER", // year
    "TCON", // content type (genre)
    "COMM", // comments
    "TCOM", // composer
    "TENC", // encoded by
    "TCOP", // copyright message
    "TLAN", // language(s)
    "WXXX", // user defined URL link
};

struct TagInfo {
    // The 10-byte tag header in file order (section 3.1).
    std::array<char, 3> Identifier{}; // "ID3"
    uint8_t Version = 0;              // major version
    uint8_t Revision = 0;             // read, not used
    uint8_t Flags = 0;                // read, not used: unsynchronisation etc. not examined
    std::array<uint8_t, 4> Size{};    // nominally 7 bits per byte, most significant first

    // Length of the file at the header read. 64-bit, so files of 2 GiB and more keep their
    // true length: the size rule and the walk treat them like any other file.
    int64_t FileSize = 0;

    // FrameText[i] is the raw text (exactly 250 bytes, zero filled) of the last frame whose ID
    // is FrameIds[i]; empty when there was none.
    std::array<std::string, FrameIds.size()> FrameText;
};

} // namespace ID3v2
