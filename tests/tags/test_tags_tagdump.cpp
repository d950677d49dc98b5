// lumvera-tagdump, run as a program: the fields as the window shows them, and with --raw one
// JSON line per file, every byte of a field kept.
#include "RunProgram.h"
#include "TagBuilder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <vector>

using namespace std::string_literals;
using namespace tagtest;
using namespace testsupport;

namespace {

using ToolRun = ProgramRun;

// Puts the program in front of the arguments, so a test lists just what a user would type behind
// the name.
ToolRun RunTagDump(const TempDir& dir, const std::vector<std::string>& args) {
    std::vector<std::string> argv{LUMVERA_TAGDUMP};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(dir.Path(), argv);
}

// Defined ahead of Encodings, whose default arguments name it.
const std::string kLatin1 = "ISO-8859-1";

// How the fields are stored, in the order --raw prints them: Title first.
std::string Encodings(const std::string& title = kLatin1, const std::string& comment = kLatin1) {
    // Starts with a comma because it is appended to the last field of a line. TrackNumber has no
    // entry, as it is a number and not a stored text. Title and Comment can be varied; the other
    // texts are expected as ISO-8859-1, which is also what an empty field reports.
    std::string out = R"(,"Encodings":{"Title":")" + title + "\"";
    for (const char* key : {"Artist", "Album", "Year", "Genre", "Comment", "Composer", "EncodedBy",
                            "CopyrightMessage", "Languages", "UserUrl"})
        out += ",\"" + std::string(key) + "\":\"" +
               (std::string_view(key) == "Comment" ? comment : kLatin1) + "\"";
    // Closes the Encodings object; the brace of the whole line is added by Line.
    return out + "}";
}

// Builds one expected output line. The file name must be passed as it appears in the JSON, already
// escaped, and rest must end without a comma, since encodings brings its own.
std::string Line(const std::string& file, const std::string& rest,
                 const std::string& encodings = Encodings()) {
    return "{\"file\":\"" + file + "\"," + rest + encodings + "}\n";
}

// Begins behind "ok", so it serves both for a file without a tag and for one that cannot be read.
// Tests of tags with few fields cut it at a key and use the tail, which relies on the order of the
// keys here.
const std::string kCleared =
    R"("HasTag":false,"MajorVersion":0,"TagSize":0,"Title":"","Artist":"","Album":"",)"
    R"("TrackNumber":0,"Year":"","Genre":"","Comment":"","Composer":"","EncodedBy":"",)"
    R"("CopyrightMessage":"","Languages":"","UserUrl":"")";

// Compared as a whole, once with the error output and once with the standard output.
const std::string kUsage = "usage: lumvera-tagdump [--raw] [--code-page=KEY] [--] FILE...\n"
                           "       lumvera-tagdump --help | --version\n";

// Builds the expected text for one file without --raw. The values must be given as printed, with
// line breaks and backslashes already escaped, and the blank line between two files is left to the
// caller.
std::string Block(const std::string& file, const std::string& tag,
                  const std::vector<std::string>& fields = {"", "", "", "", "", ""},
                  int track = 0) {
    const char* keys[] = {"Title", "Artist", "Album", "Year", "Genre", "Comment"};
    std::string out = "File: " + file + "\nTag: " + tag + "\n";
    // fields is indexed without a check, so a caller has to pass six values, with "" for an empty
    // one.
    for (size_t i = 0; i < 6; ++i)
        out += std::string(keys[i]) + ": " + fields[i] + "\n";
    return out + "TrackNumber: " + std::to_string(track) + "\n";
}

