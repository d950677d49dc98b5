// ID3v2.4, ID3v2.2 and ID3v1 tags, and UTF-16 texts of any version, on files assembled from
// bytes: what each field holds, byte for byte where the bytes kept matter, and what it shows.
#include "ID3v2.h"
#include "NamedCase.h"
#include "ReadCounter.h"
#include "ReaderExpect.h"
#include "TagBuilder.h"
#include "TagHeader.h"
#include "TempDir.h"
#include "TextDecoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace std::string_literals;
using namespace tagtest;
using namespace testsupport;

namespace {

// The six label fields and the track number as the screen would show them (ISO-8859-1 for
// single-byte texts).
struct Shown {
    // Holds 1 to 4 for a tag that was read, and 0 when none was found, as no_v1_in_a_short_file
    // expects.
    uint8_t major = 0;
    std::string title, artist, album, year, genre, comment;
    // 0 stands for no track number, so a field that was not read and a number of zero look the
    // same here.
    uint8_t track = 0;
    // Compares every member, so a case also checks the fields it does not mention: Title(4,
    // "Title") demands an empty artist, album, year, genre and comment and a track of 0.
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shown.
// Without it a failed EXPECT_EQ would not show the fields by name.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << "v" << int(s.major) << " title='" << s.title << "' artist='" << s.artist << "' album='"
        << s.album << "' year='" << s.year << "' genre='" << s.genre << "' comment='" << s.comment
        << "' track=" << int(s.track);
}

// Each text is converted with the encoding the reader noted for that very field, since one tag can
// mix encodings from frame to frame. Fixing the code page to Latin1 makes the result the same
// whatever single-byte page a user would choose: the byte E9 becomes C3 A9, "é".
Shown Show(const TID3v2& t) {
    const auto text = [](const std::string& bytes, ID3v2::TextEncoding e) {
        return ID3v2::ToUtf8(bytes, e, ID3v2::CodePage::Latin1);
    };
    const auto& e = t.Encodings;
    // Filled by position in the order Shown declares its members. The six texts share one type, so
    // swapping two members there would compile and mix up the fields.
    return {t.MajorVersion,
            text(t.Title, e.Title),
            text(t.Artist, e.Artist),
            text(t.Album, e.Album),
            text(t.Year, e.Year),
            text(t.Genre, e.Genre),
            text(t.Comment, e.Comment),
            t.TrackNumber};
}

// The string that opens each case goes to the NamedCase base, and the two values after it fill
// file and expected. CaseName() then labels the test.
struct VersionCase : NamedCase {
    Bytes file;
    Shown expected;
};

// Keeps no state of its own. The suites for ID3v2.4, genres, ID3v2.2 and ID3v1 share it, so one
// test body serves them all.
class VersionTest : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionTest, ShowsTheFields) {
    const TempDir dir;
    TID3v2 tag;
    // The result must be true even for a file without a tag, so it does not tell whether a tag was
    // found. That shows in the major version and the fields compared next.
    ASSERT_TRUE(tag.ReadTag(dir.Write("f.mp3", GetParam().file)));
    EXPECT_EQ(Show(tag), GetParam().expected);
}

// Le and Be leave out the third argument of Utf16, which the cases for encoding byte 2 pass as
// false to get text without a byte order mark. Texts made here start with their mark: FF FE from
// Le, FE FF from Be.
Bytes Le(std::u16string_view s) {
    return Utf16(s, true);
}

Bytes Be(std::u16string_view s) {
    return Utf16(s, false);
}

// The base for most expected values: all but version and title stay empty. A case that expects
// another field starts from Title(4, "") and sets that field through With.
Shown Title(uint8_t major, std::string title) {
    Shown s;
    s.major = major;
    s.title = std::move(title);
    return s;
}

Shown TitleArtist(uint8_t major, std::string title, std::string artist) {
    Shown s = Title(major, std::move(title));
    s.artist = std::move(artist);
    return s;
}

// Put behind the frame under test to show where that frame ended. If its size were misread by even
// one byte, the reader would miss this frame and the artist would be empty.
const Bytes kArtist24 = Frame24("TPE1", Latin1("Artist"));

