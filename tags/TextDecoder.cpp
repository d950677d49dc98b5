#include "TextDecoder.h"

#include "Utf16.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>
#include <memory>

namespace ID3v2 {

namespace {

struct CodePageConverter {
    CodePageEntry entry;
    const char* iconvName;
};

constexpr std::array<CodePageConverter, 7> kCodePages{{
    {{CodePage::Latin1, "ISO-8859-1", "Western (ISO-8859-1)"}, "ISO-8859-1"},
    {{CodePage::Cp1251, "windows-1251", "Cyrillic (Windows-1251)"}, "CP1251"},
    {{CodePage::Cp1250, "windows-1250", "Central European (Windows-1250)"}, "CP1250"},
    {{CodePage::Cp1253, "windows-1253", "Greek (Windows-1253)"}, "CP1253"},
    {{CodePage::Cp1257, "windows-1257", "Baltic (Windows-1257)"}, "CP1257"},
    // Code page 932 rather than the strict standard: it keeps 0x5C a backslash and knows the
    // characters Windows added, which is how such tags were written.
    {{CodePage::ShiftJis, "Shift_JIS", "Japanese (Shift-JIS)"}, "CP932"},
    {{CodePage::Gbk, "GBK", "Chinese Simplified (GBK)"}, "GBK"},
}};

constexpr std::array<CodePageEntry, kCodePages.size()> kEntries = [] {
    std::array<CodePageEntry, kCodePages.size()> entries{};
    for (size_t i = 0; i < kCodePages.size(); ++i)
        entries[i] = kCodePages[i].entry;
    return entries;
}();

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The length of the UTF-8 sequence at the front of s: 0 when it is no valid one (overlong
// forms, surrogates and values past U+10FFFF included), -1 when s ends inside a sequence that
// was valid so far.
int Utf8Sequence(std::string_view s) {
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        low = b0 == 0xE0 ? 0xA0 : 0x80;
        high = b0 == 0xED ? 0x9F : 0xBF;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        low = b0 == 0xF0 ? 0x90 : 0x80;
        high = b0 == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if (static_cast<size_t>(i) >= s.size())
            return -1;
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

// UTF-8 as stored: invalid bytes become U+FFFD, a cut-off last character is left out.
std::string FromUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    while (!s.empty()) {
        const int n = Utf8Sequence(s);
        if (n < 0)
            break;
        if (n == 0) {
            out += kReplacement;
            s.remove_prefix(1);
            continue;
        }
        out.append(s.substr(0, static_cast<size_t>(n)));
        s.remove_prefix(static_cast<size_t>(n));
    }
    return out;
}

// Valid UTF-8 (but for a character cut off at the end) with at least one multi-byte sequence.
bool LooksLikeUtf8(std::string_view s) {
    bool multiByte = false;
    while (!s.empty()) {
        const int n = Utf8Sequence(s);
        if (n == 0)
            return false;
        if (n < 0)
            return multiByte;
        multiByte = multiByte || n > 1;
        s.remove_prefix(static_cast<size_t>(n));
    }
    return multiByte;
}

std::string FromUtf16(std::string_view bytes, TextEncoding encoding) {
    const Utf16Text text = ReadUtf16(bytes, encoding);
    const std::u16string_view units(text.units.data(),
                                    std::min(text.units.size(), text.units.find(u'\0')));
    std::string out;
    out.reserve(units.size() * 3);
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (u < 0xD800 || u > 0xDFFF) {
            AppendUtf8(out, u);
        } else if (u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                   units[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t{u} - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (u <= 0xDBFF && i + 1 == units.size()) {
            break; // the pair's second half was cut off
        } else {
            out += kReplacement;
        }
    }
    return out;
}

std::string FromLatin1(std::string_view s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (const char c : s)
        AppendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

struct IconvCloser {
    void operator()(void* cd) const { ::iconv_close(static_cast<iconv_t>(cd)); }
};

std::string FromCodePage(std::string_view s, CodePage page) {
    const char* name = kCodePages[static_cast<size_t>(page)].iconvName;
    const iconv_t opened = ::iconv_open("UTF-8", name);
    // Without the C library's converters the text is at least shown as ISO-8859-1.
    if (opened == reinterpret_cast<iconv_t>(-1))
        return FromLatin1(s);
    const std::unique_ptr<void, IconvCloser> cd(opened);

    // Four bytes of UTF-8 per input byte is more than any of these code pages needs.
    std::string out(s.size() * 4, '\0');
    char* in = const_cast<char*>(s.data());
    size_t inLeft = s.size();
    char* next = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        if (::iconv(static_cast<iconv_t>(cd.get()), &in, &inLeft, &next, &outLeft) !=
            static_cast<size_t>(-1))
            break;
        if (errno != EILSEQ || outLeft < kReplacement.size())
            break; // EINVAL: a character cut off at the end; E2BIG cannot happen
        // A byte that begins no character of the code page.
        std::copy(kReplacement.begin(), kReplacement.end(), next);
        next += kReplacement.size();
        outLeft -= kReplacement.size();
        ++in;
        --inLeft;
    }
    out.resize(static_cast<size_t>(next - out.data()));
    return out;
}

} // namespace

std::span<const CodePageEntry> CodePages() {
    return kEntries;
}

const CodePageEntry& CodePageInfo(CodePage page) {
    return kEntries[static_cast<size_t>(page)];
}

std::optional<CodePage> CodePageFromKey(std::string_view key) {
    for (const auto& entry : kEntries) {
        if (entry.key == key)
            return entry.page;
    }
    return std::nullopt;
}

CodePage DefaultCodePage(std::string_view localeName) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    // "ll", then "_CC" or "-CC", then maybe ".codeset" or "@modifier".
    std::string name;
    for (const char c : localeName.substr(0, localeName.find_first_of(".@")))
        name += c == '-' ? '_' : lower(c);
    const std::string_view language = std::string_view(name).substr(0, name.find('_'));
    constexpr std::array<std::string_view, 4> cyrillic{"ru", "uk", "be", "bg"};
    constexpr std::array<std::string_view, 7> central{"pl", "cs", "sk", "hu", "sl", "hr", "ro"};
    if (std::find(cyrillic.begin(), cyrillic.end(), language) != cyrillic.end())
        return CodePage::Cp1251;
    if (std::find(central.begin(), central.end(), language) != central.end())
        return CodePage::Cp1250;
    if (language == "el")
        return CodePage::Cp1253;
    if (language == "ja")
        return CodePage::ShiftJis;
    if (name == "zh_cn")
        return CodePage::Gbk;
    return CodePage::Latin1;
}

std::string ToUtf8(std::string_view bytes, TextEncoding encoding, CodePage legacy) {
    if (encoding == TextEncoding::Utf16 || encoding == TextEncoding::Utf16BE)
        return FromUtf16(bytes, encoding);
    const std::string_view text = bytes.substr(0, bytes.find('\0'));
    if (encoding == TextEncoding::Utf8)
        return FromUtf8(text);
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; }))
        return std::string(text); // ASCII reads the same in every code page offered
    if (LooksLikeUtf8(text))
        return FromUtf8(text);
    return FromCodePage(text, legacy);
}

} // namespace ID3v2
