#include "LumveraMP3.h"

#include "Application.h"
#include "Guard.h"
#include "Images.h"
#include "Paths.h"
#include "Playback.h"
#include "Volume.h"

#include <QDesktopServices>
#include <QDir>
#include <QLayout>
#include <QUrl>

namespace {

constexpr int kClientWidth = 417;
constexpr int kClientHeight = 508;

const QString kBrowserFilter = QStringLiteral(
    "All files (*.*)|*.*|MP3 files(*.mp3)|*.mp3|WMA files(*.wma)|*.wma|WAV files(*.wav)|*.wav|"
    "MIDI files(*.mid)|*.mid");
const QString kDialogFilter = QStringLiteral(
    "All files(*.*)|*.*|Mp3 files(*.mp3)|*.mp3|WMA files(*.wma)|*.wma|WAV files(*.wav)|*.wav|"
    "MIDI files(*.mid)|*.mid");

// The window's font: MS Sans Serif 8 pt where it is installed, else a sans serif of the same
// size. The layout is in pixels at 96 dpi, so the size is set in pixels (8 pt there = 11 px).
QFont windowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

template <class T> T* place(T* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

TspSkinButton* toolButton(QWidget* panel, TspSkinData* skin, const char* name, int left,
                          const QString& hint, const QIcon& glyph) {
    auto* button = place(new TspSkinButton(panel), name, left, 1, 75, 39);
    button->SetSkinData(skin);
    button->SetSkinDataName(QStringLiteral("toolbutton"));
    button->SetHint(hint);
    button->SetGlyph(glyph, 2);
    return button;
}

TspSkinLabel* skinLabel(QWidget* client, TspSkinData* skin, const char* name, int left, int top,
                        int width, const QString& caption) {
    auto* label = place(new TspSkinLabel(client), name, left, top, width, 21);
    label->SetSkinData(skin);
    label->SetSkinDataName(QStringLiteral("label"));
    label->SetCaption(caption);
    return label;
}

} // namespace

TForm1::TForm1(const TForm1Options& options, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    vcl::SetMainWindow(this);
    createComponents();
    if (!options.AudioSink.empty())
        MediaPlayer1->SetAudioSink(options.AudioSink);
    connectHandlers();
    vcl::Guard([this] { FormCreate(); });
}

TForm1::~TForm1() {
    if (!m_destroyed) {
        m_destroyed = true;
        vcl::Guard([this] { FormDestroy(); });
    }
    if (vcl::MainWindow() == this)
        vcl::SetMainWindow(nullptr);
}

void TForm1::createComponents() {
    setFont(windowFont());
    setWindowIcon(QIcon(app::ApplicationIcon()));

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    // The skin data objects come first: the controls bind to them as they are made.
    sp = new TspSkinData(this);
    sp->setObjectName(QStringLiteral("sp"));
    sp1 = new TspSkinData(this);
    sp1->setObjectName(QStringLiteral("sp1"));

    spSkinPanel1 = place(new TspSkinPanel(client), "spSkinPanel1", 0, 0, kClientWidth, 41);
    spSkinPanel1->SetCaption(QStringLiteral("spSkinPanel1"));
    spSkinPanel1->SetSkinData(sp);
    spSkinPanel1->SetSkinDataName(QStringLiteral("toolpanel"));
    spSkinButton1 =
        toolButton(spSkinPanel1, sp, "spSkinButton1", 1, QStringLiteral("Play"), app::PlayGlyph());
    spSkinButton2 = toolButton(spSkinPanel1, sp, "spSkinButton2", 76, QStringLiteral("Pause"),
                               app::PauseGlyph());
    spSkinButton3 = toolButton(spSkinPanel1, sp, "spSkinButton3", 151, QStringLiteral("Volume Up"),
                               app::VolumeUpGlyph());
    spSkinButton4 = toolButton(spSkinPanel1, sp, "spSkinButton4", 226,
                               QStringLiteral("Volume Down"), app::VolumeDownGlyph());
    spSkinButton5 = toolButton(spSkinPanel1, sp, "spSkinButton5", 301, QStringLiteral("Close"),
                               app::CloseGlyph());

    FileListBox1 = place(new vcl::TFileListBox(client), "FileListBox1", 208, 128, 193, 145);
    FileListBox1->SetItemHeight(13);
    Dir = place(new vcl::TDirectoryListBox(client), "Dir", 16, 128, 185, 145);
    Dir->SetItemHeight(16);
    Dir->SetFileList(FileListBox1);
    DriveC = place(new vcl::TDriveComboBox(client), "DriveC", 16, 80, 385, 19);
    FilterComboBox1 = place(new vcl::TFilterComboBox(client), "FilterComboBox1", 16, 104, 385, 21);
    FilterComboBox1->SetFilter(kBrowserFilter);
    FilterComboBox1->SetFileList(FileListBox1);
    // The browser starts in the process's current folder.
    Dir->SetDirectory(QFile::encodeName(QDir::currentPath()).toStdString());

    spSkinLabel1 =
        skinLabel(client, sp1, "spSkinLabel1", 16, 304, 41, QStringLiteral(" Title    :"));
    spSkinLabel2 =
        skinLabel(client, sp1, "spSkinLabel2", 16, 328, 41, QStringLiteral(" Artist  :"));
    spSkinLabel3 = skinLabel(client, sp1, "spSkinLabel3", 16, 352, 41, QStringLiteral(" Album :"));
    spSkinLabel4 = skinLabel(client, sp1, "spSkinLabel4", 16, 376, 41, QStringLiteral(" Year   :"));
    slin = skinLabel(client, sp1, "slin", 16, 424, 57, QStringLiteral("Comment :"));
    title = skinLabel(client, sp, "title", 64, 304, 329, QString());
    artist = skinLabel(client, sp, "artist", 64, 328, 329, QString());
    album = skinLabel(client, sp, "album", 64, 352, 329, QString());
    year = skinLabel(client, sp, "year", 64, 376, 329, QString());
    comment = skinLabel(client, sp, "comment", 80, 424, 313, QString());

    // Never visible: it has no place on the screen of its own.
    MediaPlayer1 = new TMediaPlayer(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));

