// The clean-up rules, table by table, on frame texts as the walk hands them over: the frame's
// data followed by zero bytes up to 250.
#include "CleanUp.h"
#include "NamedCase.h"
#include "TagBuilder.h"
#include "TagHeader.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

using namespace std::string_literals;
using testsupport::Bytes;

using tagtest::CaseName;
using tagtest::NamedCase;

namespace {

// The frame text the walk would build from these data bytes.
Bytes FrameText(const Bytes& data) {
    // Longer data is cut to 250 bytes: "\0eng" and 300 letters make 304 bytes, of which the four
    // leading bytes and 246 letters are left. Such a text has no zero fill, so a rule can't count
    // on finding a zero byte at its end.
    Bytes text = data.substr(0, 250);
    text.resize(250, '\0');
    return text;
}

// A clean-up rule for the text of one kind of frame.
using TextRule = std::string (*)(std::string_view);

// One row of a rule's table. The tables give only the name, the data and the expected text; Cases
// sets the rule, which would otherwise stay null and be called as such by the test.
struct TextCase : NamedCase {
    Bytes data;
    Bytes expected;
    TextRule rule = nullptr;
};

// The cases of one rule.
std::vector<TextCase> Cases(TextRule rule, std::vector<TextCase> cases) {
    // The list was taken by value, so the rule is written into this function's own copy before
    // that is returned to ValuesIn.
    for (TextCase& c : cases)
        c.rule = rule;
    return cases;
}

// Trim takes controls and blanks off both ends; CleanGenre resolves the leading references;
// CleanComment and CleanUrl take the text behind the description.
class TextRuleTest : public testing::TestWithParam<TextCase> {};

// The strings are compared by length as well as content, so a zero byte inside a result counts.
// That is why expected texts with inner zeros carry the s suffix: without it, "a\0b" would end
// after the "a".
TEST_P(TextRuleTest, GivesTheCleanText) {
    EXPECT_EQ(GetParam().rule(FrameText(GetParam().data)), GetParam().expected);
}

// The encoding byte 0x00 or 0x01 goes as a control at the front, and the zero fill goes the same
// way at the back. Bytes from 0x80 up must stay, even where a signed char makes them negative. In
// the UTF-16 row the zero that belongs to the last unit goes with the fill, so "H\0i\0" comes out
// as "H\0i", one byte short of whole units.
INSTANTIATE_TEST_SUITE_P(
    Trim, TextRuleTest,
    testing::ValuesIn(Cases(ID3v2::Trim,
                            {TextCase{"plain", "\0Blue Sky"s, "Blue Sky"},
                             TextCase{"blanks_and_line_end", "\0  Blue Sky \r\n"s, "Blue Sky"},
                             TextCase{"high_bytes_stay", "\0Caf\xE9\xA0"s, "Caf\xE9\xA0"},
                             TextCase{"high_bytes_at_start_stay", "\xFF\x80x\x01"s, "\xFF\x80x"},
                             TextCase{"inner_zero_stays", "\0a\0b"s, "a\0b"s},
                             TextCase{"only_controls", "\0\x01\x1F \t"s, ""},
                             TextCase{"all_zero", ""s, ""},
                             TextCase{"utf16_title", "\x01\xFF\xFEH\0i\0"s, "\xFF\xFEH\0i"s}})),
    CaseName());

// An empty optional means that the text is no number, which keeps a failure apart from every real
// value, -1 and 0 included.
struct IntegerCase : NamedCase {
    Bytes text;
    std::optional<int32_t> expected;
};

class IntegerRuleTest : public testing::TestWithParam<IntegerCase> {};

// The text goes in as it stands, without FrameText, so there is no encoding byte to drop and no
// zero fill unless a row has its own zero byte.
TEST_P(IntegerRuleTest, ConvertsOrFails) {
    EXPECT_EQ(ID3v2::ParseInteger(GetParam().text), GetParam().expected);
}

// The range limits the value, not the count of digits: 21 digits that are mostly leading zeros
// still give 12. Decimal must fit a signed 32-bit integer, while hex may fill all 32 bits and is
// read as two's complement, so $FFFFFFFF is -1 and $100000000 fails. Blanks are allowed only in
// front, and a sign only before decimal digits. A zero byte ends the text. The last row splits its
// literal because "\012" would be read as one octal escape, a line feed.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerRuleTest,
    testing::Values(IntegerCase{"decimal", "12", 12}, IntegerCase{"leading_zero", "07", 7},
                    IntegerCase{"plus", "+5", 5}, IntegerCase{"minus", "-1", -1},
                    IntegerCase{"leading_blanks", "  42", 42},
                    IntegerCase{"long_run_of_zeros", "000000000000000000012", 12},
                    IntegerCase{"int_min", "-2147483648", INT32_MIN},
                    IntegerCase{"int_max", "2147483647", INT32_MAX},
                    IntegerCase{"above_int_max", "2147483648", std::nullopt},
                    IntegerCase{"below_int_min", "-2147483649", std::nullopt},
                    IntegerCase{"huge", "99999999999999999999999", std::nullopt},
                    IntegerCase{"dollar_hex", "$1F", 31}, IntegerCase{"x_hex", "x1f", 31},
                    IntegerCase{"X_hex", "X1F", 31}, IntegerCase{"0x_hex", "0x10", 16},
                    IntegerCase{"0X_hex", "0XfF", 255},
                    IntegerCase{"hex_all_ones", "$FFFFFFFF", -1},
                    IntegerCase{"hex_too_big", "$100000000", std::nullopt},
                    IntegerCase{"hex_prefix_only", "$", std::nullopt},
                    IntegerCase{"0x_prefix_only", "0x", std::nullopt},
                    IntegerCase{"sign_before_hex", "-$1", std::nullopt},
                    IntegerCase{"bad_hex_digit", "$1G", std::nullopt},
                    IntegerCase{"sign_only", "-", std::nullopt},
                    IntegerCase{"empty", "", std::nullopt},
                    IntegerCase{"blanks_only", "   ", std::nullopt},
                    IntegerCase{"trailing_letter", "7a", std::nullopt},
                    IntegerCase{"trailing_blank", "12 ", std::nullopt},
                    IntegerCase{"blank_after_sign", "- 1", std::nullopt},
                    IntegerCase{"tab_is_no_blank", "\t7", std::nullopt},
                    IntegerCase{"ends_at_zero_byte", "12\0junk"s, 12},
                    IntegerCase{"zero_byte_first",
                                "\0"s
                                "12",
                                std::nullopt}),
    CaseName());

