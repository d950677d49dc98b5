// What the desktop asks of the window from outside: a file to open, and to come to the front.
#include "LumveraMP3.h"

#include "BrowserOpen.h"
#include "Guard.h"
#include "TrackController.h"

void TForm1::openFile(const std::string& path) {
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
