// ReadTag on whole files assembled from bytes: the header and its size rule, the frame walk
// and its stops, and the track number.
#include "NamedCase.h"
#include "ReaderExpect.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace std::string_literals;
using namespace tagtest;
using namespace testsupport;

namespace {

// Takes the expected fields by value, so a caller can pass a temporary and get it back with the
// title set. A title with a zero byte inside, such as the unsynchronised case below, has to come
// from an s literal, since a plain literal would end at the zero.
TID3v2 WithTitle(TID3v2 t, const Bytes& title) {
    t.Title = title;
    return t;
}

// --- Header and size rule, and the frame walk --------------------------------------------

struct ReadCase : NamedCase {
    // The base is the first element of the aggregate, so an initialiser list starts with the case
    // name and goes on with file, expected and, for a read that fails, ok.
    Bytes file;
    // A default TID3v2 for a failed read and for a file without a tag. A tag whose size is
    // rejected still keeps its version.
    TID3v2 expected;
    bool ok = true; // what ReadTag returns
};

class ReadTagTest : public testing::TestWithParam<ReadCase> {};

// Both checks are EXPECT, so a wrong return value does not hide which fields differ.
TEST_P(ReadTagTest, GivesTheseFields) {
    const TempDir dir;
    TID3v2 tag;
    EXPECT_EQ(tag.ReadTag(dir.Write("f.mp3", GetParam().file)), GetParam().ok);
    ExpectFields(tag, GetParam().expected);
}

// The length is that of the whole result, not of the filling; one below head.size() would cut the
// head.
Bytes Padded(const Bytes& head, size_t length) {
    Bytes b = head;
    b.resize(length, '\0');
    return b;
}

// The size is the four bytes weighted by 2^21, 2^14, 2^7 and 1, plus 10 for the header: 00 00 02
// 01 gives 2 * 128 + 1 + 10 = 267. A top bit counts as well, so a last byte of 0x80 gives 128 + 10
// = 138. A total equal to the file length is accepted (267 in 267); one byte more (268 in 267)
// leaves TagSize at 0, yet ReadTag returns true. It returns false for the files shorter than ten
// bytes.
INSTANTIATE_TEST_SUITE_P(
    SizeRule, ReadTagTest,
    testing::Values(
        ReadCase{"exactly_ten_bytes", Header("\0\0\0\0"s), HeaderOnly(3, 10)},
        ReadCase{"nine_bytes", Header("\0\0\0\0"s).substr(0, 9), TID3v2(), false},
        ReadCase{"empty_file", "", TID3v2(), false},
        ReadCase{"no_tag", Padded("RIFF", 100), TID3v2()},
        ReadCase{"lower_case_id3", Padded("id3\x03", 100), TID3v2()},
        ReadCase{"size_267_in_1000", Padded(Header("\0\0\x02\x01"s), 1000), HeaderOnly(3, 267)},
        ReadCase{"size_267_in_200", Padded(Header("\0\0\x02\x01"s), 200), HeaderOnly(3, 0)},
        ReadCase{"size_267_in_267", Padded(Header("\0\0\x02\x01"s), 267), HeaderOnly(3, 267)},
        ReadCase{"size_268_in_267", Padded(Header("\0\0\x02\x02"s), 267), HeaderOnly(3, 0)},
        ReadCase{"top_bit_not_cleared", Padded(Header("\0\0\0\x80"s), 200), HeaderOnly(3, 138)},
        ReadCase{"all_size_bits_in_small_file", Padded(Header("\xFF\xFF\xFF\xFF"s), 200),
                 HeaderOnly(3, 0)},
        ReadCase{"unknown_version_frames_not_read", Tag(Frame("TIT2", Latin1("Five")), 5) + kAudio,
                 HeaderOnly(5, 25)},
        ReadCase{"version_2_2_frames_not_read", Padded(Header("\0\0\0\x20"s, 2), 100),
                 HeaderOnly(2, 42)}),
    CaseName());

// The result when both fixture frames are read. The size is a parameter because the cases add
// further frames that count into it.
TID3v2 TitleArtist(int32_t tagSize) {
    TID3v2 t = HeaderOnly(3, tagSize);
    t.Title = "Title";
    t.Artist = "Artist";
    return t;
}

// Sizes of the fixtures below: 10 header + 16 per "Title" frame + 17 per "Artist" frame.
constexpr int32_t kTA = 10 + 16 + 17;

// TagSize comes from the header, so it includes frames behind a stop: 43 + 11 with the bad id. At
// most 250 bytes of a frame are wanted, and they must be there: with 100 declared and 40 present
// the artist stays empty, while with 1000 declared and 300 present the 250 are found and 249
// letters remain after the encoding byte. A frame whose header lies inside the tag is read even
// where its data runs past the tag's end.
INSTANTIATE_TEST_SUITE_P(
    Frames, ReadTagTest,
    testing::Values(
        ReadCase{"all_twelve", Tag(AllTwelveFrames() + kPadding) + kAudio,
                 AllTwelveFields(10 + static_cast<int32_t>(AllTwelveFrames().size()) + 32)},
        ReadCase{"two_comments_last_wins",
                 Tag(Frame("COMM", "\0eng\0first"s) + Frame("COMM", "\0eng\0second"s)),
                 With(HeaderOnly(3, 10 + 20 + 21), [](TID3v2& t) { t.Comment = "second"; })},
        ReadCase{"empty_frame_replaces_earlier", Tag(kTitle + kArtist + Frame("TIT2", "")) + kAudio,
                 With(TitleArtist(kTA + 10), [](TID3v2& t) { t.Title.clear(); })},
        ReadCase{"empty_frame_walk_goes_on", Tag(Frame("TCOM", "") + kTitle) + kAudio,
                 TitleOnly(10 + 10 + 16)},
        ReadCase{"frame_of_300_bytes",
                 Tag(Frame("TIT2", Latin1(Bytes(299, 'x'))) + kArtist) + kAudio,
                 [] {
                     // The long frame takes 10 + 1 + 299 = 310 bytes. The artist behind it is
                     // found by that full size, not by the number of bytes read.
                     TID3v2 t = HeaderOnly(3, 10 + 310 + 17);
                     // The encoding byte is one of the 250 bytes read, which leaves 249 for the
                     // text.
                     t.Title = Bytes(249, 'x');
                     t.Artist = "Artist";
                     return t;
                 }()},
        ReadCase{"long_frame_behind_small_ones",
                 Tag(Frame("TALB", Latin1("a")) + Frame("TYER", Latin1("b")) +
                     Frame("TCOM", Latin1("c")) + Frame("TIT2", Latin1(Bytes(249, 't'))) + kArtist),
                 [] {
                     // Three frames of 10 + 1 + 1 bytes, then a title frame of 10 + 1 + 249 = 260,
                     // whose data fills the 250 bytes exactly and so loses nothing.
                     TID3v2 t = HeaderOnly(3, 10 + 3 * 12 + 260 + 17);
                     t.Album = "a";
                     t.Year = "b";
                     t.Composer = "c";
                     t.Title = Bytes(249, 't');
                     t.Artist = "Artist";
                     return t;
                 }()},
        ReadCase{"large_unknown_frame_skipped",
                 Tag(kTitle + Frame("APIC", Bytes(100000, 'P')) + kArtist) + kAudio,
                 TitleArtist(kTA + 100010)},
        ReadCase{"unknown_id_with_odd_bytes_skipped",
                 Tag(kTitle + Frame("T\0\0\0"s, "data") + kArtist), TitleArtist(kTA + 14)},
        ReadCase{"id_with_digit_first_stops", Tag(kTitle + Frame("1IT2", "x") + kArtist),
                 TitleOnly(kTA + 11)},
        ReadCase{"lower_case_id_stops", Tag(kTitle + Frame("tpe1", "x") + kArtist),
                 TitleOnly(kTA + 11)},
        ReadCase{"padding_stops", Tag(kTitle + kPadding + kArtist), TitleOnly(kTA + 32)},
        ReadCase{"extended_header_stops", Tag(Be32(6) + "\0\0\0\0\0\0"s + kTitle, 3, 0x40) + kAudio,
                 HeaderOnly(3, 10 + 10 + 16)},
        ReadCase{"unsynchronised_read_as_stored",
                 Tag(Frame("TIT2", Latin1("A\xFF\x00"
                                          "B"s)),
                     3, 0x80) +
                     kAudio,
                 WithTitle(HeaderOnly(3, 10 + 15), "A\xFF\0B"s)},
        ReadCase{"frame_flags_ignored", Tag(Frame("TIT2", Latin1("Title"), -1, 0x00C0)),
                 TitleOnly(26)},
        ReadCase{"negative_size_stops",
                 Tag(kTitle + Frame("TPE1", Latin1("Artist"), 0x80000010) + kArtist),
                 TitleOnly(kTA + 17)},
        ReadCase{"frame_beyond_tag_size_not_read", Header(SyncSafe(16)) + kTitle + kArtist + kAudio,
                 TitleOnly(26)},
        ReadCase{"tag_longer_than_file_reads_nothing", Header(SyncSafe(1000)) + kTitle,
                 HeaderOnly(3, 0)},
        ReadCase{"file_ends_in_frame_header", Tag(kTitle + Bytes("TPE1\0\0", 6)),
                 TitleOnly(10 + 16 + 6)},
        ReadCase{"last_frame_declares_100_of_40",
                 Tag(kTitle + Frame("TPE1", Latin1(Bytes(39, 'a')), 100)), TitleOnly(10 + 16 + 50)},
        ReadCase{"last_frame_declares_1000_of_300",
                 Tag(kTitle + Frame("TPE1", Latin1(Bytes(299, 'a')), 1000)),
                 With(TitleOnly(10 + 16 + 310), [](TID3v2& t) { t.Artist = Bytes(249, 'a'); })},
        ReadCase{"last_frame_runs_past_tag_into_audio",
                 Header(SyncSafe(16 + 10)) + kTitle + Frame("TPE1", "", 8) + Latin1("Audio!!"),
                 With(TitleOnly(10 + 26), [](TID3v2& t) { t.Artist = "Audio!!"; })},
        ReadCase{"utf16_title_and_comment",
                 Tag(Frame("TIT2", "\x01\xFF\xFEH\0i\0"s) +
                     Frame("COMM", "\x01"
                                   "eng\xFF\xFE\0\0\xFF\xFEH\0i\0"s) +
                     Frame("TRCK", "\x01\xFF\xFE"
                                   "1\0"s)),
                 [] {
                     // Whole code units: the last zero byte
                     // is the high byte of "i".
                     TID3v2 t = HeaderOnly(3, 10 + 17 + 24 + 15);
                     // The byte order mark stays part of the stored text.
                     t.Title = "\xFF\xFEH\0i\0"s;
                     // The empty description has a mark and a two-byte terminator of its own; the
                     // comment starts behind them.
                     t.Comment = "\xFF\xFEH\0i\0"s;
                     // TrackNumber keeps its default: the "1" stored as UTF-16 gives no number.
                     return t;
                 }()}),
    CaseName());

// --- Track number: the low eight bits of the parsed number ------------------------------

struct TrackCase {
    const char* text;
    uint8_t expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TrackCase. Without it a failing case would be printed as raw bytes, which include a pointer.
void PrintTo(const TrackCase& c, std::ostream* os) {
    *os << '\'' << c.text << '\'';
}

class TrackNumberFieldTest : public testing::TestWithParam<TrackCase> {};

TEST_P(TrackNumberFieldTest, KeepsLowEightBits) {
    const TempDir dir;
    TID3v2 tag;
    // An ASSERT, because after a failed read the track number would say nothing about how the text
    // is parsed.
    ASSERT_TRUE(tag.ReadTag(dir.Write("f.mp3", Tag(Frame("TRCK", Latin1(GetParam().text))))));
    EXPECT_EQ(tag.TrackNumber, GetParam().expected);
}

// The part before the slash must be a number as a whole: "7a" and "12 /15" give 0. A leading zero
// does not make it octal, and "$" marks hexadecimal, so "$1F" is 31. The result is cut to eight
// bits: 300 - 256 = 44, -1 becomes 255, and -2147483648 has only zeros in its low byte.
INSTANTIATE_TEST_SUITE_P(Examples, TrackNumberFieldTest,
                         testing::Values(TrackCase{"12/15", 12}, TrackCase{"7", 7},
                                         TrackCase{"07", 7}, TrackCase{"7a", 0},
                                         TrackCase{"/15", 0}, TrackCase{"12 /15", 0},
                                         TrackCase{"300", 44}, TrackCase{"-1", 255},
                                         TrackCase{"$1F", 31}, TrackCase{"-2147483648", 0}));

} // namespace
