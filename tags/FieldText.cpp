#include "FieldText.h"

#include "CleanUp.h"
#include "Utf16.h"

#include <algorithm>
#include <vector>

namespace ID3v2 {

namespace {

constexpr std::string_view kJoint = " / ";

TextEncoding EncodingOf(std::string_view text) {
    const auto b = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    return b <= 3 ? static_cast<TextEncoding>(b) : TextEncoding::Latin1;
}

bool IsUtf16(TextEncoding e) {
    return e == TextEncoding::Utf16 || e == TextEncoding::Utf16BE;
}

// The bytes that came from the frame, from offset on.
std::string_view Read(std::string_view text, size_t length, size_t offset) {
    length = std::min(length, text.size());
    return offset < length ? text.substr(offset, length - offset) : std::string_view{};
}

// The frame's bytes and the first byte of the zero fill behind them, when there is one: the
// byte rules give the same on these as on the whole 250 bytes (trimming takes the fill, and a
// description ends at the fill's first byte at the latest), without walking over the fill.
std::string_view WithFillEnd(std::string_view text, size_t length) {
    return text.substr(0, std::min(length + 1, text.size()));
}

template <class Text> bool Blank(typename Text::value_type c) {
    return static_cast<std::make_unsigned_t<typename Text::value_type>>(c) <= 0x20;
}

template <class Text> Text TrimUnits(Text t, bool start) {
    while (!t.empty() && Blank<Text>(t.back()))
        t.pop_back();
    size_t begin = 0;
    while (start && begin < t.size() && Blank<Text>(t[begin]))
        ++begin;
    return t.substr(begin);
}

// ID3v2.4 values: split at zero characters, each trimmed, empty ones left out.
template <class Text> std::vector<Text> Values(const Text& t) {
    std::vector<Text> values;
    size_t from = 0;
    while (from <= t.size()) {
        size_t to = t.find(typename Text::value_type{0}, from);
        if (to == Text::npos)
            to = t.size();
        Text value = TrimUnits(t.substr(from, to - from), true);
        if (!value.empty())
            values.push_back(std::move(value));
        from = to + 1;
    }
    return values;
}

template <class Text> Text Join(const std::vector<Text>& values) {
    Text out;
    for (const Text& v : values) {
        if (!out.empty())
            out.append(kJoint.begin(), kJoint.end());
        out += v;
    }
    return out;
}

// Later values of a UTF-16 frame bring their own byte-order mark; the joined text takes the
// first one's, so a value stored the other way round is turned to it.
std::vector<std::u16string> Utf16Values(const Utf16Text& t) {
    std::vector<std::u16string> values;
    size_t from = 0;
    while (from <= t.units.size()) {
        size_t to = t.units.find(u'\0', from);
        if (to == std::u16string::npos)
            to = t.units.size();
        std::u16string value = t.units.substr(from, to - from);
        if (from > 0 && !value.empty() && (value[0] == 0xFEFF || value[0] == 0xFFFE)) {
            if (value[0] == 0xFFFE) {
                for (char16_t& u : value)
                    u = static_cast<char16_t>(u << 8 | u >> 8);
            }
            value.erase(0, 1);
        }
        value = TrimUnits(value, true);
        if (!value.empty())
            values.push_back(std::move(value));
        from = to + 1;
    }
    return values;
}

// One character per code unit, for the rules that only look at ASCII.
std::string Narrow(std::u16string_view units) {
    std::string out;
    for (const char16_t u : units)
        out += u < 0x80 ? static_cast<char>(u) : '\x80';
    return out;
}

std::u16string GenreOf(const std::u16string& value, bool bareNumbers) {
    const GenreChoice choice = ChooseGenre(Narrow(value), bareNumbers);
    if (choice.start < value.size())
        return value.substr(choice.start);
    return {choice.name.begin(), choice.name.end()};
}

std::string GenreOf(const std::string& value, bool bareNumbers) {
    const GenreChoice choice = ChooseGenre(value, bareNumbers);
    if (choice.start < value.size())
        return value.substr(choice.start);
    return std::string(choice.name);
}

// The UTF-16 text behind a description that ends with its first zero code unit; the whole
// text when there is none.
std::string_view BehindUtf16Description(std::string_view bytes) {
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        if (bytes[i] == '\0' && bytes[i + 1] == '\0')
            return bytes.substr(i + 2);
    }
    return bytes;
}

// The values of a frame in UTF-16 (as units, with the first mark's byte order).
Field Utf16Field(Utf16Text t, const std::vector<std::u16string>& values, TextEncoding encoding) {
    t.units = Join(values);
    return {WriteUtf16(t), encoding};
}

} // namespace

