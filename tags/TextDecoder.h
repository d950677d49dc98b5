#pragma once
// The one decoder from a tag field's bytes to UTF-8 text for the screen.
//
//     std::string text = ID3v2::ToUtf8(tag.Title, tag.Encodings.Title, codePage);
//     label->setText(QString::fromStdString(text));
//
// codePage is the user's setting for single-byte texts: many libraries hold tags written in
// a Windows or DOS code page but flagged ISO-8859-1. CodePages() lists the choices with the
// names to show ("Western (ISO-8859-1)" first) and a key to keep in the settings;
// DefaultCodePage(locale) is the choice before the user made one.
//
// What comes out:
// - the text up to its first zero character (ID3v2.3 texts may hold more behind it);
// - UTF-16: by its byte-order mark (little-endian without one), UTF-16BE, UTF-8: as stored;
// - flagged ISO-8859-1: valid UTF-8 with a multi-byte sequence stays UTF-8 (some writers put
//   UTF-8 into such frames); anything else is taken in the chosen code page;
// - a byte or code unit that means nothing in its encoding becomes U+FFFD; a character cut in
//   half at the end of the text (by the 250-byte window) is left out.
// Conversions from code pages go through iconv; it needs nothing but the C library's
// converters. Plain C++, thread-safe, no state between calls.
#include "TextEncoding.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ID3v2 {

enum class CodePage : uint8_t {
    Latin1,   // ISO-8859-1
    Cp1251,   // Windows Cyrillic
    Cp1250,   // Windows Central European
    Cp1253,   // Windows Greek
    Cp1257,   // Windows Baltic
    ShiftJis, // Japanese, as Windows writes it (code page 932)
    Gbk,      // Simplified Chinese (code page 936)
};

struct CodePageEntry {
    CodePage page;
    std::string_view key;         // to keep in settings, e.g. "windows-1251"
    std::string_view displayName; // e.g. "Cyrillic (Windows-1251)"
};

// Every code page the decoder offers, "Western (ISO-8859-1)" first.
std::span<const CodePageEntry> CodePages();

// The entry of page, and the page of a kept key (nothing for a key no entry has).
const CodePageEntry& CodePageInfo(CodePage page);
std::optional<CodePage> CodePageFromKey(std::string_view key);

// The code page single-byte tags of the user's language are most likely in, from a locale
// name such as "ru_RU.UTF-8", "pl-PL" or "zh_CN": ru, uk, be, bg -> windows-1251; pl, cs, sk,
// hu, sl, hr, ro -> windows-1250; el -> windows-1253; ja -> Shift-JIS; zh_CN -> GBK;
// anything else ISO-8859-1.
CodePage DefaultCodePage(std::string_view localeName);

// The field's bytes as UTF-8 text (see above).
std::string ToUtf8(std::string_view bytes, TextEncoding encoding, CodePage legacy);

} // namespace ID3v2