// The first two cases hold 199 letters and an encoding byte, 200 in all. Synchsafe that is 00 00
// 01 48, as 1 * 128 + 72; the second case writes the plain 00 00 00 C8, whose top bit no synchsafe
// byte can have, and must give the same title. An unsynchronised FF 00 is read as FF, be it
// flagged on the frame (0x02) or on the tag (0x80). The extended header's size of 0x0C counts its
// own four bytes: eleven bytes and the final 01 make twelve. For the year, TDRC goes before TDRL,
// then TDOR, then TYER, whatever their order in the file.
INSTANTIATE_TEST_SUITE_P(
    Id3v24, VersionTest,
    testing::Values(
        VersionCase{"synchsafe_frame_size",
                    Tag(Frame24("TIT2", Latin1(Bytes(199, 't'))) + kArtist24, 4) + kAudio,
                    TitleArtist(4, Bytes(199, 't'), "Artist")},
        VersionCase{"plain_size_with_top_bit_taken_as_such",
                    Tag("TIT2\0\0\0\xC8\0\0"s + Latin1(Bytes(199, 't')) + kArtist24, 4) + kAudio,
                    TitleArtist(4, Bytes(199, 't'), "Artist")},
        VersionCase{"frame_unsynchronised", Tag(Frame24("TIT2", "\0A\xFF\0B"s, 0x02), 4),
                    Title(4, "A\xC3\xBF"
                             "B")},
        VersionCase{"tag_unsynchronised", Tag(Frame24("TIT2", "\0A\xFF\0\xE0"s), 4, 0x80),
                    Title(4, "A\xC3\xBF\xC3\xA0")},
        VersionCase{"data_length_indicator",
                    Tag(Frame24("TIT2", "\0\0\0\x06"s + Latin1("Title"), 0x01) + kArtist24, 4),
                    TitleArtist(4, "Title", "Artist")},
        VersionCase{"group_byte", Tag(Frame24("TIT2", "G"s + Latin1("Title"), 0x40), 4),
                    Title(4, "Title")},
        VersionCase{"compressed_passed_over",
                    Tag(Frame24("TIT2", "\0\0\0\x09x\x9C\x03\0\0\0\0\x01"s, 0x09) + kArtist24, 4),
                    TitleArtist(4, "", "Artist")},
        VersionCase{"encrypted_passed_over",
                    Tag(Frame24("TIT2", "\x80"s + Latin1("secret"), 0x04) + kArtist24, 4),
                    TitleArtist(4, "", "Artist")},
        VersionCase{"extended_header_passed_over",
                    Tag("\0\0\0\x0C\x01\x20\x05\x08\x1A\x2B\x3C"s + "\x01"s +
                            Frame24("TIT2", Latin1("Title")),
                        4, 0x40),
                    Title(4, "Title")},
        // Flagged by some taggers with no extended header written: the frames follow at once.
        VersionCase{"extended_header_flag_without_the_header",
                    Tag(Frame24("TIT2", Latin1("Title")) + kArtist24, 4, 0x40),
                    TitleArtist(4, "Title", "Artist")},
        VersionCase{
            "extended_header_flag_without_the_header_digit_in_the_id",
            Tag(Frame24("TPE2", Latin1("Band")) + Frame24("TIT2", Latin1("Title")), 4, 0x40),
            Title(4, "Title")},
        VersionCase{"extended_header_larger_than_the_tag",
                    Tag("\0\0\x7F\x7F\x01\0"s + Frame24("TIT2", Latin1("Title")), 4, 0x40),
                    Title(4, "")},
        VersionCase{"footer_is_no_frame",
                    Tag(Frame24("TIT2", Latin1("Title")), 4, 0x10) + "3DI\x04\0\x10\0\0\0\x10"s,
                    Title(4, "Title")},
        VersionCase{"latin1", Tag(Frame24("TIT2", Latin1("Caf\xE9")), 4), Title(4, "Café")},
        VersionCase{"utf16_little_endian", Tag(Frame24("TIT2", "\x01" + Le(u"Пётр")), 4),
                    Title(4, "Пётр")},
        VersionCase{"utf16_big_endian", Tag(Frame24("TIT2", "\x01" + Be(u"Пётр")), 4),
                    Title(4, "Пётр")},
        VersionCase{"utf16be_without_mark",
                    Tag(Frame24("TIT2", "\x02" + Utf16(u"Ελένη", false, false)), 4),
                    Title(4, "Ελένη")},
        VersionCase{"utf8", Tag(Frame24("TIT2", "\x03Zażółć"s), 4), Title(4, "Zażółć")},
        VersionCase{"utf8_values_joined", Tag(Frame24("TIT2", "\x03Один\0Два\0"s), 4),
                    Title(4, "Один / Два")},
        VersionCase{"latin1_values_joined_empty_ones_left_out",
                    Tag(Frame24("TIT2", "\0A\0\0 B \0"s), 4), Title(4, "A / B")},
        VersionCase{"utf16_values_each_with_its_mark",
                    Tag(Frame24("TIT2", "\x01" + Le(u"Один") + "\0\0"s + Be(u"Два") + "\0\0"s), 4),
                    Title(4, "Один / Два")},
        VersionCase{"utf16be_values",
                    Tag(Frame24("TIT2", "\x02" + Utf16(u"A", false, false) + "\0\0"s +
                                            Utf16(u"日本", false, false)),
                        4),
                    Title(4, "A / 日本")},
        VersionCase{"recording_time_gives_the_year",
                    Tag(Frame24("TDRC", Latin1("2001-05-30T14:00")), 4),
                    With(Title(4, ""), [](Shown& s) { s.year = "2001"; })},
        VersionCase{"recording_time_before_year_frame",
                    Tag(Frame24("TYER", Latin1("1999")) + Frame24("TDRC", "\x01" + Le(u"2004")), 4),
                    With(Title(4, ""), [](Shown& s) { s.year = "2004"; })},
        VersionCase{"year_frame_without_recording_time", Tag(Frame24("TYER", Latin1("1999")), 4),
                    With(Title(4, ""), [](Shown& s) { s.year = "1999"; })},
        VersionCase{"release_time_without_recording_time",
                    Tag(Frame24("TDRL", Latin1("1999-02")) + Frame24("TDOR", Latin1("1970")), 4),
                    With(Title(4, ""), [](Shown& s) { s.year = "1999"; })},
        VersionCase{"original_release_time_last",
                    Tag(Frame24("TDOR", "\x03" + "1970"s) + Frame24("TYER", Latin1("1988")), 4),
                    With(Title(4, ""), [](Shown& s) { s.year = "1970"; })},
        VersionCase{"recording_time_before_release_times",
                    Tag(Frame24("TDOR", Latin1("1970")) + Frame24("TDRL", Latin1("1999")) +
                            Frame24("TDRC", Latin1("2004-01-01")),
                        4),
                    With(Title(4, ""), [](Shown& s) { s.year = "2004"; })},
        VersionCase{"release_time_of_an_id3v23_tag_is_no_year", Tag(Frame("TDRL", Latin1("1999"))),
                    Title(3, "")},
        VersionCase{"recording_time_that_is_no_date", Tag(Frame24("TDRC", Latin1("circa 90")), 4),
                    With(Title(4, ""), [](Shown& s) { s.year = "circa 90"; })},
        VersionCase{"comment_in_utf16_with_description",
                    Tag(Frame24("COMM", "\x01"
                                        "eng" +
                                            Le(u"Описание") + "\0\0"s + Le(u"Текст")),
                        4),
                    With(Title(4, ""), [](Shown& s) { s.comment = "Текст"; })},
        VersionCase{"comment_in_utf8",
                    Tag(Frame24("COMM", "\x03"
                                        "engДа\0Нет"s),
                        4),
                    With(Title(4, ""), [](Shown& s) { s.comment = "Нет"; })},
        VersionCase{"unicode_track_number", Tag(Frame24("TRCK", "\x01" + Le(u"3/12")), 4),
                    With(Title(4, ""), [](Shown& s) { s.track = 3; })}),
    CaseName());

