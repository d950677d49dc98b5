// What the desktop asks of the window from outside: a file to open, and to come to the front.
#include "LumveraMP3.h"

#include "BrowserOpen.h"
#include "FileBrowser.h"
#include "Guard.h"
#include "TrackController.h"

#include <sys/stat.h>

void TForm1::openFile(const std::string& path) {
    // A folder (from the desktop's "Open with" on a folder, or a folder argument) is shown in
    // the browser, as the drive and folder lists would show it.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        m_folderList->setDirectory(path);
        return;
    }
    // The sound need not wait for the browser, which may have a big folder to read first.
    m_tracks->prepare(path);
    app::showInBrowser(*m_folderList, *m_fileList, *m_filterCombo, path);
    // As a double-click on the entry: a failed open shows the error box, the window stays.
    vcl::guard([&] { m_tracks->selectAndPlay(path); });
}

void TForm1::bringToFront() {
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}
