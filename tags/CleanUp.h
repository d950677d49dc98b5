#pragma once
// The clean-up rules that turn a raw frame text (250 bytes: the frame's data, zero filled)
// into a field. No character-set decoding happens: bytes stay bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ID3v2 {

// Removes every character 0x00..0x20 from both ends; 0x80..0xFF always stay. In a text frame
// this drops the leading encoding byte (0x00 ISO-8859-1, 0x01 UTF-16) and the zero fill.
std::string Trim(std::string_view text);

// The integer rule: leading blanks (0x20) skipped, then either an optional sign and decimal
// digits in the signed 32-bit range, or "$", "x", "X", "0x", "0X" and hex digits up to
// 0xFFFFFFFF taken as signed 32-bit. The number ends at the end of the text or at its first
// zero byte. Anything else (empty, trailing blank, sign before a hex prefix, out of range)
// gives no value.
std::optional<int32_t> ParseInteger(std::string_view text);

// TRCK (section 4.2.1): the number before the first "/" of the trimmed text, 0 when that is
// no number by the integer rule.
int32_t ParseTrackNumber(std::string_view text);

// TCON (section 4.2.1, "content type"): leading references "(n)", "(RX)", "(CR)" are removed;
// a leading "((" stands for a literal "(". What remains is the genre; when nothing remains,
// the first reference's name is (ID3v1 genre n, "Remix", "Cover"; empty for an unknown n).
std::string CleanGenre(std::string_view text);

// The genre rule on a trimmed text, for texts in any encoding: the text is handed over with
// one character per code unit (units beyond ASCII as any byte above 0x7F), and the choice
// tells where the genre's own name begins in it, or, when nothing of it remains (start at
// the end), the name to show instead (empty when none). bareNumbers: the text is an ID3v2.4
// value, where "17", "RX" and "CR" stand alone for a genre of the list, remix and cover.
struct GenreChoice {
    size_t start = 0;
    std::string_view name;
};
GenreChoice ChooseGenre(std::string_view trimmed, bool bareNumbers);

// COMM (section 4.11): drops encoding byte and language code, then the description up to its
// terminating zero byte, and trims the comment.
std::string CleanComment(std::string_view text);

// WXXX (section 4.3.2): drops the encoding byte, then the description up to its terminating
// zero byte, and trims the link.
std::string CleanUrl(std::string_view text);

// The name of ID3v1 genre number (0..191: the standard list and the common Winamp
// extensions); empty for any other number.
std::string_view GenreName(int64_t number);

} // namespace ID3v2
