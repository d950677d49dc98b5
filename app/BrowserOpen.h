#pragma once
// Showing a file in the browser as if the user had gone to it: its folder current, the filter
// switched to all files when the one chosen hides it, and its entry selected.
#include <string>

namespace vcl {
class TDirectoryListBox;
class TFileListBox;
class TFilterComboBox;
} // namespace vcl

namespace app {

// True when the file's entry is selected afterwards. A path whose folder does not exist
// changes nothing; a file the list never shows (a dot-file, or one that does not exist)
// leaves the browser on its folder with no entry selected.
bool showInBrowser(vcl::TDirectoryListBox& folders, vcl::TFileListBox& files,
                   vcl::TFilterComboBox& filter, const std::string& path);

} // namespace app
