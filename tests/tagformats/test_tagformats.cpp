// The tags of the other containers, on files encoded and tagged at test time by mutagen and
// by metaflac and vorbiscomment: what the labels show and the cover the desktop gets must be
// what mutagen reads from the same file. Then files that are damaged or not what they say.
#include "ContainerTag.h"
#include "Cover.h"
#include "ID3v2.h"
#include "NamedCase.h"
#include "RunProgram.h"
#include "ShownTag.h"
#include "TagBuilder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>

using namespace std::string_literals;
using namespace tagtest;
using namespace testsupport;

namespace {

std::vector<std::string> ToolEnvironment(const TempDir& dir) {
    return {"LANG=C.UTF-8", "LC_ALL=C.UTF-8", "PYTHONDONTWRITEBYTECODE=1",
            "HOME=" + dir.Path().string(), "PATH=/usr/bin:/bin"};
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

tagformats::ShownTag Shown(const std::string& path) {
    TID3v2 id3;
    id3.ReadTag(path);
    return tagformats::ShownFields(id3, tagformats::ReadContainerTag(path, id3),
                                   ID3v2::CodePage::Latin1);
}

// The fixtures are made once for all cases: encoding them takes a few seconds.
class FixtureFiles {
public:
    static const TempDir& Dir() {
        static TempDir dir;
        return dir;
    }
    static const std::vector<std::string>& Files() {
        static const std::vector<std::string> files = [] {
            const ProgramRun run = RunProgram(
                Dir().Path(), {LUMVERA_PYTHON3, LUMVERA_FIXTURES, "make", Dir().Path().string()},
                ToolEnvironment(Dir()));
            EXPECT_EQ(run.status, 0) << run.err;
            std::vector<std::string> names;
            std::istringstream lines(run.out);
            for (std::string line; std::getline(lines, line);)
                names.push_back(line);
            return names;
        }();
        return files;
    }
};

struct ContainerCase : NamedCase {
    std::string file;   // in the fixture folder
    std::string format; // the tag the window shows
};

class ContainerTest : public testing::TestWithParam<ContainerCase> {};

TEST_P(ContainerTest, LabelsAndCoverAreWhatMutagenReads) {
    const auto& files = FixtureFiles::Files();
    const std::string path = (FixtureFiles::Dir().Path() / GetParam().file).string();
    ASSERT_NE(std::find(files.begin(), files.end(), path), files.end()) << "not made: " << path;
    const ProgramRun run =
        RunProgram(FixtureFiles::Dir().Path(), {LUMVERA_PYTHON3, LUMVERA_FIXTURES, "read", path},
                   ToolEnvironment(FixtureFiles::Dir()));
    ASSERT_EQ(run.status, 0) << run.err;
    std::map<std::string, std::string> reference;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        reference[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    ASSERT_FALSE(reference["Title"].empty()) << "mutagen read nothing";

    const tagformats::ShownTag shown = Shown(path);
    EXPECT_EQ(shown.format, GetParam().format);
    EXPECT_EQ(shown.title, reference["Title"]);
    EXPECT_EQ(shown.artist, reference["Artist"]);
    EXPECT_EQ(shown.album, reference["Album"]);
    EXPECT_EQ(shown.year, reference["Year"]);
    EXPECT_EQ(shown.genre, reference["Genre"]);
    EXPECT_EQ(shown.comment, reference["Comment"]);
    EXPECT_EQ(std::to_string(shown.trackNumber), reference["Track"]);

    const std::string expected = ReadWhole(path + ".cover");
    ASSERT_FALSE(expected.empty()) << "mutagen found no cover";
    const auto cover = tagformats::ReadCover(path);
    ASSERT_TRUE(cover.has_value());
    EXPECT_EQ(cover->bytes, expected);
    EXPECT_EQ(cover->extension, "png");
}

INSTANTIATE_TEST_SUITE_P(
    Taggers, ContainerTest,
    testing::Values(ContainerCase{"mutagen_flac", "mutagen.flac", "Vorbis comment"},
                    ContainerCase{"mutagen_ogg_vorbis", "mutagen.ogg", "Vorbis comment"},
                    ContainerCase{"mutagen_opus", "mutagen.opus", "Vorbis comment"},
                    ContainerCase{"mutagen_m4a", "mutagen.m4a", "MP4"},
                    ContainerCase{"mutagen_wma", "mutagen.wma", "ASF"},
                    ContainerCase{"mutagen_apev2_in_mp3", "mutagen.mp3", "APEv2"},
                    ContainerCase{"mutagen_id3v24_in_mp3", "mutagen_id3.mp3", "ID3v2.4"},
                    ContainerCase{"metaflac", "metaflac.flac", "Vorbis comment"},
                    ContainerCase{"vorbiscomment", "vorbiscomment.ogg", "Vorbis comment"}),
    CaseName());

// --- files that are damaged, hostile or not what their names say ---------------------------

std::string Fixture(const std::string& name) {
    FixtureFiles::Files();
    return ReadWhole((FixtureFiles::Dir().Path() / name).string());
}

struct OddCase : NamedCase {
    std::string file;
    std::function<std::string()> bytes;
    std::string format; // "" : no tag shown
    std::string title;
};

class OddFileTest : public testing::TestWithParam<OddCase> {};

TEST_P(OddFileTest, ShowsWhatCanBeShownAndNothingElse) {
    const TempDir dir;
    const std::string path = dir.Write(GetParam().file, GetParam().bytes());
    const tagformats::ShownTag shown = Shown(path);
    EXPECT_EQ(shown.format, GetParam().format);
    EXPECT_EQ(shown.title, GetParam().title);
    tagformats::ReadCover(path); // must come back, whatever it finds
}

std::string Cut(const std::string& bytes, size_t length) {
    return bytes.substr(0, std::min(length, bytes.size()));
}

// A Vorbis comment block of a FLAC file whose value is longer than a field.
std::string FlacWithTitle(const std::string& title) {
    const std::string vendor = "x";
    std::string comment;
    const auto le32 = [](uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    comment += le32(uint32_t(vendor.size())) + vendor + le32(1);
    const std::string entry = "TITLE=" + title;
    comment += le32(uint32_t(entry.size())) + entry;
    const auto header = [](int type, bool last, size_t size) {
        return std::string{char((last ? 0x80 : 0) | type), char(size >> 16), char(size >> 8),
                           char(size)};
    };
    // STREAMINFO: 44.1 kHz, 2 channels, 16 bits, no samples.
    std::string info(34, '\0');
    info[0] = 0x10, info[2] = 0x10, info[10] = 0x0A, info[11] = char(0xC4), info[12] = 0x42,
    info[13] = char(0xF0);
    return "fLaC" + header(0, false, info.size()) + info + header(4, true, comment.size()) +
           comment + std::string(64, '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Files, OddFileTest,
    testing::Values(
        OddCase{"empty_flac", "a.flac", [] { return ""s; }, "", ""},
        OddCase{"flac_cut_in_its_metadata", "a.flac",
                [] { return Cut(Fixture("mutagen.flac"), 200); }, "", ""},
        OddCase{"ogg_cut_in_its_comment", "a.ogg", [] { return Cut(Fixture("mutagen.ogg"), 120); },
                "", ""},
        OddCase{"m4a_cut_in_half", "a.m4a",
                [] {
                    const std::string m4a = Fixture("mutagen.m4a");
                    return Cut(m4a, m4a.size() / 2);
                },
                "", ""},
        OddCase{"wma_header_only", "a.wma", [] { return Cut(Fixture("mutagen.wma"), 40); }, "", ""},
        OddCase{"noise_named_flac", "a.flac", [] { return std::string(5000, '\x5A'); }, "", ""},
        // The name says MP3 and the ID3 reader found a tag: an APEv2 tag behind it is not read.
        OddCase{"id3_wins_over_ape_in_mp3", "a.mp3",
                [] { return Tag(Frame("TIT2", Latin1("From ID3"))) + Fixture("mutagen.mp3"); },
                "ID3v2.3", "From ID3"},
        // A FLAC file with an ID3 tag in front (some rippers do that) and a Vorbis comment.
        OddCase{"vorbis_comment_wins_over_id3_in_flac", "a.flac",
                [] { return Tag(Frame("TIT2", Latin1("From ID3"))) + Fixture("mutagen.flac"); },
                "Vorbis comment", "Чайковский: Щелкунчик"},
        OddCase{"id3_when_the_container_has_no_tag", "a.flac",
                [] { return Tag(Frame("TIT2", Latin1("From ID3"))) + FlacWithTitle(""); },
                "ID3v2.3", "From ID3"},
        // Blanks and control characters trimmed, a zero ends the value.
        OddCase{"value_trimmed_and_ended_at_a_zero", "a.flac",
                [] { return FlacWithTitle(" \t Title \r\n"s + '\0' + "hidden"); }, "Vorbis comment",
                "Title"},
        // 250 bytes at most, never half a character: 124 two-byte letters and a third of
        // a letter's bytes would cross the bound.
        OddCase{"long_value_cut_at_a_whole_character", "a.flac",
                [] {
                    std::string t = "a";
                    for (int i = 0; i < 200; ++i)
                        t += "ж";
                    return FlacWithTitle(t);
                },
                "Vorbis comment",
                [] {
                    std::string t = "a";
                    for (int i = 0; i < 124; ++i)
                        t += "ж";
                    return t;
                }()}),
    CaseName());

TEST(CheckedFileTest, FifoAndFolderAreNotReadAndDoNotBlock) {
    const TempDir dir;
    const std::string fifo = (dir.Path() / "pipe.flac").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    TID3v2 none;
    // A FIFO without a writer would block an open by name for ever.
    EXPECT_FALSE(tagformats::ReadContainerTag(fifo, none).has_value());
    EXPECT_FALSE(tagformats::ReadCover(fifo).has_value());
    EXPECT_FALSE(tagformats::ReadContainerTag(dir.Path().string() + "/", none).has_value());
    EXPECT_FALSE(tagformats::ReadContainerTag(dir.Path() / "missing.ogg", none).has_value());
}

// ID3v2 APIC frames of an MP3 (the ID3 reader passes them over; the cover read takes them):
// the front cover before any other, nothing above the bound or that is no image.
TEST(CoverTest, FrontPictureOfAnMp3UpToTheBound) {
    const TempDir dir;
    const auto apic = [](char type, const std::string& picture) {
        return Frame("APIC", "\0image/png\0"s + type + "\0"s + picture);
    };
    const std::string png = "\x89PNG\r\n\x1A\n"s + "front";
    const Bytes audio = Bytes(4, '\xFF');
    const std::string tagged = dir.Write(
        "a.mp3",
        Tag({Frame("TIT2", Latin1("T")), apic(4, "\x89PNG\r\n\x1A\nback"), apic(3, png)}) + audio);
    const auto cover = tagformats::ReadCover(tagged);
    ASSERT_TRUE(cover.has_value());
    EXPECT_EQ(cover->bytes, png);

    const std::string big = dir.Write(
        "big.mp3", Tag({apic(3, png + std::string(tagformats::kMaxCoverBytes, 'x'))}) + audio);
    EXPECT_FALSE(tagformats::ReadCover(big).has_value());
    const std::string text = dir.Write("text.mp3", Tag({apic(3, "<html>")}) + audio);
    EXPECT_FALSE(tagformats::ReadCover(text).has_value());
}

TEST(CoverTest, OnlyImagesAreTaken) {
    using tagformats::ImageExtension;
    EXPECT_EQ(ImageExtension("\xFF\xD8\xFF\xE0rest"), "jpg");
    EXPECT_EQ(ImageExtension("\x89PNG\r\n\x1A\nrest"), "png");
    EXPECT_EQ(ImageExtension("GIF89a..."), "gif");
    EXPECT_EQ(ImageExtension("RIFF\0\0\0\0WEBPVP8 "s), "webp");
    EXPECT_EQ(ImageExtension("<svg onload=x>"), "");
    EXPECT_EQ(ImageExtension("-->"), "");
    EXPECT_EQ(ImageExtension(""), "");
}

} // namespace
