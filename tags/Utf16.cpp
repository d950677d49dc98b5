#include "Utf16.h"

namespace ID3v2 {

Utf16Text ReadUtf16(std::string_view bytes, TextEncoding encoding) {
    Utf16Text t;
    t.littleEndian = encoding != TextEncoding::Utf16BE;
    size_t i = 0;
    if (encoding == TextEncoding::Utf16 && bytes.size() >= 2) {
        const auto b0 = static_cast<unsigned char>(bytes[0]);
        const auto b1 = static_cast<unsigned char>(bytes[1]);
        if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) {
            t.mark = true;
            t.littleEndian = b0 == 0xFF;
            i = 2;
        }
    }
    t.units.reserve(bytes.size() / 2);
    for (; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        t.units.push_back(static_cast<char16_t>(t.littleEndian ? a | b << 8 : a << 8 | b));
    }
    return t;
}

std::string WriteUtf16(const Utf16Text& text) {
    std::string out;
    out.reserve(text.units.size() * 2 + 2);
    const auto put = [&](char16_t u) {
        const char lo = static_cast<char>(u & 0xFF);
        const char hi = static_cast<char>(u >> 8);
        out += text.littleEndian ? lo : hi;
        out += text.littleEndian ? hi : lo;
    };
    if (text.mark)
        put(0xFEFF);
    for (const char16_t u : text.units)
        put(u);
    return out;
}

} // namespace ID3v2
