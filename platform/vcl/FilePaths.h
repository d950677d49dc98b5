#pragma once
// Paths as the file system's bytes (std::string): names that are not valid UTF-8 still open.
// Only the text on screen is decoded, by displayName.
#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

namespace vcl {

struct FolderContents {
    std::vector<std::string> files;   // regular files (symbolic links followed)
    std::vector<std::string> folders; // sub-folders
};
// Names in the folder, dot-names left out, each list sorted by name (nameLess). A folder that
// can't be read gives two empty lists. One pass over the folder: the kind of an entry comes from
// the directory itself, and only a link, or an entry of a file system that doesn't say, costs a
// stat.
FolderContents readFolder(const std::string& folder);

// What a name in a folder is, as readFolder tells it (links followed).
enum class EntryKind { Missing, File, Folder, Other };
EntryKind entryKind(const std::string& folder, const std::string& name);

// The order of the browser's lists: by name, ignoring the case of ASCII letters, then by the
// bytes, so that no two names tie.
bool nameLess(const std::string& a, const std::string& b);

// folder + "/" + name, without a second "/" when the folder already ends in one (a root).
std::string joinPath(const std::string& folder, const std::string& name);

// Absolute, without "." and ".." steps and without a trailing "/" (except at the root).
std::string normalFolder(const std::string& folder);
// The process's current folder; "/" when it cannot be told.
std::string currentFolder();
bool isFolder(const std::string& path);

// How a name or path in bytes is shown.
QString displayName(const std::string& bytes);

struct MountPoint {
    std::string root;
    QByteArray type; // the file system's type as the kernel names it
};
// Mount points of the mounted volumes that hold files, pseudo file systems left out.
std::vector<std::string> mountedVolumes();
// The same choice over mount points given, sorted. The root folder is always a volume: in a
// chroot or a container "/" need not be a mount point, or none may be readable at all.
std::vector<std::string> volumesOf(const std::vector<MountPoint>& mounts);
// The volume (of those given) on which path lies: the longest mount point that contains it.
std::string volumeOf(const std::string& path, const std::vector<std::string>& volumes);

} // namespace vcl
