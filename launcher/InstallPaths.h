#pragma once
// Where the parts of an installation are, found from the running program's own place, so that
// the build tree (laid out the same way) and an installed copy under any prefix both work:
//   <prefix>/bin/lumvera-mp3                          the command
//   <prefix>/libexec/lumvera-mp3/lumvera-mp3-player   the player, which the command becomes
//   <prefix>/share/lumvera-mp3/                       skins and catalogues
// (the libexec and data folders as the build was configured, relative to the prefix).
#include <QString>
#include <string>

namespace app {

// The folder the running program's file is in (/proc/self/exe, the real file behind links).
std::string programFolder();

// The prefix the program at programFolder was installed under: the player's folder, or the
// folder of the command (and of every other program of the tree, the tests' too), taken off.
std::string installPrefix(const std::string& programFolder);

// The player the command at commandFolder becomes.
std::string playerProgram(const std::string& commandFolder);

// share/lumvera-mp3 of the running program's installation.
QString dataFolder();

} // namespace app