// Leaves the title empty because the genre files hold nothing but a TCON frame.
Shown Genre(uint8_t major, std::string genre) {
    Shown s = Title(major, "");
    s.genre = std::move(genre);
    return s;
}

// The same bytes mean different things by version: a bare 17 is Rock in ID3v2.4 but stays the name
// "17" in ID3v2.3, where a reference needs brackets. Of (13)(17) the first reference alone counts,
// giving Pop, while values split by a zero byte are joined: RX and CR become "Remix / Cover". A
// name behind a reference wins, so (17)Рок shows Рок. A number outside the list, such as 300, is
// kept as text.
INSTANTIATE_TEST_SUITE_P(
    Genres, VersionTest,
    testing::Values(VersionCase{"bare_number", Tag(Frame24("TCON", Latin1("17")), 4),
                                Genre(4, "Rock")},
                    VersionCase{"remix_and_cover", Tag(Frame24("TCON", "\0RX\0CR"s), 4),
                                Genre(4, "Remix / Cover")},
                    VersionCase{"references_as_before", Tag(Frame24("TCON", Latin1("(13)(17)")), 4),
                                Genre(4, "Pop")},
                    VersionCase{"number_and_name",
                                Tag(Frame24("TCON", "\x03"
                                                    "8\0Jazz Funk"s),
                                    4),
                                Genre(4, "Jazz / Jazz Funk")},
                    VersionCase{"unknown_number_shown_as_it_stands",
                                Tag(Frame24("TCON", Latin1("300")), 4), Genre(4, "300")},
                    VersionCase{"number_in_utf16", Tag(Frame24("TCON", "\x01" + Le(u"17")), 4),
                                Genre(4, "Rock")},
                    VersionCase{"reference_in_utf16_of_an_id3v23_tag",
                                Tag(Frame("TCON", "\x01" + Le(u"(17)Рок"))), Genre(3, "Рок")},
                    VersionCase{"bare_number_of_an_id3v23_tag_is_a_name",
                                Tag(Frame("TCON", Latin1("17"))), Genre(3, "17")}),
    CaseName());