    VolumeBar = place(new vcl::TProgressBar(client), "VolumeBar", 80, 448, 313, 17);
    VolumeBar->SetMin(0);
    VolumeBar->SetMax(100);
    spSkinLabel11 =
        skinLabel(client, sp1, "spSkinLabel11", 16, 448, 57, QStringLiteral("  Volume :"));
    spSkinLabel12 =
        skinLabel(client, sp1, "spSkinLabel12", 160, 280, 41, QStringLiteral(" Time   :"));
    spSkinLabel13 =
        skinLabel(client, sp1, "spSkinLabel13", 208, 280, 41, QStringLiteral("  00:00"));
    spSkinLabel14 =
        skinLabel(client, sp, "spSkinLabel14", 104, 480, 193,
                  QStringLiteral("Lumvera MP3 page :") + QLatin1String(app::kHomePageAddress));
    spSkinLabel14->setCursor(Qt::PointingHandCursor);
    spSkinLabel5 = skinLabel(client, sp1, "spSkinLabel5", 16, 400, 41, QStringLiteral("Genre  :"));
    genre = skinLabel(client, sp, "genre", 64, 400, 329, QString());

    spSkinForm1 = new TspSkinForm(this, client);
    spSkinForm1->setObjectName(QStringLiteral("spSkinForm1"));

    ImageList1 = {QIcon(app::OpenFolderImage()), QIcon(app::DoorImage())};
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    File1 = MainMenu1->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    Open1 = File1->addAction(ImageList1[0], QStringLiteral("Open"));
    Open1->setObjectName(QStringLiteral("Open1"));
    Exit1 = File1->addAction(ImageList1[1], QStringLiteral("Exit"));
    Exit1->setObjectName(QStringLiteral("Exit1"));

    spSkinForm1->SetSkinData(sp);
    spSkinForm1->SetDefaultCaptionText(QStringLiteral("Lumvera MP3"));
    spSkinForm1->SetMainMenu(MainMenu1);
    spSkinForm1->SetToolPanel(spSkinPanel1);
    spSkinForm1->DraggAble = false;
    spSkinForm1->AlphaBlend = true;
    spSkinForm1->AlphaBlendValue = 0;
    spSkinForm1->MenusTransparent = false;
    spSkinForm1->MenusTransparentValue = 20;

    spSkinHint1 = new TspSkinHint(this);
    spSkinHint1->setObjectName(QStringLiteral("spSkinHint1"));
    spSkinHint1->SetSkinData(sp1);
    spSkinHint1->SetActive(true);

