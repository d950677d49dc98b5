#pragma once
// The main window: every control, component and menu command of the program. The window
// creates its parts and connects their signals to the slots that do the work; the track lives
// in a playback::TrackController, the master volume in a volume::MasterVolume.
//
// Each part keeps its designer name as its object name, so a search and the tests find it
// (findChild). The slots named after a designer name and event are the window's own handlers.
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include <QIcon>

class QAction;
class QMenu;
class QMenuBar;
class TspSkinData;
class TspSkinForm;
class TspSkinHint;
class TspSkinLabel;
class TspSkinPanel;
class TspSkinButton;
class TrackAnnouncer;
struct MediaFailure;

namespace mixer {
class IMixer;
}
namespace playback {
class TrackController;
struct TrackFields;
} // namespace playback
namespace vcl {
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TFilterComboBox;
class TOpenDialog;
class TProgressBar;
} // namespace vcl
namespace volume {
class MasterVolume;
}

struct TForm1Options {
    // GStreamer description of the media player's audio sink; empty = the desktop's output.
    std::string audioSink;
    // Makes the mixer whose speakers the volume bar shows; empty = the system's mixer.
    std::function<std::unique_ptr<mixer::IMixer>()> makeMixer;
    // A track to start playing while the window is made (a file given at start), so that its
    // sound need not wait for the window; openFile of the same path shows it and takes it over.
    // A folder is left to openFile.
    std::string firstTrack = {};
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Creates every component in order, then runs FormCreate.
    explicit TForm1(const TForm1Options& options = {}, QWidget* parent = nullptr);
    // Runs FormDestroy (once), then the components go.
    ~TForm1() override;

    // Shows path in the browser and plays it, as a double-click on its entry would.
    void openFile(const std::string& path);
    // Shows the window in front of the others, restored when it was minimised.
    void bringToFront();

    playback::TrackController& tracks() { return *m_tracks; }
    volume::MasterVolume& masterVolume() { return *m_volume; }
    vcl::TDirectoryListBox& folderList() { return *m_folderList; }
    vcl::TFilterComboBox& filterCombo() { return *m_filterCombo; }
    QMenu* fileMenu() const { return m_fileMenu; }
    QAction* exitAction() const { return m_exitAction; }

protected:
    // Restored after having been minimised: the volume is read again, as its notices were not
    // followed meanwhile.
    void changeEvent(QEvent* event) override;

signals:
    // Raised by FormDestroy, for whoever needs to know that the window's last handler ran.
    void destroying();

private slots:
    // Sets up the master volume; with speakers found, loads the two skins.
    void FormCreate();
    // Closes the mixer when its set-up had succeeded.
    void FormDestroy();
    // The mixer noticed a change: read it again, unless the window is minimised.
    void MixerControlChange();
    // File > Open: the chosen file becomes the track; a cancel changes nothing.
    void Open1Click();
    void VolumeBarMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // An arrow or page key on the focused bar: one step, as Volume Up or Volume Down.
    void VolumeBarKeyStep(int direction);
    // The home-page link.
    void spSkinLabel14Click();

    // The labels and the application title of a track; before any track opened, the window's
    // first look.
    void showTrack(const playback::TrackFields& fields);
    // The error box for any failure of the track, with the installer's button where a codec is
    // missing.
    void showFailure(const MediaFailure& failure);
    // Tells a screen reader of a new track: its title (or file name) and artist, once.
    void announceTrack(const playback::TrackFields& fields);
    void showRemainingTime(const QString& text);
    void showVolumeRange(int minimum, int maximum);

private:
    void createToolBar();
    void createBrowser();
    void createLabels();
    void createMenu();
    void createSkinnedFrame();
    // Ctrl+O for File > Open, and the media keys while the window is active.
    void createShortcuts();
    void connectParts();

    QWidget* m_client = nullptr;
    TspSkinData* m_skin = nullptr;       // the first skin: tool bar, values, link, frame
    TspSkinData* m_secondSkin = nullptr; // the second skin: captions, time, hints

    // The tool bar and its buttons.
    TspSkinPanel* m_toolPanel = nullptr;
    TspSkinButton *m_playButton = nullptr, *m_pauseButton = nullptr;
    TspSkinButton *m_volumeUpButton = nullptr, *m_volumeDownButton = nullptr;
    TspSkinButton* m_closeButton = nullptr;

    // The browser.
    vcl::TFileListBox* m_fileList = nullptr;
    vcl::TDirectoryListBox* m_folderList = nullptr;
    vcl::TDriveComboBox* m_driveCombo = nullptr;
    vcl::TFilterComboBox* m_filterCombo = nullptr;

    // The tag: a caption on the left of each value.
    TspSkinLabel *m_titleCaption = nullptr, *m_titleValue = nullptr;
    TspSkinLabel *m_artistCaption = nullptr, *m_artistValue = nullptr;
    TspSkinLabel *m_albumCaption = nullptr, *m_albumValue = nullptr;
    TspSkinLabel *m_yearCaption = nullptr, *m_yearValue = nullptr;
    TspSkinLabel *m_genreCaption = nullptr, *m_genreValue = nullptr;
    TspSkinLabel *m_commentCaption = nullptr, *m_commentValue = nullptr;

    // Time, volume and the home-page link.
    TspSkinLabel *m_timeCaption = nullptr, *m_timeLabel = nullptr;
    TspSkinLabel* m_volumeCaption = nullptr;
    vcl::TProgressBar* m_volumeBar = nullptr;
    TspSkinLabel* m_homePageLink = nullptr;
    TrackAnnouncer* m_trackAnnouncer = nullptr;

    // The menu, the skinned frame around it and the hints.
    QMenuBar* m_menuBar = nullptr;
    QMenu* m_fileMenu = nullptr;
    QAction *m_openAction = nullptr, *m_exitAction = nullptr;
    std::array<QIcon, 2> m_menuImages; // 0 the open folder, 1 the door
    TspSkinForm* m_skinForm = nullptr;
    TspSkinHint* m_hint = nullptr;
    vcl::TOpenDialog* m_openDialog = nullptr;

    playback::TrackController* m_tracks = nullptr;
    volume::MasterVolume* m_volume = nullptr;

    bool m_destroyed = false;
};