// Mirrors kFrames22 field by field, so the two must change together: (17) there is Rock here, and
// 4/9 is track 4. The title alone varies, because the cases differ in the frame or frames before
// the shared ones.
Shown AllOf22(std::string title) {
    return {2, std::move(title), "Artist", "Album", "1987", "Rock", "Nice", 4};
}

// In COM the text follows an encoding byte, the language eng and an empty description ended by a
// zero byte. Coming after the title frame, these frames are found only if the sizes before them
// were read correctly.
const Bytes kFrames22 = Frame22("TP1", Latin1("Artist")) + Frame22("TAL", Latin1("Album")) +
                        Frame22("TYE", Latin1("1987")) + Frame22("TCO", Latin1("(17)")) +
                        Frame22("COM", "\0eng\0Nice"s) + Frame22("TRK", Latin1("4/9"));

// The 70000 picture bytes need all three bytes of an ID3v2.2 frame size: 70000 is 01 11 70. A
// reader that dropped the top byte would land inside the picture. TIT is the start of the later
// TIT2 but no title here, so it is passed over. The tag flag 0x40 means compression in this
// version, where in ID3v2.4 it announces an extended header; such a tag gives its version and no
// fields.
INSTANTIATE_TEST_SUITE_P(
    Id3v22, VersionTest,
    testing::Values(
        VersionCase{"three_letter_ids", Tag(Frame22("TT2", Latin1("Title")) + kFrames22, 2),
                    AllOf22("Title")},
        VersionCase{
            "picture_passed_over",
            Tag(Frame22("PIC", Bytes(70000, 'P')) + Frame22("TT2", Latin1("Title")) + kFrames22,
                2) +
                kAudio,
            AllOf22("Title")},
        VersionCase{"utf16_terminated",
                    Tag(Frame22("TT2", "\x01" + Le(u"Ёлка") + "\0\0"s) + kFrames22, 2),
                    AllOf22("Ёлка")},
        VersionCase{"four_letter_ids_are_not_its_own",
                    Tag(Frame22("TIT", Latin1("x")) + Frame22("TT2", Latin1("Title")), 2),
                    Title(2, "Title")},
        VersionCase{"compressed_tag_not_read", Tag(Frame22("TT2", Latin1("Title")), 2, 0x40),
                    Title(2, "")}),
    CaseName());

// What kV1 shows, so a change to one calls for the same change in the other. Track is 0 because
// kV1 carries none.
Shown V1(std::string title) {
    return {1, std::move(title), "Artist", "Album", "1999", "Jazz", "Comment", 0};
}

// The last two values are the track, 0 for none, and the genre number 8, which shows as Jazz. It
// is const: each case alters a copy through With, or the bytes made from it.
const Id3v1 kV1{"Title", "Artist", "Album", "1999", "Comment", 0, 8};

