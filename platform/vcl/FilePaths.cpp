/*
 * Reads folders and the mount table through system calls and hands the results on as byte strings.
 * readFolder and entryKind both classify through kindOf, so a look at one name agrees with a full
 * reading. mountedVolumes only parses the table; volumesOf chooses among the entries, and volumeOf
 * then looks a path up in such a list. A folder or table that can't be opened gives a plain
 * result, empty lists or just "/".
 */
#include "FilePaths.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <dirent.h>
#include <filesystem>
#include <memory>
#include <mntent.h>
#include <sys/stat.h>

namespace vcl {
namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

struct MountsCloser {
    void operator()(FILE* file) const { endmntent(file); }
};

unsigned char foldCase(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

EntryKind kindOf(const struct stat& st) {
    if (S_ISREG(st.st_mode))
        return EntryKind::File;
    if (S_ISDIR(st.st_mode))
        return EntryKind::Folder;
    return EntryKind::Other;
}

// The name is looked up relative to the open folder, so no full path is built. Flag 0 follows
// links; a link that leads nowhere gives Missing, and readFolder then lists it nowhere.
EntryKind statKind(int dirFd, const char* name) {
    struct stat st {};
    return fstatat(dirFd, name, &st, 0) == 0 ? kindOf(st) : EntryKind::Missing;
}

bool isPseudoFileSystem(const QByteArray& type, const std::string& root) {
    static constexpr std::array kPseudoTypes = {
        "proc",       "sysfs",    "devtmpfs",  "devpts",  "cgroup",          "cgroup2",
        "securityfs", "pstore",   "bpf",       "debugfs", "tracefs",         "configfs",
        "fusectl",    "mqueue",   "hugetlbfs", "autofs",  "binfmt_misc",     "rpc_pipefs",
        "nsfs",       "efivarfs", "selinuxfs", "ramfs",   "fuse.gvfsd-fuse", "fuse.portal"};
    for (const char* t : kPseudoTypes)
        if (type == t)
            return true;
    // The byte after the prefix must end a path step: "/dev/shm" is under "/dev", "/development"
    // is not.
    const auto under = [&root](std::string_view top) {
        return root.compare(0, top.size(), top) == 0 &&
               (root.size() == top.size() || root[top.size()] == '/');
    };
    // Removable media are mounted under /run/media on some desktops; the rest of /run is not.
    if (under("/run") && !under("/run/media"))
        return true;
    return under("/proc") || under("/sys") || under("/dev") || under("/var/run") ||
           under("/var/lock");
}

} // namespace

bool nameLess(const std::string& a, const std::string& b) {
    // One pass: the first byte that differs when folded decides; equal when folded, the bytes.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = foldCase(static_cast<unsigned char>(a[i]));
        const unsigned char y = foldCase(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    // Only names that differ in nothing but case get this far: "A" (65) goes before "a" (97). The
    // binary searches in FileListModel rely on this; if the two tied, a search could stop at the
    // other spelling and miss the name.
    return a < b;
}

EntryKind entryKind(const std::string& folder, const std::string& name) {
    struct stat st {};
    // Every failure of stat counts as Missing, also a folder on the way that may not be searched.
    return ::stat(joinPath(folder, name).c_str(), &st) == 0 ? kindOf(st) : EntryKind::Missing;
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string normalFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    fs::path p(folder);
    if (p.is_relative()) {
        std::error_code ec;
        p = fs::current_path(ec) / p;
    }
    // Works on the text alone: "/a/link/.." becomes "/a" wherever the link leads. An empty folder
    // has become the current one by now, with a trailing "/" that the loop takes off.
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s.empty() ? std::string("/") : s;
}

std::string currentFolder() {
    std::error_code ec;
    const auto cwd = std::filesystem::current_path(ec);
    return ec ? std::string("/") : cwd.string();
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

FolderContents readFolder(const std::string& folder) {
    FolderContents contents;
    std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir)
        return contents;
    // The descriptor belongs to dir and is closed with it, so it must not be closed here or used
    // after dir is gone.
    const int fd = dirfd(dir.get());
    while (const dirent* entry = readdir(dir.get())) {
        const char* name = entry->d_name;
        // This also drops "." and "..", which readdir reports like other entries.
        if (name[0] == '.' || name[0] == '\0')
            continue;
        EntryKind kind = EntryKind::Other;
        switch (entry->d_type) {
        case DT_REG:
            kind = EntryKind::File;
            break;
        case DT_DIR:
            kind = EntryKind::Folder;
            break;
        case DT_LNK:
        case DT_UNKNOWN:
            kind = statKind(fd, name); // where the link leads, or what the entry is
            break;
        default:
            break; // a pipe, a socket, a device: neither list shows it
        }
        if (kind == EntryKind::File)
            contents.files.emplace_back(name);
        else if (kind == EntryKind::Folder)
            contents.folders.emplace_back(name);
    }
    // FileListModel searches and merges by this same order, so both must keep using nameLess.
    std::sort(contents.files.begin(), contents.files.end(), nameLess);
    std::sort(contents.folders.begin(), contents.folders.end(), nameLess);
    return contents;
}

QString displayName(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

std::vector<std::string> mountedVolumes() {
    // The kernel's table, read once: QStorageInfo reads it again for every volume it makes,
    // which at start, with the lists asking several times, came to dozens of readings.
    std::vector<MountPoint> mounts;
    std::unique_ptr<FILE, MountsCloser> table(setmntent("/proc/self/mounts", "re"));
    if (!table)
        return volumesOf(mounts);
    mntent entry{};
    // The strings in entry point into this buffer and are overwritten by the next call, so each
    // mount point is copied before the loop goes on.
    std::array<char, 4096> buffer{};
    while (getmntent_r(table.get(), &entry, buffer.data(), int(buffer.size())))
        if (entry.mnt_dir[0] == '/')
            mounts.push_back({entry.mnt_dir, QByteArray(entry.mnt_type)});
    return volumesOf(mounts);
}

std::vector<std::string> volumesOf(const std::vector<MountPoint>& mounts) {
    std::vector<std::string> roots{"/"};
    for (const MountPoint& m : mounts) {
        // isFolder comes last because it alone asks the file system. It also drops mounts laid
        // over a single file, as containers have them.
        if (m.root.empty() || isPseudoFileSystem(m.type, m.root) || !isFolder(m.root))
            continue;
        roots.push_back(m.root);
    }
    // Sorted first, because unique removes only neighbours that are equal: "/" is put in above and
    // usually comes again from the table.
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    return roots;
}

std::string volumeOf(const std::string& path, const std::vector<std::string>& volumes) {
    std::string best;
    for (const std::string& v : volumes) {
        // For "/mnt/data2/x" the volume "/mnt/data" fits as a prefix, but byte 9 is "2", not "/",
        // so "/" stays the best. A volume that ends in "/" needs no such check. When no volume
        // contains the path, the result is empty.
        const bool contains = path.compare(0, v.size(), v) == 0 &&
                              (path.size() == v.size() || v.back() == '/' || path[v.size()] == '/');
        if (contains && v.size() > best.size())
            best = v;
    }
    return best;
}

} // namespace vcl