Field TextField(std::string_view text, size_t length, uint8_t version) {
    const TextEncoding encoding = EncodingOf(text);
    const std::string_view data = Read(text, length, 1);
    if (IsUtf16(encoding)) {
        if (version != 4)
            return {std::string(TrimUtf16(data, encoding)), encoding};
        const Utf16Text t = ReadUtf16(data, encoding);
        return Utf16Field(t, Utf16Values(t), encoding);
    }
    if (version != 4)
        return {Trim(WithFillEnd(text, length)), encoding};
    // A single value, the common case, needs no splitting.
    const std::string_view values = data.substr(0, data.find_last_not_of('\0') + 1);
    if (values.find('\0') == std::string_view::npos)
        return {Trim(values), encoding};
    return {Join(Values(std::string(values))), encoding};
}

Field GenreField(std::string_view text, size_t length, uint8_t version) {
    const TextEncoding encoding = EncodingOf(text);
    const std::string_view data = Read(text, length, 1);
    const bool v4 = version == 4;
    if (IsUtf16(encoding)) {
        Utf16Text t = ReadUtf16(data, encoding);
        std::vector<std::u16string> values =
            v4 ? Utf16Values(t) : std::vector<std::u16string>{TrimUnits(t.units, true)};
        for (auto& v : values)
            v = GenreOf(v, v4);
        std::erase_if(values, [](const auto& v) { return v.empty(); });
        return Utf16Field(t, values, encoding);
    }
    if (!v4)
        return {CleanGenre(WithFillEnd(text, length)), encoding};
    std::vector<std::string> values = Values(std::string(data));
    for (auto& v : values)
        v = GenreOf(v, true);
    std::erase_if(values, [](const auto& v) { return v.empty(); });
    return {Join(values), encoding};
}

Field CommentField(std::string_view text, size_t length) {
    const TextEncoding encoding = EncodingOf(text);
    if (!IsUtf16(encoding))
        return {CleanComment(WithFillEnd(text, length)), encoding};
    // Encoding byte and language code, then a description ended by a zero code unit.
    return {std::string(TrimUtf16(BehindUtf16Description(Read(text, length, 4)), encoding)),
            encoding};
}

Field UrlField(std::string_view text, size_t length) {
    const TextEncoding encoding = EncodingOf(text);
    if (!IsUtf16(encoding))
        return {CleanUrl(WithFillEnd(text, length)), TextEncoding::Latin1};
    return {Trim(BehindUtf16Description(Read(text, length, 1))), TextEncoding::Latin1};
}

int32_t TrackField(std::string_view text, size_t length, uint8_t version) {
    const TextEncoding encoding = EncodingOf(text);
    if (!IsUtf16(encoding) || version == 3)
        return ParseTrackNumber(WithFillEnd(text, length));
    const Utf16Text t = ReadUtf16(Read(text, length, 1), encoding);
    return ParseTrackNumber(Narrow(t.units));
}

Field YearOfRecordingTime(std::string_view text, size_t length) {
    const TextEncoding encoding = EncodingOf(text);
    const auto year = [](auto value) {
        const bool digits =
            value.size() >= 4 && std::all_of(value.begin(), value.begin() + 4,
                                             [](auto c) { return c >= '0' && c <= '9'; });
        return digits ? value.substr(0, 4) : value;
    };
    const std::string_view data = Read(text, length, 1);
    if (IsUtf16(encoding)) {
        Utf16Text t = ReadUtf16(data, encoding);
        const auto values = Utf16Values(t);
        t.units = values.empty() ? std::u16string{} : year(values.front());
        return {WriteUtf16(t), encoding};
    }
    const auto values = Values(std::string(data));
    return {values.empty() ? std::string{} : year(values.front()), encoding};
}

} // namespace ID3v2
