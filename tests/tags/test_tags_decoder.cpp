// The decoder from field bytes to UTF-8: every encoding, every code page for single-byte
// texts, bytes that mean nothing, texts cut off by the window; the code page a locale starts
// with.
#include "NamedCase.h"
#include "TextDecoder.h"

#include <gtest/gtest.h>

#include <set>

using namespace std::string_literals;
using ID3v2::CodePage;
using ID3v2::TextEncoding;

using tagtest::CaseName;
using tagtest::NamedCase;

namespace {

// One decoding: the field's bytes, how they are said to be encoded, and the UTF-8 they must give.
// A sequence that means nothing becomes U+FFFD, written "\xEF\xBF\xBD" here, but one merely cut
// off by the end of the text is dropped without a mark.
struct DecodeCase : NamedCase {
    std::string bytes;
    // Latin1 is only a claim: bytes that form valid UTF-8 are read as UTF-8 in spite of it.
    TextEncoding encoding;
    // Matters only for texts flagged Latin1 that aren't UTF-8; the rows in other encodings give
    // the same text whatever it is.
    CodePage page;
    std::string expected;
};

class DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, GivesUtf8) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(ID3v2::ToUtf8(c.bytes, c.encoding, c.page), c.expected);
}

// "Привет" in Windows-1251, as so many Russian tags hold it, flagged ISO-8859-1.
const std::string kCp1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";

// The same six bytes give six letters in the single-byte pages but three characters in GBK, where
// they pair up. A bad pair costs only its lead byte: in D6 20 D0 CE C4 the D6 is replaced, the
// blank is kept, D0 CE gives one character, and the last C4 is dropped as cut off. In Shift-JIS
// the bytes 0x5C and 0x7E must stay backslash and tilde, not yen sign and overline. The literal
// before "b" is split because "b" is a hex digit.
INSTANTIATE_TEST_SUITE_P(
    CodePages, DecodeTest,
    testing::Values(
        DecodeCase{"cp1251_as_latin1", kCp1251, TextEncoding::Latin1, CodePage::Latin1, "Ïðèâåò"},
        DecodeCase{"cp1251_as_cp1251", kCp1251, TextEncoding::Latin1, CodePage::Cp1251, "Привет"},
        DecodeCase{"cp1251_as_cp1250", kCp1251, TextEncoding::Latin1, CodePage::Cp1250, "Ďđčâĺň"},
        DecodeCase{"cp1251_as_cp1253", kCp1251, TextEncoding::Latin1, CodePage::Cp1253, "Οπθβες"},
        DecodeCase{"cp1251_as_cp1257", kCp1251, TextEncoding::Latin1, CodePage::Cp1257, "Ļščāåņ"},
        DecodeCase{"cp1251_as_gbk", kCp1251, TextEncoding::Latin1, CodePage::Gbk, "橡桠弪"},
        DecodeCase{"cp1250", "Za\xBF\xF3\xB3\xE6", TextEncoding::Latin1, CodePage::Cp1250,
                   "Zażółć"},
        DecodeCase{"cp1253", "\xC5\xEB\xDD\xED\xE7", TextEncoding::Latin1, CodePage::Cp1253,
                   "Ελένη"},
        DecodeCase{"cp1257", "\xC0\xFEuolas", TextEncoding::Latin1, CodePage::Cp1257, "Ąžuolas"},
        DecodeCase{"shift_jis", "\x93\xFA\x96\x7B\x8C\xEA", TextEncoding::Latin1,
                   CodePage::ShiftJis, "日本語"},
        DecodeCase{"shift_jis_keeps_backslash_and_tilde", "C:\\~\x83\x65", TextEncoding::Latin1,
                   CodePage::ShiftJis, "C:\\~テ"},
        DecodeCase{"shift_jis_windows_characters", "\x87\x40", TextEncoding::Latin1,
                   CodePage::ShiftJis, "①"},
        DecodeCase{"gbk", "\xD6\xD0\xCE\xC4", TextEncoding::Latin1, CodePage::Gbk, "中文"},
        DecodeCase{"byte_without_meaning",
                   "a\x98"
                   "b",
                   TextEncoding::Latin1, CodePage::Cp1251,
                   "a\xEF\xBF\xBD"
                   "b"},
        DecodeCase{"lead_byte_cut_off_at_the_end", "\xD6\xD0\xCE", TextEncoding::Latin1,
                   CodePage::Gbk, "中"},
        DecodeCase{"lead_byte_without_its_second", "\xD6\x20\xD0\xCE\xC4", TextEncoding::Latin1,
                   CodePage::Gbk, "\xEF\xBF\xBD 形"}),
    CaseName());

