/*
 * Everything here is derived from the folder of the running executable: the player's program and
 * the data folder are the install prefix with the configured relative folders appended. Paths stay
 * byte strings until dataFolder decodes them for Qt.
 */
#include "InstallPaths.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <system_error>

#ifndef LUMVERA_PLAYER_DIR
#error "LUMVERA_PLAYER_DIR, LUMVERA_PLAYER_NAME and LUMVERA_DATA_DIR come from CMake"
#endif

namespace app {

namespace {

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

std::string programFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty())
        return QFile::encodeName(QDir::currentPath()).toStdString();
    return self.parent_path().string();
}

std::string installPrefix(const std::string& programFolder) {
    std::string folder = programFolder;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    // With libexec/lumvera-mp3 configured, /opt/x/libexec/lumvera-mp3 gives /opt/x. The leading
    // slash makes the match start at a whole folder name.
    const std::string player = "/" + std::string(LUMVERA_PLAYER_DIR);
    if (endsWith(folder, player))
        return folder.substr(0, folder.size() - player.size());
    const size_t slash = folder.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // /usr/bin gives /usr; /bin gives the root itself, not an empty string.
    return slash == 0 ? std::string("/") : folder.substr(0, slash);
}

std::string playerProgram(const std::string& commandFolder) {
    return installPrefix(commandFolder) + "/" LUMVERA_PLAYER_DIR "/" LUMVERA_PLAYER_NAME;
}

QString dataFolder() {
    const std::string folder = installPrefix(programFolder()) + "/" LUMVERA_DATA_DIR;
    return QDir::cleanPath(QFile::decodeName(folder.c_str()));
}

} // namespace app
