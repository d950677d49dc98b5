#pragma once
// Runs a program to its end and takes what it wrote: the tool tests and the taggers that write
// the tests' fixtures.
#include <array>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tagtest {

struct ProgramRun {
    int status = -1; // exit status; -1 when it could not start or did not exit
    std::string out;
    std::string err;
};

inline std::string Drain(int fd) {
    std::string s;
    std::array<char, 4096> buffer;
    ssize_t n;
    while ((n = ::read(fd, buffer.data(), buffer.size())) > 0)
        s.append(buffer.data(), static_cast<size_t>(n));
    ::close(fd);
    return s;
}

// Runs argv[0] (a path) with argv and the given environment (this process's when empty);
// stderr goes to a file in folder so that neither pipe can fill up.
inline ProgramRun RunProgram(const std::filesystem::path& folder, std::vector<std::string> argv,
                             std::vector<std::string> env = {}) {
    std::vector<char*> args;
    for (auto& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int out[2];
    if (argv.empty() || ::pipe2(out, O_CLOEXEC) != 0)
        return {};
    const std::string errPath = (folder / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(),
                               env.empty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ProgramRun run;
    run.out = Drain(out[0]);
    if (rc != 0)
        return run;
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = Drain(::open(errPath.c_str(), O_RDONLY | O_CLOEXEC));
    return run;
}

} // namespace tagtest
