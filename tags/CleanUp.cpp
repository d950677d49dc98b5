#include "CleanUp.h"

#include <algorithm>

namespace ID3v2 {

namespace {

bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Accumulates digits of the given base; no value when there are none, when anything else
// follows, or when the value passes limit.
std::optional<uint64_t> Digits(std::string_view digits, unsigned base, uint64_t limit) {
    if (digits.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (const char c : digits) {
        const int d = base == 16 ? HexValue(c) : (IsDigit(c) ? c - '0' : -1);
        if (d < 0)
            return std::nullopt;
        value = value * base + static_cast<unsigned>(d);
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

// What follows a description that ends with its first zero byte.
std::string_view BehindDescription(std::string_view t) {
    const size_t zero = t.find('\0');
    if (zero != std::string_view::npos)
        t.remove_prefix(zero + 1);
    return t;
}

} // namespace

std::string Trim(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsTrimmed(text[begin]))
        ++begin;
    while (end > begin && IsTrimmed(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::optional<int32_t> ParseInteger(std::string_view text) {
    // The number ends at its first zero byte; what lies behind it is not looked at.
    if (const size_t zero = text.find('\0'); zero != std::string_view::npos)
        text = text.substr(0, zero);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;

    // Hexadecimal: "$", "x", "X", "0x" or "0X", no sign.
    size_t hexPrefix = 0;
    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X')
        hexPrefix = 1;
    else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        hexPrefix = 2;
    if (hexPrefix > 0) {
        const auto value = Digits(text.substr(hexPrefix), 16, 0xFFFFFFFFu);
        if (!value)
            return std::nullopt;
        return static_cast<int32_t>(static_cast<uint32_t>(*value));
    }

    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    const auto value = Digits(text, 10, limit);
    if (!value)
        return std::nullopt;
    const auto magnitude = static_cast<int64_t>(*value);
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

int32_t ParseTrackNumber(std::string_view text) {
    const std::string t = Trim(text);
    // "12/15": the position in the set, then the set's size. The part before "/" is not
    // trimmed again, so "12 /15" is no number.
    const std::string_view s = std::string_view(t).substr(0, t.find('/'));
    return ParseInteger(s).value_or(0);
}

GenreChoice ChooseGenre(std::string_view t, bool bareNumbers) {
    GenreChoice choice;
    if (bareNumbers && !t.empty()) {
        // ID3v2.4 (section 4.2.3 of that version): "17", "RX" and "CR" stand alone.
        if (t == "RX" || t == "CR")
            return {t.size(), t == "RX" ? "Remix" : "Cover"};
        if (t.find_first_not_of("0123456789") == std::string_view::npos) {
            const auto number = Digits(t, 10, 1000);
            const std::string_view name =
                number ? GenreName(static_cast<int64_t>(*number)) : std::string_view{};
            // A number the list does not know is shown as it stands.
            return name.empty() ? choice : GenreChoice{t.size(), name};
        }
    }
    std::string_view firstReference;
    // References as in "(17)(13)Pop": each a number of the ID3v1 list, "RX" or "CR".
    while (t.size() - choice.start >= 2 && t[choice.start] == '(') {
        if (t[choice.start + 1] == '(') {
            // "((" escapes a genre name that really starts with "(".
            ++choice.start;
            break;
        }
        const size_t close = t.find(')', choice.start);
        if (close == std::string_view::npos)
            break;
        const std::string_view inner = t.substr(choice.start + 1, close - choice.start - 1);
        const bool numeric =
            !inner.empty() && inner.find_first_not_of("0123456789") == std::string_view::npos;
        if (!numeric && inner != "RX" && inner != "CR")
            break;
        if (firstReference.empty())
            firstReference = inner;
        choice.start = close + 1;
    }
    if (choice.start < t.size() || firstReference.empty())
        return choice;
    if (firstReference == "RX")
        choice.name = "Remix";
    else if (firstReference == "CR")
        choice.name = "Cover";
    else if (const auto number = Digits(firstReference, 10, 1000))
        choice.name = GenreName(static_cast<int64_t>(*number)); // too long a number: unknown
    return choice;
}

std::string CleanGenre(std::string_view text) {
    const std::string trimmed = Trim(text);
    const GenreChoice choice = ChooseGenre(trimmed, false);
    if (choice.start >= trimmed.size())
        return std::string(choice.name);
    return trimmed.substr(choice.start);
}

std::string CleanComment(std::string_view text) {
    // Encoding byte and the three-byte language code.
    text.remove_prefix(std::min<size_t>(4, text.size()));
    return Trim(BehindDescription(text));
}

std::string CleanUrl(std::string_view text) {
    // Encoding byte.
    text.remove_prefix(std::min<size_t>(1, text.size()));
    return Trim(BehindDescription(text));
}

} // namespace ID3v2
