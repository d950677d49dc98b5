// lumvera-tagdump, run as a program: one JSON line per file, every byte of a field kept.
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

ToolRun RunTagDump(const TempDir& dir, const std::vector<std::string>& args) {
    std::vector<std::string> argv{LUMVERA_TAGDUMP};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(dir.Path(), argv);
}

std::string Line(const std::string& file, const std::string& rest) {
    return "{\"file\":\"" + file + "\"," + rest + "}\n";
}

const std::string kCleared =
    R"("HasTag":false,"MajorVersion":0,"TagSize":0,"Title":"","Artist":"","Album":"",)"
    R"("TrackNumber":0,"Year":"","Genre":"","Comment":"","Composer":"","EncodedBy":"",)"
    R"("CopyrightMessage":"","Languages":"","UserUrl":"")";

TEST(TagDumpTest, PrintsEveryFieldInOrderAndKeepsEveryByte) {
    const TempDir dir;
    const Bytes body = Frame("TIT2", "\x01\xFF\xFEH\0i\0"s) +
                       Frame("TPE1", Latin1("Caf\xE9 \"Q\" \\ /")) +
                       Frame("TALB", Latin1("Tab\there")) + Frame("TRCK", Latin1("300")) +
                       Frame("TYER", Latin1("1999")) + Frame("TCON", Latin1("(17)")) +
                       Frame("COMM", "\0eng\0Nice\x7F"s) + Frame("TCOM", Latin1("C")) +
                       Frame("TENC", Latin1("E")) + Frame("TCOP", Latin1("\xA9 2000")) +
                       Frame("TLAN", Latin1("eng")) + Frame("WXXX", "\0\0http://x/"s);
    const std::string file = dir.Write("a.mp3", Tag(body) + Bytes(100, '\xFF'));
    const ToolRun run = RunTagDump(dir, {file});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(
        run.out,
        Line(file, R"("ok":true,"HasTag":true,"MajorVersion":3,"TagSize":)" +
                       std::to_string(10 + body.size()) +
                       R"(,"Title":"\u00ff\u00feH\u0000i\u0000","Artist":"Caf\u00e9 \"Q\" \\ /",)"
                       R"("Album":"Tab\u0009here","TrackNumber":44,"Year":"1999",)"
                       R"("Genre":"Rock","Comment":"Nice\u007f","Composer":"C",)"
                       R"("EncodedBy":"E","CopyrightMessage":"\u00a9 2000",)"
                       R"("Languages":"eng","UserUrl":"http://x/")"));
    EXPECT_EQ(run.err, "");
}

TEST(TagDumpTest, OneLinePerFileAndStatusOneWhenAReadFails) {
    const TempDir dir;
    const std::string plain = dir.Write("plain.mp3", Bytes(100, '\xFF'));
    const std::string v4 = dir.Write("v4.mp3", Tag(Frame("TIT2", Latin1("x")), 4));
    const std::string v2 = dir.Write("v2.mp3", Tag(Frame22("TT2", "\x01\xFF\xFE\x39\x04"s), 2));
    const std::string v1 =
        dir.Write("v1.mp3", Bytes(100, '\xFF') + Id3v1{"T\xE9", "", "", "", "", 3, 17}.bytes());
    const std::string missing = (dir.Path() / "missing.mp3").string();
    const ToolRun run = RunTagDump(dir, {plain, missing, v4, v2, v1});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, Line(plain, R"("ok":true,)" + kCleared) +
                           Line(missing, R"("ok":false,)" + kCleared) +
                           Line(v4, R"("ok":true,"HasTag":true,"MajorVersion":4,"TagSize":22,)"
                                    R"("Title":"x",)" +
                                        kCleared.substr(kCleared.find("\"Artist\""))) +
                           Line(v2, R"("ok":true,"HasTag":true,"MajorVersion":2,"TagSize":21,)"
                                    R"("Title":"\u00ff\u00fe9\u0004",)" +
                                        kCleared.substr(kCleared.find("\"Artist\""))) +
                           Line(v1, R"("ok":true,"HasTag":true,"MajorVersion":1,"TagSize":128,)"
                                    R"("Title":"T\u00e9","Artist":"","Album":"","TrackNumber":3,)"
                                    R"("Year":"","Genre":"Rock",)" +
                                        kCleared.substr(kCleared.find("\"Comment\""))));
}

TEST(TagDumpTest, FileNamesAreEscapedAndDashNamesNeedTheSeparator) {
    const TempDir dir;
    const std::string dashed = dir.Write("-caf\xC3\xA9.mp3", Bytes(20, 'x'));
    const std::string name = "-caf\xC3\xA9.mp3";
    // ToolRun from the folder so the name starts with "-".
    ASSERT_EQ(::chdir(dir.Path().c_str()), 0);
    const ToolRun run = RunTagDump(dir, {"--", name});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Line("-caf\\u00c3\\u00a9.mp3", R"("ok":true,)" + kCleared));
    const ToolRun option = RunTagDump(dir, {name});
    EXPECT_EQ(option.status, 2);
    EXPECT_EQ(option.out, "");
    ASSERT_EQ(::chdir("/"), 0);
}

TEST(TagDumpTest, BadUsageGivesStatusTwoAndAUsageLine) {
    const TempDir dir;
    const ToolRun none = RunTagDump(dir, {});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "usage: lumvera-tagdump [--] FILE...\n");
    const ToolRun onlySeparator = RunTagDump(dir, {"--"});
    EXPECT_EQ(onlySeparator.status, 2);
    const ToolRun help = RunTagDump(dir, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, "usage: lumvera-tagdump [--] FILE...\n");
}

} // namespace
