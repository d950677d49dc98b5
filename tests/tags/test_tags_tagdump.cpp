// lumvera-tagdump, run as a program: one JSON line per file, every byte of a field kept.
#include "TagBuilder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace std::string_literals;
using namespace tagtest;
using namespace testsupport;

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Drain(int fd) {
    std::string s;
    std::array<char, 4096> buffer;
    ssize_t n;
    while ((n = ::read(fd, buffer.data(), buffer.size())) > 0)
        s.append(buffer.data(), static_cast<size_t>(n));
    ::close(fd);
    return s;
}

// Runs the tool with args; stderr goes to a file so neither pipe can fill up.
ToolRun RunTagDump(const TempDir& dir, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = LUMVERA_TAGDUMP;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (auto& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0)
        return {};
    const std::string errPath = (dir.Path() / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ToolRun run;
    run.out = Drain(out[0]);
    if (rc != 0)
        return run;
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = Drain(::open(errPath.c_str(), O_RDONLY));
    return run;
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
    const std::string missing = (dir.Path() / "missing.mp3").string();
    const ToolRun run = RunTagDump(dir, {plain, missing, v4});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, Line(plain, R"("ok":true,)" + kCleared) +
                           Line(missing, R"("ok":false,)" + kCleared) +
                           Line(v4, R"("ok":true,"HasTag":true,"MajorVersion":4,"TagSize":22,)"
                                    R"("Title":"x",)" +
                                        kCleared.substr(kCleared.find("\"Artist\""))));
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
