#pragma once
// UTF-16 texts as code units with the byte order they are stored in (ID3v2 encodings 1 and 2).
#include "TextEncoding.h"

#include <string>
#include <string_view>

namespace ID3v2 {

struct Utf16Text {
    bool mark = false; // began with a byte-order mark
    bool littleEndian = true;
    std::u16string units;
};

// Encoding 1 takes its byte order from a leading mark (little-endian without one), encoding 2
// is big-endian. An odd last byte is half a code unit that the 250-byte window cut off: it is
// dropped.
Utf16Text ReadUtf16(std::string_view bytes, TextEncoding encoding);

// The bytes again: the mark when there was one, then every unit in the same byte order.
std::string WriteUtf16(const Utf16Text& text);

// The trim rule on whole code units, on the bytes themselves: the mark stays, units
// 0x0000..0x0020 go from the end (and from the start when there is no mark), an odd last byte
// goes. What is left is a part of bytes, every byte of the units that stay.
std::string_view TrimUtf16(std::string_view bytes, TextEncoding encoding);

} // namespace ID3v2