// The record counts only as the last 128 bytes of the file, hence kV1 always comes last. An ID3v2
// tag wins as a whole: with a lone TPE1 frame the title stays empty and is not filled from the
// record behind it. A tag of unknown version 5 leaves the field to the record. Genre 200 is
// outside the list and shows nothing, unlike the text 300 in a TCON frame. The final case is 103
// bytes long, too short to hold a record even though it starts with TAG.
INSTANTIATE_TEST_SUITE_P(
    Id3v1Tags, VersionTest,
    testing::Values(
        VersionCase{"v1_at_the_end", kAudio + kV1.bytes(), V1("Title")},
        VersionCase{"v11_track_number", kAudio + With(kV1, [](Id3v1& t) { t.track = 12; }).bytes(),
                    With(V1("Title"), [](Shown& s) { s.track = 12; })},
        VersionCase{"v1_latin1", kAudio + With(kV1, [](Id3v1& t) { t.title = "Caf\xE9 "; }).bytes(),
                    V1("Café")},
        VersionCase{"v1_old_bytes_behind_the_end",
                    kAudio +
                        [] {
                            // A fresh copy, so that the overwriting below does not reach the other
                            // cases.
                            Bytes b = kV1.bytes();
                            // Offset 3 skips the TAG mark and lands on the title field. The nine
                            // bytes are "Title", a zero and "old"; the literal's own closing zero
                            // is not copied. The title has to end at the first zero, without the
                            // leftover "old".
                            std::memcpy(b.data() + 3, "Title\0old", 9);
                            return b;
                        }(),
                    V1("Title")},
        VersionCase{"v1_genre_outside_the_list",
                    kAudio + With(kV1, [](Id3v1& t) { t.genre = 200; }).bytes(),
                    With(V1("Title"), [](Shown& s) { s.genre = ""; })},
        VersionCase{"v23_tag_wins_over_v1", Tag(Frame("TIT2", Latin1("Two"))) + kV1.bytes(),
                    Title(3, "Two")},
        VersionCase{"v24_tag_wins_over_v1", Tag(Frame24("TPE1", Latin1("Two")), 4) + kV1.bytes(),
                    With(Title(4, ""), [](Shown& s) { s.artist = "Two"; })},
        VersionCase{"unknown_version_gives_way_to_v1",
                    Tag(Frame("TIT2", Latin1("Five")), 5) + kV1.bytes(), V1("Title")},
        VersionCase{"no_v1_in_a_short_file", "TAG" + Bytes(100, 'x'), Title(0, "")}),
    CaseName());

// --- The bytes a UTF-16 field keeps --------------------------------------------------------

struct BytesCase : NamedCase {
    // The whole file, with one title frame in its tag.
    Bytes file;
    // The exact bytes the field must keep, byte order mark included, which a comparison of the
    // shown text alone could not check.
    Bytes title;
    // The same bytes as UTF-8. It can be shorter than the kept bytes, since a zero unit or half a
    // surrogate pair is kept but not shown.
    std::string shown;
};

// Separate from VersionTest because these cases look at the raw bytes of the title too, where
// VersionTest compares converted text.
class Utf16BytesTest : public testing::TestWithParam<BytesCase> {};

TEST_P(Utf16BytesTest, KeepsWholeCodeUnits) {
    const TempDir dir;
    TID3v2 tag;
    ASSERT_TRUE(tag.ReadTag(dir.Write("f.mp3", GetParam().file)));
    // Checked before the conversion, so a failure here points to the reading and trimming, and one
    // in the next check alone to ToUtf8.
    EXPECT_EQ(tag.Title, GetParam().title);
    EXPECT_EQ(ID3v2::ToUtf8(tag.Title, tag.Encodings.Title, ID3v2::CodePage::Latin1),
              GetParam().shown);
}

