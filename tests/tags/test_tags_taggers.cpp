// Files tagged by the taggers people use (mutagen, eyeD3, id3v2), and tags as older or other
// writers lay them out: what the labels would show must be what mutagen reads from the same
// file, letter for letter, in every encoding, with every code page for single-byte texts.
#include "ID3v2.h"
#include "NamedCase.h"
#include "RunProgram.h"
#include "TagBuilder.h"
#include "TempDir.h"
#include "TextDecoder.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using namespace std::string_literals;
using namespace tagtest;
using namespace testsupport;

namespace {

// How a fixture comes about: a tagger's command line ("{file}" stands for the file, "mutagen"
// for the writing half of the reference script), or bytes of our own written as they are.
struct TaggerCase : NamedCase {
    std::vector<std::string> command;
    Bytes bytes;
    uint8_t majorVersion;
    // Characters at the end of the title that the 250-byte window leaves out.
    size_t titleCut = 0;
};

const char* const kFields[] = {"Title", "Artist", "Album", "Year", "Genre", "Comment"};

std::string Field(const TID3v2& tag, std::string_view key, ID3v2::CodePage page) {
    const auto& e = tag.Encodings;
    const std::map<std::string_view, std::pair<const std::string*, ID3v2::TextEncoding>> fields{
        {"Title", {&tag.Title, e.Title}}, {"Artist", {&tag.Artist, e.Artist}},
        {"Album", {&tag.Album, e.Album}}, {"Year", {&tag.Year, e.Year}},
        {"Genre", {&tag.Genre, e.Genre}}, {"Comment", {&tag.Comment, e.Comment}}};
    const auto& [bytes, encoding] = fields.at(key);
    return ID3v2::ToUtf8(*bytes, encoding, page);
}

// The text without its last n characters (UTF-8).
std::string WithoutLast(std::string text, size_t n) {
    for (; n > 0 && !text.empty(); --n) {
        do
            text.pop_back();
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80);
        if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0)
            text.pop_back();
    }
    return text;
}

class TaggerTest : public testing::TestWithParam<TaggerCase> {
protected:
    // The environment of the taggers: UTF-8 command lines, nothing from the user's setup.
    std::vector<std::string> Environment() const {
        return {"LANG=C.UTF-8", "LC_ALL=C.UTF-8", "PYTHONDONTWRITEBYTECODE=1",
                "HOME=" + m_dir.Path().string(), "PATH=/usr/bin:/bin"};
    }

    std::string Tagged() const {
        // A few MPEG audio frames, so that the taggers take the file for an MP3.
        Bytes audio;
        for (int i = 0; i < 20; ++i)
            audio += "\xFF\xFB\x90\x64"s + Bytes(413, '\0');
        const TaggerCase& c = GetParam();
        const std::string file =
            m_dir.Write("track.mp3", c.bytes.empty() ? audio : c.bytes + audio);
        if (c.command.empty())
            return file;
        std::vector<std::string> argv;
        for (const std::string& arg : c.command) {
            if (arg == "mutagen") {
                argv.insert(argv.end(), {LUMVERA_PYTHON3, LUMVERA_MUTAGEN_TOOL, "write"});
            } else if (arg == "eyeD3" || arg == "id3v2") {
                argv.push_back(arg == "eyeD3" ? LUMVERA_EYED3 : LUMVERA_ID3V2);
            } else {
                argv.push_back(arg == "{file}" ? file : arg);
            }
        }
        const ProgramRun run = RunProgram(m_dir.Path(), argv, Environment());
        EXPECT_EQ(run.status, 0) << argv[0] << ": " << run.err;
        return file;
    }

    // "Key=value" and "Key@codepage=value" as the reference script prints them.
    std::map<std::string, std::string> MutagenReads(const std::string& file) const {
        const ProgramRun run = RunProgram(
            m_dir.Path(), {LUMVERA_PYTHON3, LUMVERA_MUTAGEN_TOOL, "read", file}, Environment());
        EXPECT_EQ(run.status, 0) << run.err;
        std::map<std::string, std::string> fields;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            const size_t eq = line.find('=');
            if (eq != std::string::npos)
                fields[line.substr(0, eq)] = line.substr(eq + 1);
        }
        return fields;
    }

    TempDir m_dir;
};

TEST_P(TaggerTest, LabelsShowWhatMutagenReads) {
    ASSERT_TRUE(std::string(LUMVERA_EYED3).size() > 0 && std::string(LUMVERA_ID3V2).size() > 0)
        << "the taggers are missing: scripts/install-deps.sh test installs them";
    const std::string file = Tagged();
    const auto reference = MutagenReads(file);
    ASSERT_EQ(reference.count("Title"), 1u) << "mutagen read nothing";

    TID3v2 tag;
    ASSERT_TRUE(tag.ReadTag(file));
    EXPECT_EQ(tag.MajorVersion, GetParam().majorVersion);
    for (const char* key : kFields) {
        const size_t cut = std::string_view(key) == "Title" ? GetParam().titleCut : 0;
        EXPECT_EQ(Field(tag, key, ID3v2::CodePage::Latin1), WithoutLast(reference.at(key), cut))
            << key;
        // Single-byte texts in each code page the user can choose.
        for (const auto& page : ID3v2::CodePages()) {
            const auto it = reference.find(key + "@"s + std::string(page.key));
            if (it != reference.end()) {
                EXPECT_EQ(Field(tag, key, page.page), WithoutLast(it->second, cut))
                    << key << " in " << page.key;
            }
        }
    }
}

