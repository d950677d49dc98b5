// ReadTag on whole files assembled from bytes: header and size rule, the frame walk and its
// stops, the failure table, special files, and how much of a file is read.
#include "ID3v2.h"
#include "ReadCounter.h"
#include "TagBuilder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace std::string_literals;
using namespace tagtest;
using namespace testsupport;

namespace {

void ExpectFields(const TID3v2& actual, const TID3v2& expected) {
    EXPECT_EQ(actual.HasTag, expected.HasTag);
    EXPECT_EQ(actual.MajorVersion, expected.MajorVersion);
    EXPECT_EQ(actual.TagSize, expected.TagSize);
    EXPECT_EQ(actual.Title, expected.Title);
    EXPECT_EQ(actual.Artist, expected.Artist);
    EXPECT_EQ(actual.Album, expected.Album);
    EXPECT_EQ(actual.TrackNumber, expected.TrackNumber);
    EXPECT_EQ(actual.Year, expected.Year);
    EXPECT_EQ(actual.Genre, expected.Genre);
    EXPECT_EQ(actual.Comment, expected.Comment);
    EXPECT_EQ(actual.Composer, expected.Composer);
    EXPECT_EQ(actual.EncodedBy, expected.EncodedBy);
    EXPECT_EQ(actual.CopyrightMessage, expected.CopyrightMessage);
    EXPECT_EQ(actual.Languages, expected.Languages);
    EXPECT_EQ(actual.UserUrl, expected.UserUrl);
}

void ExpectCleared(const TID3v2& actual) {
    ExpectFields(actual, TID3v2());
}

// A header-only view of the expected result.
TID3v2 HeaderOnly(uint8_t major, int32_t tagSize) {
    TID3v2 t;
    t.HasTag = true;
    t.MajorVersion = major;
    t.TagSize = tagSize;
    return t;
}

// One frame of every kind the reader knows, and the fields they give.
Bytes FirstSixFrames() {
    return Frame("TIT2", Latin1("Blue Sky")) + Frame("TPE1", Latin1("The Band ")) +
           Frame("TALB", Latin1("Skies")) + Frame("TRCK", Latin1("3/12")) +
           Frame("TYER", Latin1("1999")) + Frame("TCON", Latin1("(17)"));
}

Bytes LastSixFrames() {
    return Frame("COMM", "\0eng\0Nice tune"s) + Frame("TCOM", Latin1("Someone")) +
           Frame("TENC", Latin1("Encoder 1.0")) + Frame("TCOP", Latin1("(c) 1999")) +
           Frame("TLAN", Latin1("eng")) + Frame("WXXX", "\0Home\0http://example.org/"s);
}

Bytes AllTwelveFrames() {
    return FirstSixFrames() + LastSixFrames();
}

TID3v2 AllTwelveFields(int32_t tagSize) {
    TID3v2 t = HeaderOnly(3, tagSize);
    t.Title = "Blue Sky";
    t.Artist = "The Band";
    t.Album = "Skies";
    t.TrackNumber = 3;
    t.Year = "1999";
    t.Genre = "Rock";
    t.Comment = "Nice tune";
    t.Composer = "Someone";
    t.EncodedBy = "Encoder 1.0";
    t.CopyrightMessage = "(c) 1999";
    t.Languages = "eng";
    t.UserUrl = "http://example.org/";
    return t;
}

TID3v2 WithTitle(TID3v2 t, const Bytes& title) {
    t.Title = title;
    return t;
}

const Bytes kAudio = Bytes(64, '\xFF') + Bytes(64, '\x00');

class ReaderTest : public testing::Test {
protected:
    TempDir m_dir;
    TID3v2 m_tag;
};

// --- Header and size rule -------------------------------------------------------------

struct HeaderCase {
    const char* name;
    Bytes file;
    bool ok;
    TID3v2 expected;
};

void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.name;
}

class HeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderTest, ReportsHeaderFacts) {
    const TempDir dir;
    TID3v2 tag;
    EXPECT_EQ(tag.ReadTag(dir.Write("f.mp3", GetParam().file)), GetParam().ok);
    ExpectFields(tag, GetParam().expected);
}

