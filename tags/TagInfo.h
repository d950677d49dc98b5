#pragma once
// The working record of one ReadTag call: the raw tag header and the raw text of each frame
// the reader knows. It lives only during that call.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ID3v2 {

// Sizes fixed by the ID3v2 layout and by how much of a frame the reader takes.
inline constexpr int64_t kTagHeaderSize = 10;   // section 3.1
inline constexpr int64_t kFrameHeaderSize = 10; // section 3.3 (ID3v2.2: 6)
inline constexpr size_t kFrameTextSize = 250;   // bytes of a frame's data that are read
// ID3v2.4 frames may carry a group byte, an encryption byte and a 4-byte data length in front
// of their data; they are read with the header and never count against the 250 bytes.
inline constexpr size_t kMaxFrameExtras = 6;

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

// The same frames under their three-letter IDs of ID3v2.2, in the same order.
inline constexpr std::array<std::string_view, 12> FrameIds22{
    "TT2", "TP1", "TAL", "TRK", "TYE", "TCO", "COM", "TCM", "TEN", "TCR", "TLA", "WXX",
};

// ID3v2.4 has no TYER: the recording time TDRC ("2001-05-30T14:00") carries the year, and
// where a tagger wrote none, the release time TDRL or the original release time TDOR does (in
// that order). Their texts are kept in the slots behind the twelve.
inline constexpr std::array<std::string_view, 3> kTimeIds{"TDRC", "TDRL", "TDOR"};
inline constexpr size_t kRecordingTime = FrameIds.size();

struct TagInfo {
    // The 10-byte tag header in file order (section 3.1).
    std::array<char, 3> Identifier{}; // "ID3"
    uint8_t Version = 0;              // major version
    uint8_t Revision = 0;             // read, not used
    uint8_t Flags = 0;                // ID3v2.4: unsynchronisation, extended header, footer
    std::array<uint8_t, 4> Size{};    // nominally 7 bits per byte, most significant first

    // Length of the file at the header read. 64-bit, so files of 2 GiB and more keep their
    // true length: the size rule and the walk treat them like any other file.
    int64_t FileSize = 0;

    // FrameText[i] is the raw text (exactly 250 bytes, zero filled) of the last frame whose ID
    // is FrameIds[i] (or one of kTimeIds, behind them); empty when there was none. FrameLength[i]
    // says how many of those bytes came from the frame: the fill must not complete a UTF-16 code
    // unit that the 250-byte window cut in half.
    std::array<std::string, FrameIds.size() + kTimeIds.size()> FrameText;
    std::array<size_t, FrameIds.size() + kTimeIds.size()> FrameLength{};
};

} // namespace ID3v2