// There is no optional here: 0 is also the result when the frame is absent or its text gives no
// number.
struct TrackCase : NamedCase {
    Bytes data;
    int32_t expected;
};

class TrackNumberTest : public testing::TestWithParam<TrackCase> {};

// FrameText adds the zero fill, so the number must be found between the encoding byte and either
// the slash or the first zero.
TEST_P(TrackNumberTest, TakesTheNumberBeforeTheSlash) {
    EXPECT_EQ(ID3v2::ParseTrackNumber(FrameText(GetParam().data)), GetParam().expected);
}

// "\0" and "12/15" lose the encoding byte and everything from the slash on, which leaves "12" and
// gives 12. What is left follows the integer rules: "12 /15" leaves "12 " with a trailing blank
// and gives 0, while "-1" and "$1F" are accepted. Literals with a digit behind \0 are split so
// that the digit isn't taken into the octal escape.
INSTANTIATE_TEST_SUITE_P(Examples, TrackNumberTest,
                         testing::Values(TrackCase{"position_of_set",
                                                   "\0"
                                                   "12/15"s,
                                                   12},
                                         TrackCase{"single",
                                                   "\0"
                                                   "7"s,
                                                   7},
                                         TrackCase{"leading_zero",
                                                   "\0"
                                                   "07"s,
                                                   7},
                                         TrackCase{"letter",
                                                   "\0"
                                                   "7a"s,
                                                   0},
                                         TrackCase{"no_position", "\0/15"s, 0},
                                         TrackCase{"blank_before_slash",
                                                   "\0"
                                                   "12 /15"s,
                                                   0},
                                         TrackCase{"large",
                                                   "\0"
                                                   "300"s,
                                                   300},
                                         TrackCase{"negative", "\0-1"s, -1},
                                         TrackCase{"hex", "\0$1F"s, 31},
                                         TrackCase{"no_frame", ""s, 0},
                                         TrackCase{"utf16",
                                                   "\x01\xFF\xFE"
                                                   "1\0"
                                                   "2\0"s,
                                                   0}),
                         CaseName());