Bytes Padded(const Bytes& head, size_t length) {
    Bytes b = head;
    b.resize(length, '\0');
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    SizeRule, HeaderTest,
    testing::Values(
        HeaderCase{"exactly_ten_bytes", Header("\0\0\0\0"s), true, HeaderOnly(3, 10)},
        HeaderCase{"nine_bytes", Header("\0\0\0\0"s).substr(0, 9), false, TID3v2()},
        HeaderCase{"empty_file", "", false, TID3v2()},
        HeaderCase{"no_tag", Padded("RIFF", 100), true, TID3v2()},
        HeaderCase{"lower_case_id3", Padded("id3\x03", 100), true, TID3v2()},
        HeaderCase{"size_267_in_1000", Padded(Header("\0\0\x02\x01"s), 1000), true,
                   HeaderOnly(3, 267)},
        HeaderCase{"size_267_in_200", Padded(Header("\0\0\x02\x01"s), 200), true, HeaderOnly(3, 0)},
        HeaderCase{"size_267_in_267", Padded(Header("\0\0\x02\x01"s), 267), true,
                   HeaderOnly(3, 267)},
        HeaderCase{"size_268_in_267", Padded(Header("\0\0\x02\x02"s), 267), true, HeaderOnly(3, 0)},
        HeaderCase{"top_bit_not_cleared", Padded(Header("\0\0\0\x80"s), 200), true,
                   HeaderOnly(3, 138)},
        HeaderCase{"all_size_bits_in_small_file", Padded(Header("\xFF\xFF\xFF\xFF"s), 200), true,
                   HeaderOnly(3, 0)},
        HeaderCase{"unknown_version_frames_not_read",
                   Tag(Frame("TIT2", Latin1("Five")), 5) + kAudio, true, HeaderOnly(5, 25)},
        HeaderCase{"version_2_2_frames_not_read", Padded(Header("\0\0\0\x20"s, 2), 100), true,
                   HeaderOnly(2, 42)}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The frame walk -------------------------------------------------------------------

struct WalkCase {
    const char* name;
    Bytes file;
    TID3v2 expected;
};

void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}

class WalkTest : public testing::TestWithParam<WalkCase> {};

TEST_P(WalkTest, FillsFieldsFromFrames) {
    const TempDir dir;
    TID3v2 tag;
    EXPECT_TRUE(tag.ReadTag(dir.Write("f.mp3", GetParam().file)));
    ExpectFields(tag, GetParam().expected);
}

const Bytes kTitle = Frame("TIT2", Latin1("Title"));
const Bytes kArtist = Frame("TPE1", Latin1("Artist"));
const Bytes kPadding = Bytes(32, '\0');

TID3v2 TitleArtist(int32_t tagSize) {
    TID3v2 t = HeaderOnly(3, tagSize);
    t.Title = "Title";
    t.Artist = "Artist";
    return t;
}

TID3v2 TitleOnly(int32_t tagSize) {
    TID3v2 t = HeaderOnly(3, tagSize);
    t.Title = "Title";
    return t;
}

// Sizes of the fixtures below: 10 header + 16 per "Title" frame + 17 per "Artist" frame.
constexpr int32_t kTA = 10 + 16 + 17;

INSTANTIATE_TEST_SUITE_P(Frames, WalkTest,
                         testing::Values(
                             WalkCase{
                                 "all_twelve", Tag(AllTwelveFrames() + kPadding) + kAudio,
                                 AllTwelveFields(
                                     10 + static_cast<int32_t>(AllTwelveFrames().size()) + 32)},
                             WalkCase{"two_comments_last_wins",
                                      Tag(Frame("COMM", "\0eng\0first"s) +
                                          Frame("COMM", "\0eng\0second"s)),
                                      [] {
                                          TID3v2 t = HeaderOnly(3, 10 + 20 + 21);
                                          t.Comment = "second";
                                          return t;
                                      }()},
                             WalkCase{"empty_frame_replaces_earlier",
                                      Tag(kTitle + kArtist + Frame("TIT2", "")) + kAudio,
                                      [] {
                                          TID3v2 t = TitleArtist(kTA + 10);
                                          t.Title.clear();
                                          return t;
                                      }()},
                             WalkCase{"empty_frame_walk_goes_on",
                                      Tag(Frame("TCOM", "") + kTitle) + kAudio,
                                      TitleOnly(10 + 10 + 16)},
                             WalkCase{"frame_of_300_bytes",
                                      Tag(Frame("TIT2", Latin1(Bytes(299, 'x'))) + kArtist) +
                                          kAudio,
                                      [] {
                                          TID3v2 t = HeaderOnly(3, 10 + 310 + 17);
                                          t.Title = Bytes(249, 'x');
                                          t.Artist = "Artist";
                                          return t;
                                      }()},
                             WalkCase{"long_frame_behind_small_ones",
                                      Tag(Frame("TALB", Latin1("a")) + Frame("TYER", Latin1("b")) +
                                          Frame("TCOM", Latin1("c")) +
                                          Frame("TIT2", Latin1(Bytes(249, 't'))) + kArtist),
                                      [] {
                                          TID3v2 t = HeaderOnly(3, 10 + 3 * 12 + 260 + 17);
                                          t.Album = "a";
                                          t.Year = "b";
                                          t.Composer = "c";
                                          t.Title = Bytes(249, 't');
                                          t.Artist = "Artist";
                                          return t;
                                      }()},
                             WalkCase{"large_unknown_frame_skipped",
                                      Tag(kTitle + Frame("APIC", Bytes(100000, 'P')) + kArtist) +
                                          kAudio,
                                      TitleArtist(kTA + 100010)},
                             WalkCase{"unknown_id_with_odd_bytes_skipped",
                                      Tag(kTitle + Frame("T\0\0\0"s, "data") + kArtist),
                                      TitleArtist(kTA + 14)},
                             WalkCase{"id_with_digit_first_stops",
                                      Tag(kTitle + Frame("1IT2", "x") + kArtist),
                                      TitleOnly(kTA + 11)},
                             WalkCase{"lower_case_id_stops",
                                      Tag(kTitle + Frame("tpe1", "x") + kArtist),
                                      TitleOnly(kTA + 11)},
                             WalkCase{"padding_stops", Tag(kTitle + kPadding + kArtist),
                                      TitleOnly(kTA + 32)},
                             WalkCase{"extended_header_stops",
                                      Tag(Be32(6) + "\0\0\0\0\0\0"s + kTitle, 3, 0x40) + kAudio,
                                      HeaderOnly(3, 10 + 10 + 16)},
                             WalkCase{"unsynchronised_read_as_stored",
                                      Tag(Frame("TIT2", Latin1("A\xFF\x00"
                                                               "B"s)),
                                          3, 0x80) +
                                          kAudio,
                                      WithTitle(HeaderOnly(3, 10 + 15), "A\xFF\0B"s)},
                             WalkCase{"frame_flags_ignored",
                                      Tag(Frame("TIT2", Latin1("Title"), -1, 0x00C0)),
                                      TitleOnly(26)},
                             WalkCase{"negative_size_stops",
                                      Tag(kTitle + Frame("TPE1", Latin1("Artist"), 0x80000010) +
                                          kArtist),
                                      TitleOnly(kTA + 17)},
                             WalkCase{"frame_beyond_tag_size_not_read",
                                      Header(SyncSafe(16)) + kTitle + kArtist + kAudio,
                                      TitleOnly(26)},
                             WalkCase{"tag_longer_than_file_reads_nothing",
                                      Header(SyncSafe(1000)) + kTitle, HeaderOnly(3, 0)},
                             WalkCase{"file_ends_in_frame_header",
                                      Tag(kTitle + Bytes("TPE1\0\0", 6)), TitleOnly(10 + 16 + 6)},
                             WalkCase{"last_frame_declares_100_of_40",
                                      Tag(kTitle + Frame("TPE1", Latin1(Bytes(39, 'a')), 100)),
                                      TitleOnly(10 + 16 + 50)},
                             WalkCase{"last_frame_declares_1000_of_300",
                                      Tag(kTitle + Frame("TPE1", Latin1(Bytes(299, 'a')), 1000)),
                                      [] {
                                          TID3v2 t = TitleOnly(10 + 16 + 310);
                                          t.Artist = Bytes(249, 'a');
                                          return t;
                                      }()},
                             WalkCase{"last_frame_runs_past_tag_into_audio",
                                      Header(SyncSafe(16 + 10)) + kTitle + Frame("TPE1", "", 8) +
                                          Latin1("Audio!!"),
                                      [] {
                                          TID3v2 t = TitleOnly(10 + 26);
                                          t.Artist = "Audio!!";
                                          return t;
                                      }()},
                             WalkCase{"utf16_title_and_comment",
                                      Tag(Frame("TIT2", "\x01\xFF\xFEH\0i\0"s) +
                                          Frame("COMM", "\x01"
                                                        "eng\xFF\xFE\0\0\xFF\xFEH\0i\0"s) +
                                          Frame("TRCK", "\x01\xFF\xFE"
                                                        "1\0"s)),
                                      [] {
                                          // Whole code units: the last zero byte
                                          // is the high byte of "i".
                                          TID3v2 t = HeaderOnly(3, 10 + 17 + 24 + 15);
                                          t.Title = "\xFF\xFEH\0i\0"s;
                                          t.Comment = "\xFF\xFEH\0i\0"s;
                                          return t;
                                      }()}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Track number: the low eight bits of the parsed number ------------------------------

struct TrackCase {
    const char* text;
    uint8_t expected;
};

void PrintTo(const TrackCase& c, std::ostream* os) {
    *os << '\'' << c.text << '\'';
}

class TrackNumberFieldTest : public testing::TestWithParam<TrackCase> {};

TEST_P(TrackNumberFieldTest, KeepsLowEightBits) {
    const TempDir dir;
    TID3v2 tag;
    ASSERT_TRUE(tag.ReadTag(dir.Write("f.mp3", Tag(Frame("TRCK", Latin1(GetParam().text))))));
    EXPECT_EQ(tag.TrackNumber, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, TrackNumberFieldTest,
                         testing::Values(TrackCase{"12/15", 12}, TrackCase{"7", 7},
                                         TrackCase{"07", 7}, TrackCase{"7a", 0},
                                         TrackCase{"/15", 0}, TrackCase{"12 /15", 0},
                                         TrackCase{"300", 44}, TrackCase{"-1", 255},
                                         TrackCase{"$1F", 31}, TrackCase{"-2147483648", 0}));

// --- Files that are no regular files, missing files, reuse -----------------------------

TEST_F(ReaderTest, MissingFileAndEmptyPathFail) {
    EXPECT_FALSE(m_tag.ReadTag((m_dir.Path() / "missing.mp3").string()));
    ExpectCleared(m_tag);
    EXPECT_FALSE(m_tag.ReadTag(""));
    ExpectCleared(m_tag);
}

TEST_F(ReaderTest, FolderAndDeviceFail) {
    EXPECT_FALSE(m_tag.ReadTag(m_dir.Path().string()));
    ExpectCleared(m_tag);
    // A device that would feed an endless stream of bytes.
    EXPECT_FALSE(m_tag.ReadTag("/dev/zero"));
    ExpectCleared(m_tag);
}

TEST_F(ReaderTest, UnreadableFileFails) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads files regardless of their mode";
    const std::string path = m_dir.Write("locked.mp3", Tag(kTitle));
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    EXPECT_FALSE(m_tag.ReadTag(path));
    ExpectCleared(m_tag);
}

TEST_F(ReaderTest, FifoWithoutWriterFailsAtOnce) {
    const std::string fifo = (m_dir.Path() / "pipe.mp3").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto result = std::async(std::launch::async, [&] {
        TID3v2 tag;
        const bool ok = tag.ReadTag(fifo);
        return ok || tag.HasTag;
    });
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "ReadTag blocked on a FIFO";
        // Open and close the writing end so that a blocked open or read comes back.
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    EXPECT_FALSE(result.get());
}

TEST_F(ReaderTest, FifoWithWriterFailsWithoutReading) {
    const std::string fifo = (m_dir.Path() / "pipe.mp3").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A writer that has written a whole tag but never closes: a reader that read from the
    // FIFO would get a tag, and a second read would wait forever.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    const Bytes tag = Tag(kTitle);
    ASSERT_EQ(::write(writer, tag.data(), tag.size()), static_cast<ssize_t>(tag.size()));
    EXPECT_FALSE(m_tag.ReadTag(fifo));
    ExpectCleared(m_tag);
    ::close(writer);
    ::close(reader);
}

TEST_F(ReaderTest, ReaderUsedAgainStartsCleared) {
    const std::string tagged = m_dir.Write("tagged.mp3", Tag(AllTwelveFrames()) + kAudio);
    const std::string plain = m_dir.Write("plain.mp3", kAudio);
    ASSERT_TRUE(m_tag.ReadTag(tagged));
    ASSERT_EQ(m_tag.Title, "Blue Sky");
    EXPECT_TRUE(m_tag.ReadTag(plain));
    ExpectCleared(m_tag);

    ASSERT_TRUE(m_tag.ReadTag(tagged));
    EXPECT_FALSE(m_tag.ReadTag((m_dir.Path() / "missing.mp3").string()));
    ExpectCleared(m_tag);

    // A tag of an unknown version after a 2.3 one keeps only its own header facts.
    ASSERT_TRUE(m_tag.ReadTag(tagged));
    EXPECT_TRUE(m_tag.ReadTag(m_dir.Write("v5.mp3", Tag(kTitle, 5))));
    ExpectFields(m_tag, HeaderOnly(5, 26));
}

TEST_F(ReaderTest, ClearEmptiesEveryField) {
    ASSERT_TRUE(m_tag.ReadTag(m_dir.Write("tagged.mp3", Tag(AllTwelveFrames()))));
    m_tag.Clear();
    ExpectCleared(m_tag);
}

int OpenDescriptors() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

TEST_F(ReaderTest, NoDescriptorStaysOpen) {
    const std::string fifo = (m_dir.Path() / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<std::string> paths{
        m_dir.Write("tagged.mp3", Tag(AllTwelveFrames()) + kAudio),
        m_dir.Write("short.mp3", "ID3"),
        m_dir.Write("plain.mp3", kAudio),
        m_dir.Write("v4.mp3", Tag(kTitle, 4)),
        m_dir.Write("broken.mp3", Tag(kTitle + Frame("TPE1", "", 0x80000000))),
        m_dir.Write("cut.mp3", Tag(kTitle + Frame("TPE1", Latin1("x"), 100))),
        m_dir.Path().string(),
        fifo,
        (m_dir.Path() / "missing").string()};
    const int before = OpenDescriptors();
    for (const auto& path : paths)
        m_tag.ReadTag(path);
    EXPECT_EQ(OpenDescriptors(), before);
}

// --- How much is read -----------------------------------------------------------------

TEST_F(ReaderTest, ReadsAtMostOneFrameHeaderAnd250BytesPerFrame) {
    if (!CanCountReads())
        GTEST_SKIP() << "/proc/self/io is not available";
    // Twelve table frames with a 100 000-byte picture in their middle, padding, audio.
    const Bytes body = FirstSixFrames() + Frame("APIC", Bytes(100000, 'P')) + LastSixFrames();
    const std::string path = m_dir.Write("pic.mp3", Tag(body + kPadding) + Bytes(50000, 'A'));

    const ReadCounter counter;
    ASSERT_TRUE(m_tag.ReadTag(path));
    const int64_t read = counter.Delta();
    EXPECT_EQ(m_tag.Title, "Blue Sky");
    EXPECT_EQ(m_tag.UserUrl, "http://example.org/");
    // The tag header, thirteen frames and the read that finds the padding.
    EXPECT_LE(read, 10 + 14 * (10 + 250));
    EXPECT_GT(read, 10);
}

TEST_F(ReaderTest, AudioBehindTheTagIsNotRead) {
    if (!CanCountReads())
        GTEST_SKIP() << "/proc/self/io is not available";
    // No padding: the last frame ends where the tag ends, and the audio behind it would look
    // like a frame to a walk that went on.
    const Bytes tag = Tag(AllTwelveFrames());
    const std::string alone = m_dir.Write("alone.mp3", tag);
    const std::string withAudio =
        m_dir.Write("audio.mp3", tag + Frame("TIT2", Latin1("Audio")) + Bytes(5000, 'A'));

    const ReadCounter first;
    ASSERT_TRUE(m_tag.ReadTag(alone));
    const int64_t readAlone = first.Delta();
    const ReadCounter second;
    ASSERT_TRUE(m_tag.ReadTag(withAudio));
    const int64_t readWithAudio = second.Delta();
    EXPECT_EQ(m_tag.Title, "Blue Sky");
    EXPECT_EQ(readWithAudio, readAlone);
}

// --- Files of 2 GiB and more ---------------------------------------------------------------

// A sparse file: the given bytes at its start, then a hole up to length.
std::string SparseFile(const TempDir& dir, const Bytes& head, off_t length) {
    const std::string path = dir.Write("big.mp3", head);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const bool grown = ::ftruncate(fd, length) == 0;
    ::close(fd);
    return grown ? path : std::string();
}

constexpr off_t kThreeGiB = off_t{3} << 30;

TEST_F(ReaderTest, LargeFileIsReadByTheSameRules) {
    const std::string path = SparseFile(m_dir, Tag(AllTwelveFrames() + kPadding), kThreeGiB);
    if (path.empty())
        GTEST_SKIP() << "no sparse files of 3 GiB here";
    ASSERT_TRUE(m_tag.ReadTag(path));
    ExpectFields(m_tag, AllTwelveFields(10 + static_cast<int32_t>(AllTwelveFrames().size()) + 32));
}

TEST_F(ReaderTest, LargeFileWithLargestSizes) {
    // The largest tag the size rule can give, and a frame that declares the largest size:
    // the position behind it lies past 2 GiB, and the walk ends there.
    const Bytes head =
        Header("\xFF\xFF\xFF\xFF"s) + kTitle + Frame("APIC", "picture", 0x7FFFFFFF) + kArtist;
    const std::string path = SparseFile(m_dir, head, kThreeGiB);
    if (path.empty())
        GTEST_SKIP() << "no sparse files of 3 GiB here";
    ASSERT_TRUE(m_tag.ReadTag(path));
    TID3v2 expected = TitleOnly(255 * (1 << 21) + 255 * (1 << 14) + 255 * (1 << 7) + 255 + 10);
    EXPECT_EQ(expected.TagSize, 538984585);
    ExpectFields(m_tag, expected);
}

} // namespace
