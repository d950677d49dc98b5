/*
 * Decodes a tag field by its first bytes: a byte-order mark leads to fromUtf16, other text is
 * tried as UTF-8 and falls back to Latin-1, which accepts every byte.
 */
#include "TagText.h"

#include <QStringDecoder>
#include <algorithm>

namespace playback {
namespace {

QString fromUtf16(std::string_view bytes, bool littleEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    for (size_t i = 0; i < bytes.size(); i += 2) {
        // lo and hi are the first and second byte in the field, whatever the byte order: 00 41 in
        // big-endian gives 0x0041. The unsigned casts keep bytes from 0x80 up from becoming
        // negative and filling the upper bits.
        const auto lo = static_cast<unsigned char>(bytes[i]);
        const auto hi = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        const char16_t unit = littleEndian ? char16_t(lo | hi << 8) : char16_t(lo << 8 | hi);
        if (unit == 0)
            break;
        units.push_back(unit);
    }
    return QString::fromStdU16String(units);
}

} // namespace

QString labelText(const std::string& field) {
    const std::string_view bytes(field);
    if (bytes.size() >= 2) {
        const auto b0 = static_cast<unsigned char>(bytes[0]);
        const auto b1 = static_cast<unsigned char>(bytes[1]);
        if (b0 == 0xFF && b1 == 0xFE)
            return fromUtf16(bytes.substr(2), true);
        if (b0 == 0xFE && b1 == 0xFF)
            return fromUtf16(bytes.substr(2), false);
    }
    // Without a zero byte find returns npos, and substr then keeps the whole field.
    const std::string_view text = bytes.substr(0, bytes.find('\0'));
    const bool multiByte =
        std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
    if (multiByte) {
        // Stateless makes a sequence cut off at the end count as an error. C3 A9 decodes to "é"; a
        // lone E9 fails and becomes "é" as Latin-1.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(QByteArrayView(text.data(), qsizetype(text.size())));
        if (!utf8.hasError())
            return decoded;
    }
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace playback