// Texts in the scripts the code pages are for, each ending in a letter whose UTF-16 code units
// have a high byte below 0x21.
const std::string kCyrillic = "Чайковский";
const std::string kRussian = "Пётр Ильич";
const std::string kGreek = "Ελένη Καραΐνδρου";
const std::string kPolish = "Zażółć gęślą jaźń";
const std::string kJapanese = "日本語のコメント";
const std::string kChinese = "中文歌曲";

std::vector<std::string> Mutagen(int version, int encoding, std::vector<std::string> pairs) {
    std::vector<std::string> c{"mutagen", "{file}", std::to_string(version),
                               std::to_string(encoding)};
    c.insert(c.end(), pairs.begin(), pairs.end());
    return c;
}

std::vector<std::string> Scripts(const std::string& genre) {
    return {"Title=" + kCyrillic, "Artist=" + kGreek, "Album=" + kPolish,
            "Year=2001-05-30",    "Genre=" + genre,   "Comment=" + kJapanese};
}

std::vector<std::string> EyeD3(std::vector<std::string> options) {
    std::vector<std::string> c{"eyeD3", "--no-config", "-Q"};
    c.insert(c.end(), options.begin(), options.end());
    c.push_back("{file}");
    return c;
}

const std::vector<std::string> kEyeD3Fields{
    "-t",   kCyrillic, "-a",   kRussian, "-A",    kGreek, "--recording-date",
    "1998", "-G",      "Jazz", "-c",     kChinese};

std::vector<std::string> Id3v2(std::vector<std::string> options) {
    std::vector<std::string> c{"id3v2"};
    c.insert(c.end(), options.begin(), options.end());
    c.push_back("{file}");
    return c;
}

// Windows code page bytes, as old Windows taggers wrote them into ISO-8859-1 frames.
const std::string kCp1251 = "\xCF\xF0\xE8\xE2\xE5\xF2 \xEC\xE8\xF0";      // "Привет мир"
const std::string kCp1250 = "Za\xBF\xF3\xB3\xE6";                         // "Zażółć"
const std::string kCp1253 = "\xC5\xeb\xdd\xed\xe7";                       // "Ελένη"
const std::string kShiftJis = "\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x89\xcc"; // "日本語の歌"
const std::string kGbk = "\xd6\xd0\xce\xc4\xb8\xe8\xc7\xfa";              // "中文歌曲"

