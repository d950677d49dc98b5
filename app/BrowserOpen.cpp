/*
 * Splits a path at its last slash, brings the folder list to the first part and looks the second
 * up in the file list. The lookup relies on the file list following the folder list.
 */
#include "BrowserOpen.h"

#include "FileBrowser.h"

#include <sys/stat.h>

namespace app {

namespace {

int entryOf(const vcl::TFileListBox& files, const std::string& name) {
    for (int i = 0; i < files.count(); ++i)
        if (files.fileNameAt(i) == name)
            return i;
    return -1;
}

} // namespace

bool showInBrowser(vcl::TDirectoryListBox& folders, vcl::TFileListBox& files,
                   vcl::TFilterComboBox& filter, const std::string& path) {
    const size_t slash = path.rfind('/');
    // Both "song.mp3" and "/music/" end here, before any control is touched.
    if (slash == std::string::npos || slash + 1 == path.size())
        return false;
    // For "/a.mp3" the slash is at 0, and substr would give an empty folder.
    const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
    const std::string name = path.substr(slash + 1);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    if (folders.directory() != folder)
        folders.setDirectory(folder);
    else
        files.reread(); // the file may be new since the folder was read
    int index = entryOf(files, name);
    // The first filter entry is "All files".
    if (index < 0 && filter.currentIndex() != 0 && ::stat(path.c_str(), &st) == 0) {
        filter.setCurrentIndex(0);
        index = entryOf(files, name);
    }
    // An index of -1 clears the selection.
    files.setItemIndex(index);
    return index >= 0;
}

} // namespace app
