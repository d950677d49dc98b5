/*
 * Reads, trims and rewrites ID3v2 UTF-16 texts without changing their byte order. Reading and
 * trimming both ask HasMark for the order first, so they agree on which two bytes form a unit. A
 * text that is read and written again gives the same bytes, except for an odd last byte.
 */
#include "Utf16.h"

namespace ID3v2 {

namespace {

bool HasMark(std::string_view bytes, TextEncoding encoding, bool& littleEndian) {
    // The order is set before the early returns, because callers use it even when there is no
    // mark.
    littleEndian = encoding != TextEncoding::Utf16BE;
    if (encoding != TextEncoding::Utf16 || bytes.size() < 2)
        return false;
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    const auto b1 = static_cast<unsigned char>(bytes[1]);
    if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) {
        littleEndian = b0 == 0xFF;
        return true;
    }
    return false;
}

} // namespace

std::string_view TrimUtf16(std::string_view bytes, TextEncoding encoding) {
    bool littleEndian = true;
    const bool mark = HasMark(bytes, encoding, littleEndian);
    const auto unit = [&](size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return littleEndian ? a | b << 8 : a << 8 | b;
    };
    size_t begin = mark ? 2 : 0;
    // Rounds down to whole units after the mark: 7 bytes with a mark give 2 + 5 / 2 * 2 = 6.
    size_t end = begin + (bytes.size() - begin) / 2 * 2;
    while (end > begin && unit(end - 2) <= 0x20)
        end -= 2;
    while (!mark && begin < end && unit(begin) <= 0x20)
        begin += 2;
    // Blanks right after the mark stay, since one view can't keep the mark and skip them.
    if (mark)
        return bytes.substr(0, end);
    return bytes.substr(begin, end - begin);
}

Utf16Text ReadUtf16(std::string_view bytes, TextEncoding encoding) {
    Utf16Text t;
    t.mark = HasMark(bytes, encoding, t.littleEndian);
    size_t i = t.mark ? 2 : 0;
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
