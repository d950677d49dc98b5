#pragma once
// The main window: every control, component and menu command of the program, and its handlers.
// The handlers are thin; the work lives in playback/ and volume/.
#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <array>
#include <memory>
#include <string>

#include "FileBrowser.h"
#include "ID3v2.h"
#include "Selection.h"
#include "SkinControls.h"
#include "TMediaPlayer.h"
#include "TOpenDialog.h"
#include "TProgressBar.h"

struct TForm1Options {
    // GStreamer description of the media player's audio sink; empty = the desktop's output.
    std::string AudioSink;
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Creates every component in order, then runs FormCreate.
    explicit TForm1(const TForm1Options& options = {}, QWidget* parent = nullptr);
    // Runs FormDestroy (once), then the components go.
    ~TForm1() override;

    // The client area: 417 x 508, every control at its fixed place.
    QWidget* client = nullptr;

    TspSkinData* sp = nullptr;
    TspSkinData* sp1 = nullptr;

    TspSkinPanel* spSkinPanel1 = nullptr;
    TspSkinButton* spSkinButton1 = nullptr;
    TspSkinButton* spSkinButton2 = nullptr;
    TspSkinButton* spSkinButton3 = nullptr;
    TspSkinButton* spSkinButton4 = nullptr;
    TspSkinButton* spSkinButton5 = nullptr;
    vcl::TFileListBox* FileListBox1 = nullptr;
    vcl::TDirectoryListBox* Dir = nullptr;
    vcl::TDriveComboBox* DriveC = nullptr;
    vcl::TFilterComboBox* FilterComboBox1 = nullptr;
    TspSkinLabel* spSkinLabel1 = nullptr;
    TspSkinLabel* spSkinLabel2 = nullptr;
    TspSkinLabel* spSkinLabel3 = nullptr;
    TspSkinLabel* spSkinLabel4 = nullptr;
    TspSkinLabel* slin = nullptr;
    TspSkinLabel* title = nullptr;
    TspSkinLabel* artist = nullptr;
    TspSkinLabel* album = nullptr;
    TspSkinLabel* year = nullptr;
    TspSkinLabel* comment = nullptr;
    TMediaPlayer* MediaPlayer1 = nullptr;
    vcl::TProgressBar* VolumeBar = nullptr;
    TspSkinLabel* spSkinLabel11 = nullptr;
    TspSkinLabel* spSkinLabel12 = nullptr;
    TspSkinLabel* spSkinLabel13 = nullptr;
    TspSkinLabel* spSkinLabel14 = nullptr;
    TspSkinLabel* spSkinLabel5 = nullptr;
    TspSkinLabel* genre = nullptr;

    TspSkinForm* spSkinForm1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Exit1 = nullptr;
    std::array<QIcon, 2> ImageList1;
    TspSkinHint* spSkinHint1 = nullptr;
    vcl::TOpenDialog* OpenDialog1 = nullptr;
    QTimer* Timer1 = nullptr;

    // The tag reader of the latest selection; none before the first.
    std::unique_ptr<TID3v2> CurrentTag;

    // Handlers, each connected through the guard.
    void FormCreate();
    void FormDestroy();
    void MixerControlChange();
    void Open1Click();
    void Exit1Click();
    void spSkinButton1Click();
    void spSkinButton2Click();
    void spSkinButton3Click();
    void spSkinButton4Click();
    void spSkinButton5Click();
    void FileListBox1Click();
    void FileListBox1DblClick();
    void DriveComboBox1Change();
    void VolumeBarMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Timer1Timer();
    void spSkinLabel14Click();

signals:
    // Raised by FormDestroy, for whoever needs to know that the window's last handler ran.
    void Destroying();

private:
    void createComponents();
    void connectHandlers();
    playback::SelectionParts parts();

    bool m_destroyed = false;
};