// Text behind the references wins over them: "(17)((Live)" drops the 17, then turns "((" into "("
// and gives "(Live)". With no text behind, the first reference names the genre, so "(13)(17)" is
// Pop. A closed number outside the list still counts as a reference and gives an empty text,
// whereas "()", "(Live)", "(rx)" and the unclosed "(17" are kept as names. The text behind a
// reference isn't trimmed again, hence " Rock" with its blank.
INSTANTIATE_TEST_SUITE_P(
    Genre, TextRuleTest,
    testing::ValuesIn(Cases(ID3v2::CleanGenre,
                            {TextCase{"reference_and_name", "\0(17)Rock"s, "Rock"},
                             TextCase{"reference_only", "\0(17)"s, "Rock"},
                             TextCase{"name_only", "\0Rock"s, "Rock"},
                             TextCase{"two_references", "\0(13)(17)Pop"s, "Pop"},
                             TextCase{"blank_behind_reference_stays", "\0(17) Rock"s, " Rock"},
                             TextCase{"parenthesis_inside_name", "\0Rock (live)"s, "Rock (live)"},
                             TextCase{"escaped_parenthesis", "\0((Live) Rock"s, "(Live) Rock"},
                             TextCase{"escape_after_reference", "\0(17)((Live)"s, "(Live)"},
                             TextCase{"first_reference_names_it", "\0(13)(17)"s, "Pop"},
                             TextCase{"remix", "\0(RX)"s, "Remix"},
                             TextCase{"cover", "\0(CR)"s, "Cover"},
                             TextCase{"remix_then_number", "\0(RX)(17)"s, "Remix"},
                             TextCase{"lower_case_rx_is_a_name", "\0(rx)"s, "(rx)"},
                             TextCase{"first_of_list", "\0(0)"s, "Blues"},
                             TextCase{"jazz", "\0(8)"s, "Jazz"},
                             TextCase{"last_of_list", "\0(191)"s, "Psybient"},
                             TextCase{"leading_zeros", "\0(017)"s, "Rock"},
                             TextCase{"unknown_number", "\0(192)"s, ""},
                             TextCase{"huge_number", "\0(99999999999999999999)"s, ""},
                             TextCase{"empty_parentheses", "\0()Rock"s, "()Rock"},
                             TextCase{"not_a_reference", "\0(Live)"s, "(Live)"},
                             TextCase{"unclosed", "\0(17"s, "(17"},
                             TextCase{"lone_escape", "\0(("s, "("},
                             TextCase{"empty", ""s, ""},
                             TextCase{"reference_with_high_bytes", "\0(17)Caf\xE9"s, "Caf\xE9"}})),
    CaseName());

// The neighbours 79 and 80, 125 and 126, and 147 and 148 show up an entry that is lost or doubled,
// since every later name would shift by one. The loop finds a gap between the numbers checked by
// name. Numbers outside 0 to 191, negative ones included, give an empty name instead of an access
// beyond the list.
TEST(GenreNameTest, CoversTheListAndItsExtensions) {
    EXPECT_EQ(ID3v2::GenreName(0), "Blues");
    EXPECT_EQ(ID3v2::GenreName(17), "Rock");
    EXPECT_EQ(ID3v2::GenreName(79), "Hard Rock");
    EXPECT_EQ(ID3v2::GenreName(80), "Folk");
    EXPECT_EQ(ID3v2::GenreName(125), "Dance Hall");
    EXPECT_EQ(ID3v2::GenreName(126), "Goa");
    EXPECT_EQ(ID3v2::GenreName(147), "Synthpop");
    EXPECT_EQ(ID3v2::GenreName(148), "Abstract");
    EXPECT_EQ(ID3v2::GenreName(191), "Psybient");
    EXPECT_EQ(ID3v2::GenreName(192), "");
    EXPECT_EQ(ID3v2::GenreName(-1), "");
    for (int n = 0; n <= 191; ++n)
        EXPECT_FALSE(ID3v2::GenreName(n).empty()) << n;
}