// Text frames with the terminators some writers put behind each value.
Bytes Terminated(const Bytes& data, bool wide) {
    return data + (wide ? Bytes(2, '\0') : Bytes(1, '\0'));
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

Bytes Le(const std::u16string& s) {
    return Utf16(s, true);
}

INSTANTIATE_TEST_SUITE_P(
    Taggers, TaggerTest,
    testing::Values(
        // mutagen: ID3v2.4 in every encoding, several values, ID3v2.3 in UTF-16 and in bytes.
        TaggerCase{"mutagen_v24_utf8", Mutagen(4, 3, Scripts("17")), "", 4},
        TaggerCase{"mutagen_v24_utf16", Mutagen(4, 1, Scripts("Rock")), "", 4},
        TaggerCase{"mutagen_v24_utf16be", Mutagen(4, 2, Scripts("(8)")), "", 4},
        TaggerCase{"mutagen_v24_latin1", Mutagen(4, 0, {"Title=Café Olé", "Genre=(17)Rock"}), "",
                   4},
        TaggerCase{
            "mutagen_v24_values",
            Mutagen(4, 3,
                    {"Title=" + kCyrillic + "|" + kRussian, "Artist=A|B|C", "Genre=17|RX|Jazz"}),
            "", 4},
        TaggerCase{"mutagen_v24_utf16_values",
                   Mutagen(4, 1, {"Title=" + kGreek + "|" + kPolish, "Genre=CR|8"}), "", 4},
        TaggerCase{"mutagen_v23_utf16", Mutagen(3, 1, Scripts("Rock")), "", 3},
        TaggerCase{"mutagen_v23_cp1251_as_latin1",
                   Mutagen(3, 0, {"Title=Ïðèâåò ìèð", "Artist=Ïåñíÿ"}), "", 3},
        TaggerCase{"mutagen_v24_utf8_window_edge",
                   Mutagen(4, 3, {"Title=" + Repeat(kCyrillic, 13)}), "", 4, 6},
        TaggerCase{"mutagen_v23_utf16_fits_the_window",
                   Mutagen(3, 1, {"Title=" + Repeat("Ёжй", 41)}), "", 3},
        TaggerCase{"mutagen_v23_utf16_one_past_the_window",
                   Mutagen(3, 1, {"Title=" + Repeat("Ёжй", 41) + "ф"}), "", 3, 1},
        // eyeD3: its default (ID3v2.4, UTF-8), UTF-16 both ways, ID3v2.3 and ID3v1.1.
        TaggerCase{"eyed3_default", EyeD3(kEyeD3Fields), "", 4},
        TaggerCase{"eyed3_utf16", EyeD3([] {
                       auto o = kEyeD3Fields;
                       o.insert(o.begin(), {"--encoding", "utf16"});
                       return o;
                   }()),
                   "", 4},
        TaggerCase{"eyed3_utf16be", EyeD3([] {
                       auto o = kEyeD3Fields;
                       o.insert(o.begin(), {"--encoding", "utf16-be"});
                       return o;
                   }()),
                   "", 4},
        TaggerCase{"eyed3_v23", EyeD3([] {
                       auto o = kEyeD3Fields;
                       o.insert(o.begin(), "--to-v2.3");
                       return o;
                   }()),
                   "", 3},
        // -Y is the release year: TDRL, with no TDRC.
        TaggerCase{"eyed3_release_year", EyeD3({"-t", kCyrillic, "-Y", "1999"}), "", 4},
        TaggerCase{"eyed3_v1",
                   EyeD3({"-1", "-t", "Blue Sky", "-a", "The Band", "-A", "Skies", "-Y", "1999",
                          "-G", "Jazz", "-c", "Nice tune", "-n", "5"}),
                   "", 1},
        // id3v2 (id3lib): ID3v2.3 and ID3v1 in bytes, also in Windows code pages.
        TaggerCase{"id3v2_default",
                   Id3v2({"-t", "Caf\xE9", "-a", "Art", "-A", "Alb", "-y", "2001", "-g", "17", "-c",
                          "Nice"}),
                   "", 3},
        TaggerCase{"id3v2_cp1251", Id3v2({"-2", "-t", kCp1251, "-a", kCp1250, "-A", kCp1253}), "",
                   3},
        TaggerCase{"id3v2_shift_jis_and_gbk", Id3v2({"-2", "-t", kShiftJis, "-a", kGbk}), "", 3},
        TaggerCase{"id3v2_v1_cp1251", Id3v2({"-1", "-t", kCp1251, "-a", kCp1250, "-g", "8"}), "",
                   1},
        // Bytes of our own: ID3v2.2 as old iTunes wrote it, terminators behind the values.
        TaggerCase{"v22_latin1",
                   {},
                   Tag(Frame22("TT2", Latin1("Blue Sky")) + Frame22("TP1", Latin1("The Band")) +
                           Frame22("TAL", Latin1("Skies")) + Frame22("TYE", Latin1("1999")) +
                           Frame22("TCO", Latin1("(17)")) + Frame22("COM", "\0eng\0Nice tune"s) +
                           Frame22("PIC", Bytes(300, 'P')),
                       2),
                   2},
        TaggerCase{"v22_utf16_terminated",
                   {},
                   Tag(Frame22("TT2", Terminated("\x01" + Le(u"Чайковский"), true)) +
                           Frame22("TP1", Terminated("\x01" + Le(u"Ελένη"), true)) +
                           Frame22("COM", "\x01"
                                          "eng" +
                                              Le(u"") + Bytes(2, '\0') + Le(u"Łódź")),
                       2),
                   2},
        TaggerCase{"v23_terminated",
                   {},
                   Tag(Frame("TIT2", Terminated("\x01" + Le(u"Пётр"), true)) +
                       Frame("TPE1", Terminated(Latin1("Caf\xE9"), false)) +
                       Frame("COMM", "\x01"
                                     "eng" +
                                         Le(u"Описание") + Bytes(2, '\0') + Le(u"Текст"))),
                   3},
        TaggerCase{
            "v24_terminated",
            {},
            Tag(Frame24("TIT2", Terminated("\x03" + kCyrillic, false)) +
                    Frame24("TPE1", Terminated("\x01" + Le(u"Ελένη"), true)) +
                    Frame24("TALB", Terminated("\x02" + Utf16(u"Łódź", false, false), true)) +
                    Frame24("TDRC", Terminated(Latin1("1987-03"), false)),
                4),
            4},
        TaggerCase{"v24_latin1_fits_the_window",
                   {},
                   Tag(Frame24("TIT2", Latin1(Bytes(249, 'a'))) + Frame24("TALB", "\x01"s), 4),
                   4},
        TaggerCase{"v24_latin1_one_past_the_window",
                   {},
                   Tag(Frame24("TIT2", Latin1(Bytes(250, 'a'))), 4),
                   4,
                   1}),
    CaseName());

} // namespace
