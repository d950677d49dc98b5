#pragma once
// The program's command line: lumvera-mp3 [--play|--pause] [FILE...], with --help and
// --version. It is read
// before the application object exists, so that --help and --version work without a display.
#include <QString>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    // Set when the program is to end at once with this code, after printing output (to
    // standard output) and errors (to standard error).
    bool exitNow = false;
    int exitCode = 0;
    QString output;
    QString errors;
    // The files to open, as given (the file system's bytes): paths or file:// URIs.
    std::vector<std::string> files;
    // An action of the desktop entry for the running player ("play", "pause"), or empty.
    QString action;
};

// arguments[0] is the program's own name, as in argv.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The process's current folder as the file system's bytes.
std::string currentFolder();

// A file argument as an absolute path, relative ones taken from folder; a file:// URI becomes
// its local path. Another kind of URI stays as it is, so opening it fails with a clear error.
std::string absolutePath(const std::string& file, const std::string& folder);

} // namespace app