    OpenDialog1 = new vcl::TOpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Filter = kDialogFilter;

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    // Only the browser takes the keyboard focus, in this order.
    setTabOrder(FileListBox1, Dir);
    setTabOrder(Dir, DriveC);
    setTabOrder(DriveC, FilterComboBox1);

    move(266, 111);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm1::connectHandlers() {
    using vcl::Guarded;
    connect(Open1, &QAction::triggered, this, Guarded(this, &TForm1::Open1Click));
    connect(Exit1, &QAction::triggered, this, Guarded(this, &TForm1::Exit1Click));
    connect(spSkinButton1, &QAbstractButton::clicked, this,
            Guarded(this, &TForm1::spSkinButton1Click));
    connect(spSkinButton2, &QAbstractButton::clicked, this,
            Guarded(this, &TForm1::spSkinButton2Click));
    connect(spSkinButton3, &QAbstractButton::clicked, this,
            Guarded(this, &TForm1::spSkinButton3Click));
    connect(spSkinButton4, &QAbstractButton::clicked, this,
            Guarded(this, &TForm1::spSkinButton4Click));
    connect(spSkinButton5, &QAbstractButton::clicked, this,
            Guarded(this, &TForm1::spSkinButton5Click));
    connect(FileListBox1, &vcl::TFileListBox::Click, this,
            Guarded(this, &TForm1::FileListBox1Click));
    connect(FileListBox1, &vcl::TFileListBox::DblClick, this,
            Guarded(this, &TForm1::FileListBox1DblClick));
    connect(DriveC, &vcl::TDriveComboBox::Change, this,
            Guarded(this, &TForm1::DriveComboBox1Change));
    connect(VolumeBar, &vcl::TProgressBar::MouseDown, this,
            Guarded(this, &TForm1::VolumeBarMouseDown));
    connect(Timer1, &QTimer::timeout, this, Guarded(this, &TForm1::Timer1Timer));
    connect(spSkinLabel14, &TspSkinLabel::Click, this, Guarded(this, &TForm1::spSkinLabel14Click));
}

playback::SelectionParts TForm1::parts() {
    return {CurrentTag, *MediaPlayer1, *Timer1, *title, *artist, *album, *year, *comment, *genre};
}

void TForm1::FormCreate() {
    if (!volume::MixerSetup(this, VolumeBar,
                            [this] { vcl::Guard([this] { MixerControlChange(); }); }))
        return;
    const QString skins = app::SkinDir();
    // A refused first skin still leaves the second one loaded; the box names what was refused.
    TspSkinData::loadEach({{sp, skins + QStringLiteral("/skin1/skin.ini")},
                           {sp1, skins + QStringLiteral("/skin2/skin.ini")}});
}

void TForm1::FormDestroy() {
    volume::MixerClose();
    emit Destroying();
}

void TForm1::MixerControlChange() {
    volume::MixerControlChange(this, VolumeBar);
}

void TForm1::Open1Click() {
    playback::Open1Click(*OpenDialog1, parts());
}

void TForm1::Exit1Click() {
    close();
}

void TForm1::spSkinButton1Click() {
    playback::PlayCommand(*MediaPlayer1);
}

void TForm1::spSkinButton2Click() {
    playback::PauseCommand(*MediaPlayer1);
}

void TForm1::spSkinButton3Click() {
    volume::VolumeUp(VolumeBar);
}

void TForm1::spSkinButton4Click() {
    volume::VolumeDown(VolumeBar);
}

void TForm1::spSkinButton5Click() {
    close();
}

void TForm1::FileListBox1Click() {
    playback::FileListBox1Click(*FileListBox1, parts());
}

void TForm1::FileListBox1DblClick() {
    playback::FileListBox1Click(*FileListBox1, parts());
    playback::PlayCommand(*MediaPlayer1);
}

void TForm1::DriveComboBox1Change() {
    playback::DriveComboBox1Change(*DriveC, *Dir);
}

void TForm1::VolumeBarMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int) {
    volume::VolumeBarMouseDown(VolumeBar, X);
}

void TForm1::Timer1Timer() {
    playback::TimerTick(*MediaPlayer1, *spSkinLabel13);
}

void TForm1::spSkinLabel14Click() {
    // Nothing to report when no program takes the address.
    QDesktopServices::openUrl(QUrl(app::HomePageUrl()));
}