// One run over four files: a 2.4 tag, a 2.3 tag in a code page, a file without a tag and a missing
// one. The code page changes the single-byte artist, where CF E5 F1 ED FF reads as "Песня", but
// not the UTF-16BE title. The other values are made ready for display: "17" becomes Rock, "3/9"
// becomes 3 and the release date "1999-02" becomes 1999.
TEST(TagDumpTest, PrintsTheFieldsAsTheWindowShowsThem) {
    const TempDir dir;
    // ID3v2.4 UTF-16BE without a mark (encoding 2), and a comment with a line break in it.
    const std::string v4 =
        dir.Write("v4.mp3", Tag(Frame24("TIT2", "\x02" + Utf16(u"Чайковский", false, false)) +
                                    Frame24("TCON", Latin1("17")) + Frame24("TRCK", Latin1("3/9")) +
                                    Frame24("TDRL", "\x03"
                                                    "1999-02"s) +
                                    Frame24("COMM", "\x03"
                                                    "eng"
                                                    "\0"
                                                    "one\ntwo\\"s),
                                4));
    // ISO-8859-1 bytes in the code page asked for.
    const std::string cp = dir.Write("cp.mp3", Tag(Frame("TPE1", Latin1("\xCF\xE5\xF1\xED\xFF"))));
    // Has no "ID3" at its start and is longer than a tag header, so reading succeeds and finds no
    // tag.
    const std::string plain = dir.Write("plain.mp3", Bytes(100, '\xFF'));
    const std::string missing = (dir.Path() / "missing.mp3").string();
    const ToolRun run = RunTagDump(dir, {"--code-page=windows-1251", v4, cp, plain, missing});
    // The missing file alone causes the 1; the blocks of the other files are still printed.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              Block(v4, "ID3v2.4", {"Чайковский", "", "", "1999", "Rock", "one\\ntwo\\\\"}, 3) +
                  "\n" + Block(cp, "ID3v2.3", {"", "Песня", "", "", "", ""}) + "\n" +
                  Block(plain, "none") + "\nFile: " + missing +
                  "\nTag: none (the file cannot be read)\n");
    EXPECT_EQ(run.err, "");
    // A file without a tag is read all the same: status 0.
    EXPECT_EQ(RunTagDump(dir, {plain}).status, 0);
}

TEST(TagDumpTest, PrintsEveryFieldInOrderAndKeepsEveryByte) {
    const TempDir dir;
    const Bytes body = Frame("TIT2", "\x01\xFF\xFEH\0i\0"s) +
                       Frame("TPE1", Latin1("Caf\xE9 \"Q\" \\ /")) +
                       Frame("TALB", Latin1("Tab\there")) + Frame("TRCK", Latin1("300")) +
                       Frame("TYER", Latin1("1999")) + Frame("TCON", Latin1("(17)")) +
                       Frame("COMM", "\0eng\0Nice\x7F"s) + Frame("TCOM", Latin1("C")) +
                       Frame("TENC", Latin1("E")) + Frame("TCOP", Latin1("\xA9 2000")) +
                       Frame("TLAN", Latin1("eng")) + Frame("WXXX", "\0\0http://x/"s);
    // The bytes behind the tag must not count into TagSize, which is 10 plus the body.
    const std::string file = dir.Write("a.mp3", Tag(body) + Bytes(100, '\xFF'));
    const ToolRun run = RunTagDump(dir, {"--raw", file});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              Line(file,
                   R"("ok":true,"HasTag":true,"MajorVersion":3,"TagSize":)" +
                       std::to_string(10 + body.size()) +
                       R"(,"Title":"\u00ff\u00feH\u0000i\u0000","Artist":"Caf\u00e9 \"Q\" \\ /",)"
                       R"("Album":"Tab\u0009here","TrackNumber":44,"Year":"1999",)"
                       R"("Genre":"Rock","Comment":"Nice\u007f","Composer":"C",)"
                       R"("EncodedBy":"E","CopyrightMessage":"\u00a9 2000",)"
                       R"("Languages":"eng","UserUrl":"http://x/")",
                   Encodings("UTF-16")));
    EXPECT_EQ(run.err, "");
}

