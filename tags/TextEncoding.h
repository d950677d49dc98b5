#pragma once
// How the bytes of a field were stored: the encoding byte in front of an ID3v2 text
// (section 4 of ID3v2.4). ID3v1 fields and ID3v2.2/2.3 texts without a Unicode encoding are
// ISO-8859-1 by the standard, but many were written in a local single-byte or DOS/Windows code
// page; the decoder lets the user say which (TextDecoder.h).
#include <cstdint>

namespace ID3v2 {

enum class TextEncoding : uint8_t {
    Latin1 = 0,  // ISO-8859-1 as flagged; possibly a legacy code page in truth
    Utf16 = 1,   // UTF-16 with a byte-order mark (little-endian when the mark is missing)
    Utf16BE = 2, // UTF-16 big-endian without a mark (ID3v2.4)
    Utf8 = 3,    // UTF-8 (ID3v2.4)
};

} // namespace ID3v2