// Four bytes come before the description: the encoding byte and a three-letter language. If no
// zero ends the description, all that follows those four is taken as the comment, which gives 250
// - 4 = 246 letters for the long row. In the UTF-16 row the description is only a byte-order mark
// and two zeros, and the result starts at the second mark. "\x01" stands apart from "eng" because
// the "e" would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Comment, TextRuleTest,
    testing::ValuesIn(Cases(ID3v2::CleanComment,
                            {TextCase{"no_description", "\0eng\0Nice tune"s, "Nice tune"},
                             TextCase{"description", "\0engNote\0Nice tune"s, "Nice tune"},
                             TextCase{"comment_trimmed", "\0eng\0  Nice tune \n"s, "Nice tune"},
                             TextCase{"long_description_without_end", "\0eng"s + Bytes(300, 'd'),
                                      Bytes(246, 'd')},
                             TextCase{"utf16",
                                      "\x01"
                                      "eng\xFF\xFE\0\0\xFF\xFEH\0i\0"s,
                                      "\xFF\xFEH\0i"s},
                             TextCase{"empty", ""s, ""}})),
    CaseName());

// These calls leave out FrameText, whose fill to 250 bytes would hide the short lengths. "\0en"
// has three bytes, one fewer than the encoding byte and language take up.
TEST(CleanRulesTest, ShortTextsAreSafe) {
    // Texts shorter than the parts a rule drops (never handed over by the walk, but the
    // routines are public) give empty results rather than reading past them.
    EXPECT_EQ(ID3v2::CleanComment("\0en"s), "");
    // Here even the single encoding byte is absent.
    EXPECT_EQ(ID3v2::CleanUrl(""), "");
}

INSTANTIATE_TEST_SUITE_P(
    Url, TextRuleTest,
    testing::ValuesIn(Cases(ID3v2::CleanUrl,
                            {TextCase{"no_description", "\0\0abc"s, "abc"},
                             TextCase{"description", "\0Home\0abc"s, "abc"},
                             TextCase{"zero_fill_ends_the_description", "\0http://x"s, ""},
                             TextCase{"long_description_without_end", "\0"s + Bytes(300, 'u'),
                                      Bytes(249, 'u')},
                             TextCase{"link_trimmed", "\0Home\0 http://x \r\n"s, "http://x"}})),
    CaseName());

// The four size bytes are in header order, the highest first. The file size has 64 bits because
// two rows use files larger than an int32_t can count. With no NamedCase base, these rows are
// known by their index.
struct SizeCase {
    std::array<uint8_t, 4> size;
    int64_t fileSize;
    int32_t expected;
};

class TagSizeTest : public testing::TestWithParam<SizeCase> {};

// The rule is given only the size bytes and the file size; the other fields of info stay as
// TagInfo starts them.
TEST_P(TagSizeTest, AppliesTheSizeRule) {
    ID3v2::TagInfo info;
    info.Size = GetParam().size;
    info.FileSize = GetParam().fileSize;
    EXPECT_EQ(ID3v2::ComputeTagSize(info), GetParam().expected);
}

// Each byte weighs 128 times the next, and 10 is added for the header: {0, 0, 2, 1} is 2 * 128 + 1
// + 10 = 267. A tag may fill the file exactly, but one byte less gives 0. The top bits aren't
// masked off, so 0x80 adds 128 and gives 138, and four 0xFF bytes give 255 * 2113665 + 10 =
// 538984585. Cut to 32 bits, the file size 1 << 40 would become 0 and the tag would be refused.
INSTANTIATE_TEST_SUITE_P(
    Examples, TagSizeTest,
    testing::Values(SizeCase{{0, 0, 2, 1}, 1000, 267}, SizeCase{{0, 0, 2, 1}, 267, 267},
                    SizeCase{{0, 0, 2, 1}, 266, 0}, SizeCase{{0, 0, 2, 1}, 200, 0},
                    SizeCase{{0, 0, 0, 0x80}, 200, 138}, SizeCase{{0, 0, 0, 0}, 10, 10},
                    SizeCase{{0, 0, 0, 0}, 9, 0},
                    SizeCase{{0xFF, 0xFF, 0xFF, 0xFF}, int64_t{1} << 40, 538984585},
                    SizeCase{{0x7F, 0x7F, 0x7F, 0x7F}, int64_t{3} << 30, 268435465}));

} // namespace
