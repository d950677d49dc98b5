/*
 * Searches the given folders for a sound font in two passes, first for a few preferred file names,
 * then for any .sf2 or .sf3 file. Unreadable or absent folders are passed over without throwing.
 */
#include "SoundFont.h"

#include <algorithm>
#include <filesystem>

namespace media {

namespace {

bool isRegularFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec); // follows the default-GM.sf2 alternative link
}

} // namespace

std::vector<std::string> defaultSoundFontFolders() {
    return {"/usr/share/sounds/sf2", "/usr/share/soundfonts", "/usr/share/sounds/sf3"};
}

std::string findSoundFont(const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    static const char* const preferred[] = {"default-GM.sf2", "default-GM.sf3", "FluidR3_GM.sf2",
                                            "TimGM6mb.sf2"};
    // Folder order outranks name order: TimGM6mb.sf2 in the first folder is taken before
    // default-GM.sf2 in the second.
    for (const auto& folder : folders)
        for (const char* name : preferred)
            if (isRegularFile(fs::path(folder) / name))
                return (fs::path(folder) / name).string();
    for (const auto& folder : folders) {
        std::error_code ec;
        std::vector<std::string> found;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const auto ext = it->path().extension().string();
            if ((ext == ".sf2" || ext == ".sf3") && isRegularFile(it->path()))
                found.push_back(it->path().string());
        }
        // Directory order is unspecified, so the smallest path is taken to give the same font each
        // time.
        if (!found.empty())
            return *std::min_element(found.begin(), found.end());
    }
    return {};
}

} // namespace media