// UTF-8 flagged Latin1 is judged as a whole: in "Caf\xC3(" the "(" can't follow C3, so all of it
// is read by the code page. In text flagged UTF-8, each of a surrogate's three bytes is replaced
// by itself. UTF-16 follows its mark, or is little-endian without one. The units D83D DE00 give
// 0x10000 + (0x3D << 10) + 0x200 = U+1F600. A high surrogate without its low one is replaced and
// the unit behind it kept. Only a whole zero unit ends the text, so the bytes 00 04 are the letter
// U+0400.
INSTANTIATE_TEST_SUITE_P(
    Unicode, DecodeTest,
    testing::Values(DecodeCase{"utf8_flagged_latin1_stays_utf8", "Пётр", TextEncoding::Latin1,
                               CodePage::Cp1251, "Пётр"},
                    DecodeCase{"utf8_flagged_latin1_cut_off_at_the_end", "Пё\xD1",
                               TextEncoding::Latin1, CodePage::Latin1, "Пё"},
                    DecodeCase{"invalid_utf8_flagged_latin1_is_single_byte", "Caf\xC3(",
                               TextEncoding::Latin1, CodePage::Latin1, "CafÃ("},
                    DecodeCase{"overlong_utf8_is_no_utf8", "\xC0\xAF", TextEncoding::Latin1,
                               CodePage::Latin1, "À¯"},
                    DecodeCase{"latin1_up_to_the_first_zero", "ab\0cd"s, TextEncoding::Latin1,
                               CodePage::Latin1, "ab"},
                    DecodeCase{"utf8", "Ελένη", TextEncoding::Utf8, CodePage::Cp1251, "Ελένη"},
                    DecodeCase{"utf8_invalid_byte_replaced",
                               "a\xFF"
                               "b",
                               TextEncoding::Utf8, CodePage::Latin1,
                               "a\xEF\xBF\xBD"
                               "b"},
                    DecodeCase{"utf8_surrogate_replaced", "\xED\xA0\x80", TextEncoding::Utf8,
                               CodePage::Latin1, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                    DecodeCase{"utf8_cut_off_at_the_end", "ab\xE6\x97", TextEncoding::Utf8,
                               CodePage::Latin1, "ab"},
                    DecodeCase{"utf16_little_endian", "\xFF\xFE\x1F\x04\x51\x04"s,
                               TextEncoding::Utf16, CodePage::Latin1, "Пё"},
                    DecodeCase{"utf16_big_endian", "\xFE\xFF\x04\x1F\x04\x51"s, TextEncoding::Utf16,
                               CodePage::Latin1, "Пё"},
                    DecodeCase{"utf16_without_mark_is_little_endian", "A\0B\0"s,
                               TextEncoding::Utf16, CodePage::Latin1, "AB"},
                    DecodeCase{"utf16be", "\x04\x1F\x04\x51"s, TextEncoding::Utf16BE,
                               CodePage::Latin1, "Пё"},
                    DecodeCase{"utf16_pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, TextEncoding::Utf16,
                               CodePage::Latin1, "😀"},
                    DecodeCase{"utf16_lone_low_surrogate", "\xFF\xFE\x00\xDEx\0"s,
                               TextEncoding::Utf16, CodePage::Latin1, "\xEF\xBF\xBDx"},
                    DecodeCase{"utf16_high_surrogate_without_low", "\xFF\xFE\x3D\xD8x\0"s,
                               TextEncoding::Utf16, CodePage::Latin1, "\xEF\xBF\xBDx"},
                    DecodeCase{"utf16_pair_cut_off_at_the_end", "\xFF\xFEx\0\x3D\xD8"s,
                               TextEncoding::Utf16, CodePage::Latin1, "x"},
                    DecodeCase{"utf16_odd_last_byte", "\xFF\xFEx\0y"s, TextEncoding::Utf16,
                               CodePage::Latin1, "x"},
                    DecodeCase{"utf16_up_to_the_first_zero_unit",
                               "\xFF\xFE"
                               "a\0\0\0b\0"s,
                               TextEncoding::Utf16, CodePage::Latin1, "a"},
                    DecodeCase{"utf16_zero_byte_inside_a_unit_is_no_end", "\xFF\xFE\x00\x04"s,
                               TextEncoding::Utf16, CodePage::Latin1, "Ѐ"},
                    DecodeCase{"empty", "", TextEncoding::Utf16, CodePage::Latin1, ""},
                    DecodeCase{"mark_only", "\xFF\xFE", TextEncoding::Utf16, CodePage::Latin1, ""}),
    CaseName());

// This covers the double-byte pages too, where a byte below 0x80 with no lead byte before it must
// stand for itself.
TEST(DecodeTest, AsciiReadsTheSameInEveryCodePage) {
    std::string ascii;
    // Starts at 1 because a zero byte would end the text.
    for (int c = 1; c < 0x80; ++c)
        ascii += static_cast<char>(c);
    for (const auto& page : ID3v2::CodePages())
        EXPECT_EQ(ID3v2::ToUtf8(ascii, TextEncoding::Latin1, page.page), ascii) << page.key;
}

// The run starts with 0xA0, a UTF-8 continuation byte that can't begin a character, so the whole
// text fails as UTF-8 and is read by the code page.
TEST(DecodeTest, EveryByteOfLatin1) {
    std::string bytes, expected;
    for (int c = 0xA0; c <= 0xFF; ++c) {
        bytes += static_cast<char>(c);
        // Builds the two-byte UTF-8 form by hand. The shift binds tighter than the |, so the lead
        // byte is 0xC2 or 0xC3: for 0xE9 it is 0xC0 | 3 = 0xC3, and the second byte is 0x80 | 0x29
        // = 0xA9.
        expected += static_cast<char>(0xC0 | c >> 6);
        expected += static_cast<char>(0x80 | (c & 0x3F));
    }
    EXPECT_EQ(ID3v2::ToUtf8(bytes, TextEncoding::Latin1, CodePage::Latin1), expected);
}

// A locale name as the environment gives it, with or without country, charset and modifier, and
// the page to start with.
struct LocaleCase {
    const char* locale;
    CodePage expected;
};

class DefaultCodePageTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(DefaultCodePageTest, FollowsTheLanguage) {
    EXPECT_EQ(ID3v2::DefaultCodePage(GetParam().locale), GetParam().expected) << GetParam().locale;
}

// The language is compared as a whole and without regard to case: "RU_ru" counts as Russian, but
// "rue" doesn't. Either "_" or "-" may follow it. Chinese also depends on the country, as zh_CN
// gives GBK and zh_TW falls back to Latin1. That fallback also takes "C", the empty name and
// Lithuanian, although the list has Cp1257.
INSTANTIATE_TEST_SUITE_P(
    Locales, DefaultCodePageTest,
    testing::Values(
        LocaleCase{"ru_RU.UTF-8", CodePage::Cp1251}, LocaleCase{"uk_UA", CodePage::Cp1251},
        LocaleCase{"be_BY.UTF-8", CodePage::Cp1251}, LocaleCase{"bg", CodePage::Cp1251},
        LocaleCase{"pl_PL.UTF-8", CodePage::Cp1250}, LocaleCase{"cs-CZ", CodePage::Cp1250},
        LocaleCase{"sk_SK", CodePage::Cp1250}, LocaleCase{"hu_HU", CodePage::Cp1250},
        LocaleCase{"sl_SI", CodePage::Cp1250}, LocaleCase{"hr_HR", CodePage::Cp1250},
        LocaleCase{"ro_RO", CodePage::Cp1250}, LocaleCase{"el_GR.UTF-8", CodePage::Cp1253},
        LocaleCase{"ja_JP.UTF-8", CodePage::ShiftJis}, LocaleCase{"zh_CN.UTF-8", CodePage::Gbk},
        LocaleCase{"zh-CN", CodePage::Gbk}, LocaleCase{"zh_TW.UTF-8", CodePage::Latin1},
        LocaleCase{"lt_LT", CodePage::Latin1}, LocaleCase{"de_DE@euro", CodePage::Latin1},
        LocaleCase{"en_US.UTF-8", CodePage::Latin1}, LocaleCase{"C", CodePage::Latin1},
        LocaleCase{"", CodePage::Latin1}, LocaleCase{"RU_ru", CodePage::Cp1251},
        LocaleCase{"rue", CodePage::Latin1}));

TEST(CodePagesTest, ListStartsWithWesternAndKeysComeBack) {
    const auto pages = ID3v2::CodePages();
    // An ASSERT, since the checks below read pages[0] and must not run on an empty list.
    ASSERT_EQ(pages.size(), 7u);
    EXPECT_EQ(pages[0].displayName, "Western (ISO-8859-1)");
    EXPECT_EQ(pages[0].page, CodePage::Latin1);
    std::set<std::string_view> keys, names;
    for (const auto& entry : pages) {
        keys.insert(entry.key);
        names.insert(entry.displayName);
        // Key to page and page back to key must agree, or a page stored by its key would come back
        // as another one.
        EXPECT_EQ(ID3v2::CodePageFromKey(entry.key), entry.page);
        EXPECT_EQ(ID3v2::CodePageInfo(entry.page).key, entry.key);
    }
    // A set drops duplicates, so equal sizes prove that no two pages share a key, and the next
    // check does the same for the names shown.
    EXPECT_EQ(keys.size(), pages.size());
    EXPECT_EQ(names.size(), pages.size());
    // An unknown or empty key gives no page at all, unlike DefaultCodePage, which answers an
    // unknown locale with Latin1. The caller has to choose its own fallback.
    EXPECT_EQ(ID3v2::CodePageFromKey("koi8-r"), std::nullopt);
    EXPECT_EQ(ID3v2::CodePageFromKey(""), std::nullopt);
}

} // namespace