// Trimming must go by two-byte units. U+0120 is 20 01 in little endian, which looks like a blank
// and a control byte but is one letter. Of 130 letters 123 stay: 2 bytes of mark and 246 of text,
// 248 in all, and the half unit behind them is dropped. With 122 letters before an emoji the 123rd
// unit is D83D, half of a pair: it is kept but not shown. ID3v2.4 values with different marks are
// joined in the byte order of the first, so the little-endian Б is turned round.
INSTANTIATE_TEST_SUITE_P(
    Trim, Utf16BytesTest,
    testing::Values(
        // The last code unit of "й" is 39 04: a byte-wise trim took its 0x04.
        BytesCase{"cyrillic_last_letter", Tag(Frame("TIT2", "\x01" + Le(u"Чайковский") + "\0\0"s)),
                  Le(u"Чайковский"), "Чайковский"},
        BytesCase{"big_endian_last_letter", Tag(Frame("TIT2", "\x01" + Be(u"Пётр"))), Be(u"Пётр"),
                  "Пётр"},
        BytesCase{"unit_0120_stays", Tag(Frame("TIT2", "\x01" + Le(u"AĠ"))), Le(u"AĠ"), "AĠ"},
        BytesCase{"blank_units_at_the_end_go", Tag(Frame("TIT2", "\x01" + Le(u"A \r\n\t"))),
                  Le(u"A"), "A"},
        BytesCase{"blank_after_the_mark_stays", Tag(Frame("TIT2", "\x01" + Le(u" A"))), Le(u" A"),
                  " A"},
        BytesCase{"inner_zero_unit_stays_and_ends_the_text",
                  Tag(Frame("TIT2", "\x01" + Le(u"A") + "\0\0"s + Le(u"B"))),
                  Le(u"A") + "\0\0"s + Le(u"B"), "A"},
        BytesCase{"half_a_unit_cut_by_the_window",
                  Tag(Frame("TIT2", "\x01" + Le(std::u16string(130, u'Ж')))),
                  Le(std::u16string(123, u'Ж')),
                  [] {
                      // Built in a loop because std::string(123, c) repeats a single char, and Ж
                      // takes two bytes in UTF-8.
                      std::string s;
                      // 123 is the count of whole units that the expected title bytes hold as
                      // well; both have to change together.
                      for (int i = 0; i < 123; ++i)
                          s += "Ж";
                      return s;
                  }()},
        BytesCase{"surrogate_pair_cut_by_the_window",
                  Tag(Frame("TIT2", "\x01" + Le(std::u16string(122, u'a') + u"😀😀"))),
                  Le(std::u16string(122, u'a') + u"\xD83D"), std::string(122, 'a')},
        BytesCase{"v24_values_in_the_first_mark_s_order",
                  Tag(Frame24("TIT2", "\x01" + Be(u"A") + "\0\0"s + Le(u"Б")), 4), Be(u"A / Б"),
                  "A / Б"}),
    CaseName());

// TEST takes the suite name as plain text and does not use the fixture class, so this runs once,
// beside the parameterised Trim/Utf16BytesTest.
TEST(Utf16BytesTest, CommentAndLinkBehindAUtf16Description) {
    const TempDir dir;
    TID3v2 tag;
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
    // and the e of eng is one. The description ends at a zero unit of two bytes, and a search for
    // a single zero byte could stop inside a letter.
    ASSERT_TRUE(tag.ReadTag(dir.Write(
        "f.mp3", Tag(Frame("COMM", "\x01"
                                   "eng"s +
                                       Le(u"Заметка") + "\0\0"s + Le(u"Хорошо")) +
                     Frame("WXXX", "\x01"s + Le(u"Сайт") + "\0\0http://example.org/"s)))));
    // The comment keeps the byte order mark that stands before its own text, not the one before
    // the description.
    EXPECT_EQ(tag.Comment, Le(u"Хорошо"));
    EXPECT_EQ(tag.Encodings.Comment, ID3v2::TextEncoding::Utf16);
    // Links are ISO-8859-1 whatever the description's encoding.
    EXPECT_EQ(tag.UserUrl, "http://example.org/");
    EXPECT_EQ(tag.Encodings.UserUrl, ID3v2::TextEncoding::Latin1);
}

