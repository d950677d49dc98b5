/*
 * Ties the main window to saved settings, media controls, dropped files and later program starts.
 * Construction first restores the folder, filter, code page and position, then connects the
 * sources of requests. Files from drops, media controls and other starts all meet in openFiles,
 * while changes in the browser go straight to the settings. Window moves pass through an event
 * filter and a timer before they are stored.
 */
#include "DesktopSession.h"

#include "FileBrowser.h"
#include "FileDrop.h"
#include "FileFilter.h"
#include "LumveraMP3.h"
#include "MprisPlayer.h"
#include "MprisRoot.h"
#include "MprisService.h"
#include "Settings.h"
#include "SingleInstance.h"
#include "TagEncodingMenu.h"
#include "TrackController.h"
#include "WindowPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

namespace app {

// The window must be fully built, since its tracks and master volume are read in the initializer
// list, and settings must not be null. As a child of the window, the session is deleted with it.
DesktopSession::DesktopSession(TForm1& window, std::unique_ptr<Settings> settings,
                               const std::string& current, const std::string& home)
    : QObject(&window), m_window(window), m_settings(std::move(settings)),
      m_mpris(new mpris::MprisService(window.tracks(), window.masterVolume(), this)),
      m_moved(new QTimer(this)) {
    applySettings(current, home);
    placeWindow();

    auto* drop = new FileDrop(&window);
    connect(drop, &FileDrop::filesDropped, this, &DesktopSession::openFiles);

    connect(&m_mpris->root(), &mpris::MprisRoot::raiseRequested, &window, &TForm1::bringToFront);
    connect(&m_mpris->root(), &mpris::MprisRoot::quitRequested, &window, &QWidget::close);
    // As the command line does: the file's folder shown, the file selected and playing.
    m_mpris->player().setOpener([this](const std::string& path) { openFiles({path}); });
}

// Defined here because unique_ptr needs the complete Settings type to delete it, and the header
// only declares that class.
DesktopSession::~DesktopSession() = default;

void DesktopSession::applySettings(const std::string& current, const std::string& home) {
    vcl::TDirectoryListBox& folders = m_window.folderList();
    vcl::TFilterComboBox& filter = m_window.filterCombo();
    const std::string start = startFolder(current, home, m_settings->lastFolder());
    if (start != folders.directory())
        folders.setDirectory(start);
    // The saved value is a mask, so its index is searched for among the entries. Without a match
    // the current filter stays; if two entries share the mask, the last one wins.
    const QList<vcl::FilterEntry> entries = vcl::parseFilter(filter.filter());
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i].pattern == m_settings->filterMask() && i < filter.count())
            filter.setCurrentIndex(int(i));

    // The lambdas below hold this plain pointer; m_settings keeps the ownership.
    Settings* settings = m_settings.get();
    // Until the user picks one, the code page follows the language of the session.
    playback::TrackController& tracks = m_window.tracks();
    tracks.setCodePage(settings->codePage().value_or(
        ID3v2::DefaultCodePage(QLocale::system().name().toStdString())));
    // Made after the code page is set, so that the menu is given the one in use.
    auto* encodings =
        new TagEncodingMenu(m_window.fileMenu(), m_window.exitAction(), tracks.codePage());
    // Only a choice from the menu is stored here; the language's default is worked out again at
    // each start.
    connect(encodings, &TagEncodingMenu::chosen, this, [settings, &tracks](ID3v2::CodePage page) {
        tracks.setCodePage(page);
        settings->setCodePage(page);
    });

    // The restoring above ran before the connections below existed, so the resulting folder and
    // mask are written once by hand.
    settings->setLastFolder(folders.directory());
    settings->setFilterMask(filter.mask());
    connect(&folders, &vcl::TDirectoryListBox::directoryChanged, this,
            [settings](const std::string& folder) { settings->setLastFolder(folder); });
    connect(&filter, &QComboBox::currentIndexChanged, this,
            [settings, &filter] { settings->setFilterMask(filter.mask()); });
}

void DesktopSession::placeWindow() {
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens << primary->availableGeometry();
    // The primary screen already heads the list and is skipped here, so it is not entered twice.
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens << screen->availableGeometry();
    // The size must be settled first, because the place is worked out from the frame's size.
    m_window.adjustSize();
    m_window.move(windowPlace(m_window.frameGeometry().size(), m_settings->windowPosition(),
                              m_window.pos(), screens));

    // A drag sends a move for every step: the place is written once it has settled, and at
    // the latest when the window closes.
    m_moved->setSingleShot(true);
    // Each move restarts the wait: moves at 0, 100 and 200 ms lead to one timeout, at about 700
    // ms.
    m_moved->setInterval(500);
    connect(m_moved, &QTimer::timeout, this, &DesktopSession::keepPosition);
    connect(&m_window, &TForm1::destroying, this, [this] {
        if (m_moved->isActive())
            keepPosition();
    });
    m_window.installEventFilter(this);
}

bool DesktopSession::eventFilter(QObject* watched, QEvent* event) {
    // Moves of a hidden window, such as the placing before it is first shown, do not start the
    // timer.
    if (watched == &m_window && event->type() == QEvent::Move && m_window.isVisible())
        m_moved->start();
    // The base filter returns false, so the window still handles its own event.
    return QObject::eventFilter(watched, event);
}

void DesktopSession::keepPosition() {
    m_moved->stop();
    // A minimized, maximized or full-screen window is not at its normal place, so the position
    // stored earlier is kept.
    if (m_window.isVisible() &&
        !(m_window.windowState() &
          (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        m_settings->setWindowPosition(m_window.pos());
}

bool DesktopSession::publishMediaControls() {
    return m_mpris->publish();
}

void DesktopSession::takeRequestsFrom(SingleInstance& instance) {
    connect(&instance, &SingleInstance::raiseRequested, &m_window, &TForm1::bringToFront);
    connect(&instance, &SingleInstance::filesReceived, this, &DesktopSession::openFiles);
    // The desktop entry's actions do what the desktop's media controls do.
    connect(&instance, &SingleInstance::actionRequested, this, [this](const QString& name) {
        // Names other than these two are ignored.
        if (name == QLatin1String("play"))
            m_mpris->player().Play();
        else if (name == QLatin1String("pause"))
            m_mpris->player().Pause();
    });
}

void DesktopSession::openFiles(const std::vector<std::string>& paths) {
    // There is no play list: the first file plays, the others are not used.
    if (!paths.empty())
        m_window.openFile(paths.front());
}

} // namespace app