// The missing file stands second, so the lines behind it show that a failed read does not end the
// run.
TEST(TagDumpTest, OneLinePerFileAndStatusOneWhenAReadFails) {
    const TempDir dir;
    const std::string plain = dir.Write("plain.mp3", Bytes(100, '\xFF'));
    const std::string v4 = dir.Write("v4.mp3", Tag(Frame("TIT2", Latin1("x")), 4));
    const std::string v2 = dir.Write("v2.mp3", Tag(Frame22("TT2", "\x01\xFF\xFE\x39\x04"s), 2));
    const std::string v1 =
        dir.Write("v1.mp3", Bytes(100, '\xFF') + Id3v1{"T\xE9", "", "", "", "", 3, 17}.bytes());
    const std::string missing = (dir.Path() / "missing.mp3").string();
    const ToolRun run = RunTagDump(dir, {"--raw", plain, missing, v4, v2, v1});
    EXPECT_EQ(run.status, 1);
    // The sizes: 10 + 10 + 2 = 22 for the 2.4 tag, 10 + 6 + 5 = 21 for the 2.2 tag, whose frame
    // headers have six bytes, and the fixed 128 of an ID3v1 tag. In the 2.2 title the byte 39 is
    // printable and appears as "9", though it is half of a UTF-16 unit.
    EXPECT_EQ(run.out, Line(plain, R"("ok":true,)" + kCleared) +
                           Line(missing, R"("ok":false,)" + kCleared) +
                           Line(v4, R"("ok":true,"HasTag":true,"MajorVersion":4,"TagSize":22,)"
                                    R"("Title":"x",)" +
                                        kCleared.substr(kCleared.find("\"Artist\""))) +
                           Line(v2,
                                R"("ok":true,"HasTag":true,"MajorVersion":2,"TagSize":21,)"
                                R"("Title":"\u00ff\u00fe9\u0004",)" +
                                    kCleared.substr(kCleared.find("\"Artist\"")),
                                Encodings("UTF-16")) +
                           Line(v1, R"("ok":true,"HasTag":true,"MajorVersion":1,"TagSize":128,)"
                                    R"("Title":"T\u00e9","Artist":"","Album":"","TrackNumber":3,)"
                                    R"("Year":"","Genre":"Rock",)" +
                                        kCleared.substr(kCleared.find("\"Comment\""))));
}

// The name is escaped byte by byte like a field, so the two UTF-8 bytes of "é" give two escapes.
TEST(TagDumpTest, FileNamesAreEscapedAndDashNamesNeedTheSeparator) {
    const TempDir dir;
    const std::string dashed = dir.Write("-caf\xC3\xA9.mp3", Bytes(20, 'x'));
    const std::string name = "-caf\xC3\xA9.mp3";
    // ToolRun from the folder so the name starts with "-".
    ASSERT_EQ(::chdir(dir.Path().c_str()), 0);
    const ToolRun run = RunTagDump(dir, {"--raw", "--", name});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Line("-caf\\u00c3\\u00a9.mp3", R"("ok":true,)" + kCleared));
    // Without "--" the same name is taken for an option, which is a usage error with nothing on
    // standard output.
    const ToolRun option = RunTagDump(dir, {name});
    EXPECT_EQ(option.status, 2);
    EXPECT_EQ(option.out, "");
    // The working directory belongs to the whole process, so the test leaves the temporary folder
    // before dir goes out of scope.
    ASSERT_EQ(::chdir("/"), 0);
}

// Status 2 is for a wrong command line, 1 for a file that cannot be read. Usage goes to the error
// output when no file is given, but to standard output when asked for with --help.
TEST(TagDumpTest, BadUsageGivesStatusTwoAndAUsageLine) {
    const TempDir dir;
    const ToolRun none = RunTagDump(dir, {});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, kUsage);
    const ToolRun onlySeparator = RunTagDump(dir, {"--"});
    EXPECT_EQ(onlySeparator.status, 2);
    const ToolRun help = RunTagDump(dir, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, kUsage);
    // The code page is rejected with its own message and status 2, and nothing is said about
    // x.mp3.
    const ToolRun page = RunTagDump(dir, {"--code-page=klingon", "x.mp3"});
    EXPECT_EQ(page.status, 2);
    EXPECT_EQ(page.err, "lumvera-tagdump: unknown code page klingon\n");
    const ToolRun version = RunTagDump(dir, {"--version"});
    EXPECT_EQ(version.status, 0);
    // LUMVERA_VERSION must be a string literal, as it is joined to its neighbours at compile time.
    EXPECT_EQ(version.out, "lumvera-tagdump " LUMVERA_VERSION "\n");
}

} // namespace