// Goes through encoding bytes 0 to 3 and then 7, each in a different field, so that an encoding
// kept once for the whole tag would fail.
TEST(EncodingsTest, EachFieldSaysHowItIsStored) {
    const TempDir dir;
    TID3v2 tag;
    ASSERT_TRUE(tag.ReadTag(
        dir.Write("f.mp3", Tag(Frame24("TIT2", Latin1("a")) + Frame24("TPE1", "\x01" + Le(u"b")) +
                                   Frame24("TALB", "\x02" + Utf16(u"c", false, false)) +
                                   Frame24("TCON", "\x03Rock"s) + Frame24("TCOM", "\x07x"s),
                               4))));
    const auto& e = tag.Encodings;
    EXPECT_EQ(e.Title, ID3v2::TextEncoding::Latin1);
    EXPECT_EQ(e.Artist, ID3v2::TextEncoding::Utf16);
    EXPECT_EQ(e.Album, ID3v2::TextEncoding::Utf16BE);
    EXPECT_EQ(e.Genre, ID3v2::TextEncoding::Utf8);
    // An encoding byte the standard does not know: the bytes as single-byte text.
    EXPECT_EQ(e.Composer, ID3v2::TextEncoding::Latin1);
    // The unknown byte 7 is still taken off as an encoding byte and does not become part of the
    // text.
    EXPECT_EQ(tag.Composer, "x");

    // A reader used again forgets them.
    ASSERT_TRUE(tag.ReadTag(dir.Write("plain.mp3", kAudio)));
    // Artist was UTF-16 in the first file. Had the old value stayed, a later single-byte text
    // would be converted as UTF-16.
    EXPECT_EQ(tag.Encodings.Artist, ID3v2::TextEncoding::Latin1);
    EXPECT_EQ(tag.Artist, "");
}

TEST(Id3v1Test, HeaderFactsAndOneReadAtTheEnd) {
    const TempDir dir;
    // The 100000 filler bytes make reading through the file show up in the count below. They are
    // FF, so the start of the file is no ID3v2 header either.
    const std::string path = dir.Write("v1.mp3", Bytes(100000, '\xFF') + kV1.bytes());
    TID3v2 tag;
    ASSERT_TRUE(tag.ReadTag(path));
    EXPECT_TRUE(tag.HasTag);
    EXPECT_EQ(tag.MajorVersion, 1);
    // For ID3v1 the size is that of the record at the end of the file, not of anything before the
    // audio.
    EXPECT_EQ(tag.TagSize, 128);
    // Comes after the checks on the header facts, so those still run where reads can't be counted;
    // the skip leaves the test here.
    if (!CanCountReads())
        GTEST_SKIP() << "/proc/self/io is not available";
    // The header and the 128 bytes at the end, nothing between.
    const ReadCounter counter;
    // Reads the same file a second time, so that neither writing it nor the first reading falls
    // within the count.
    ASSERT_TRUE(tag.ReadTag(path));
    EXPECT_EQ(counter.Delta(), 10 + 128);
}

// --- The size rule shared with the media layer -------------------------------------------

struct LengthCase {
    // The first ten bytes of a file, be they a tag header or not.
    Bytes header;
    // The offset of the first byte behind the tag, or 0 when the bytes are no tag header.
    int64_t expected;
};

// Needs no file: the rule works on the ten bytes alone.
class TagLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(TagLengthTest, GivesWhereTheAudioBegins) {
    // An ASSERT, not an EXPECT: a shorter string would make the memcpy below read past its end.
    ASSERT_EQ(GetParam().header.size(), 10u);
    std::array<unsigned char, 10> bytes{};
    std::memcpy(bytes.data(), GetParam().header.data(), 10);
    EXPECT_EQ(ID3v2::TagLength(bytes), GetParam().expected);
}

// The four size bytes weigh 2097152, 16384, 128 and 1, and the ten header bytes are added: 00 00
// 02 01 gives 2 * 128 + 1 + 10 = 267. Top bits are not masked off, so 80 counts as 128 and gives
// 138, and four times FF gives 255 * 2113665 + 10 = 538984585. Flag 0x10 adds ten bytes for a
// footer in version 4, 277 in place of 267, but not in version 3. A lower-case id3 and the start
// of an MPEG frame give 0.
INSTANTIATE_TEST_SUITE_P(Examples, TagLengthTest,
                         testing::Values(LengthCase{Header("\0\0\x02\x01"s), 267},
                                         LengthCase{Header("\0\0\0\x80"s), 138},
                                         LengthCase{Header("\0\0\0\0"s, 4, 0x10), 20},
                                         LengthCase{Header("\0\0\x02\x01"s, 4, 0x10), 277},
                                         LengthCase{Header("\0\0\x02\x01"s, 3, 0x10), 267},
                                         LengthCase{Header("\xFF\xFF\xFF\xFF"s, 2), 538984585},
                                         LengthCase{"id3\x03\0\0\0\0\0\0"s, 0},
                                         LengthCase{"\xFF\xFB\x90\x64" + Bytes(6, '\0'), 0}));

} // namespace
