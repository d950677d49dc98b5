#include "LumveraMP3.h"

#include "AppIcon.h"
#include "Application.h"
#include "FileBrowser.h"
#include "Guard.h"
#include "Images.h"
#include "MasterVolume.h"
#include "MessageBoxes.h"
#include "MissingCodecs.h"
#include "Paths.h"
#include "SkinControls.h"
#include "SystemMixer.h"
#include "TOpenDialog.h"
#include "TProgressBar.h"
#include "TrackAnnouncer.h"
#include "TrackController.h"
#include "WindowLayout.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QUrl>
#include <QWindowStateChangeEvent>
#include <chrono>
#include <sys/stat.h>

namespace {

// How long the window's start waits for the first track's pipeline, so that it plays while the
// rest of the window is made; one slower to come plays once the event loop hears of it.
constexpr std::chrono::milliseconds kFirstTrackWait(150);

struct FileType {
    const char* description; // the English text, translated when the filter is made
    const char* pattern;
};

// The browser's file types and the dialog's: the same five, written a little differently.
constexpr FileType kBrowserTypes[] = {
    //: The first of the five file types in the window's list; keep the pattern as it is.
    {QT_TRANSLATE_NOOP("TForm1", "All files (*.*)"), "*.*"},
    {QT_TRANSLATE_NOOP("TForm1", "MP3 files(*.mp3)"), "*.mp3"},
    {QT_TRANSLATE_NOOP("TForm1", "WMA files(*.wma)"), "*.wma"},
    {QT_TRANSLATE_NOOP("TForm1", "WAV files(*.wav)"), "*.wav"},
    {QT_TRANSLATE_NOOP("TForm1", "MIDI files(*.mid)"), "*.mid"}};
constexpr FileType kDialogTypes[] = {
    //: The first of the five file types in the File > Open dialog; keep the pattern as it is.
    {QT_TRANSLATE_NOOP("TForm1", "All files(*.*)"), "*.*"},
    {QT_TRANSLATE_NOOP("TForm1", "Mp3 files(*.mp3)"), "*.mp3"},
    {QT_TRANSLATE_NOOP("TForm1", "WMA files(*.wma)"), "*.wma"},
    {QT_TRANSLATE_NOOP("TForm1", "WAV files(*.wav)"), "*.wav"},
    {QT_TRANSLATE_NOOP("TForm1", "MIDI files(*.mid)"), "*.mid"}};

// "description|pattern|description|pattern...", as the filter controls take it.
template <size_t N> QString filterText(const FileType (&types)[N]) {
    QStringList parts;
    for (const FileType& type : types)
        parts << QCoreApplication::translate("TForm1", type.description)
              << QLatin1String(type.pattern);
    return parts.join(u'|');
}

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

template <class T> T* place(T* widget, const layout::Place& where) {
    widget->setObjectName(QLatin1String(where.name));
    widget->setGeometry(where.rect());
    return widget;
}

TspSkinButton* toolButton(QWidget* panel, TspSkinData* skin, const layout::Place& where,
                          const QString& hint, const QIcon& glyph) {
    auto* button = place(new TspSkinButton(panel), where);
    button->SetSkinData(skin);
    button->SetSkinDataName(QStringLiteral("toolbutton"));
    button->SetHint(hint);
    button->SetGlyph(glyph, 2);
    // Reached with Tab, pressed with Space; a click leaves the focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

TspSkinLabel* skinLabel(QWidget* client, TspSkinData* skin, const layout::Place& where,
                        const QString& caption = {}) {
    auto* label = place(new TspSkinLabel(client), where);
    label->SetSkinData(skin);
    label->SetSkinDataName(QStringLiteral("label"));
    label->SetCaption(caption);
    return label;
}

template <class T> T* named(T* object, const char* name) {
    object->setObjectName(QLatin1String(name));
    return object;
}

} // namespace

TForm1::TForm1(const TForm1Options& options, QWidget* parent) : QMainWindow(parent) {
    // The track first: a file given at start prerolls and plays while the controls are made
    // and the skins are read, a good part of the time to the window.
    m_tracks = new playback::TrackController(this);
    if (!options.audioSink.empty())
        m_tracks->player().setAudioSink(options.audioSink);
    struct stat st {};
    if (!options.firstTrack.empty() &&
        !(::stat(options.firstTrack.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
        m_tracks->prepare(options.firstTrack, kFirstTrackWait);
    setObjectName(QStringLiteral("Form1"));
    vcl::setMainWindow(this);
    setFont(windowFont());
    setWindowIcon(app::AppIcon());

    m_client = named(new QWidget(this), "client");
    m_client->setFixedSize(layout::kClientSize);
    setCentralWidget(m_client);
    // The skin data objects come first: the controls bind to them as they are made.
    m_skin = named(new TspSkinData(this), "sp");
    m_secondSkin = named(new TspSkinData(this), "sp1");

    createToolBar();
    createBrowser();
    createLabels();
    createMenu();
    createSkinnedFrame();
    m_openDialog = named(new vcl::TOpenDialog(this), "OpenDialog1");
    m_openDialog->setFilter(filterText(kDialogTypes));
    m_volume = new volume::MasterVolume(
        options.makeMixer ? options.makeMixer() : mixer::makeSystemMixer(), this);

    // The browser first, then the tool bar, the volume bar and the link.
    QWidget* const chain[] = {m_fileList,    m_folderList,  m_driveCombo,     m_filterCombo,
                              m_playButton,  m_pauseButton, m_volumeUpButton, m_volumeDownButton,
                              m_closeButton, m_volumeBar,   m_homePageLink};
    for (size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    createShortcuts();
    move(layout::kWindowPosition);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connectParts();
    vcl::guard([this] { FormCreate(); });
}

TForm1::~TForm1() {
    if (!m_destroyed) {
        m_destroyed = true;
        vcl::guard([this] { FormDestroy(); });
    }
    if (vcl::MainWindow() == this)
        vcl::setMainWindow(nullptr);
}

void TForm1::createToolBar() {
    m_toolPanel = place(new TspSkinPanel(m_client), layout::kToolPanel);
    m_toolPanel->SetCaption(QStringLiteral("spSkinPanel1"));
    m_toolPanel->SetSkinData(m_skin);
    m_toolPanel->SetSkinDataName(QStringLiteral("toolpanel"));
    // The buttons show glyphs only: each text is the button's hint and its name to a screen
    // reader.
    //: Tool-bar button's hint: starts the track.
    m_playButton =
        toolButton(m_toolPanel, m_skin, layout::kPlayButton, tr("Play"), app::PlayGlyph());
    //: Tool-bar button's hint: pauses the track; pressed again, goes on.
    m_pauseButton =
        toolButton(m_toolPanel, m_skin, layout::kPauseButton, tr("Pause"), app::PauseGlyph());
    //: Tool-bar button's hint: raises the machine's master volume one step.
    m_volumeUpButton = toolButton(m_toolPanel, m_skin, layout::kVolumeUpButton, tr("Volume Up"),
                                  app::VolumeUpGlyph());
    //: Tool-bar button's hint: lowers the machine's master volume one step.
    m_volumeDownButton = toolButton(m_toolPanel, m_skin, layout::kVolumeDownButton,
                                    tr("Volume Down"), app::VolumeDownGlyph());
    //: Tool-bar button's hint: closes the window and ends the program.
    m_closeButton =
        toolButton(m_toolPanel, m_skin, layout::kCloseButton, tr("Close"), app::CloseGlyph());
}

void TForm1::createBrowser() {
    m_fileList = place(new vcl::TFileListBox(m_client), layout::kFileList);
    m_fileList->setItemHeight(13);
    m_folderList = place(new vcl::TDirectoryListBox(m_client), layout::kFolderList);
    m_folderList->setItemHeight(16);
    m_folderList->setFileList(m_fileList);
    m_driveCombo = place(new vcl::TDriveComboBox(m_client), layout::kDriveCombo);
    m_filterCombo = place(new vcl::TFilterComboBox(m_client), layout::kFilterCombo);
    m_filterCombo->setFilter(filterText(kBrowserTypes));
    m_filterCombo->setFileList(m_fileList);
    // Every control is named; a combo box is heard with the choice it shows after its name.
    //: The file list's name to a screen reader.
    m_fileList->setAccessibleName(tr("Files"));
    //: The folder list's name to a screen reader.
    m_folderList->setAccessibleName(tr("Folders"));
    //: The drive box's name to a screen reader; the volume it shows follows.
    m_driveCombo->setAccessibleName(tr("Drive"));
    //: The filter box's name to a screen reader; the file type it shows follows.
    m_filterCombo->setAccessibleName(tr("File type"));
    // The browser starts in the process's current folder.
    m_folderList->setDirectory(QFile::encodeName(QDir::currentPath()).toStdString());
}

void TForm1::createLabels() {
    // The captions' blanks line their colons up in the window's font; a translation needs
    // none of them, only to fit its narrow place.
    //: Caption before the track's title, in a place 41 pixels wide.
    m_titleCaption = skinLabel(m_client, m_secondSkin, layout::kTitleCaption, tr(" Title    :"));
    //: Caption before the track's artist, in a place 41 pixels wide.
    m_artistCaption = skinLabel(m_client, m_secondSkin, layout::kArtistCaption, tr(" Artist  :"));
    //: Caption before the track's album, in a place 41 pixels wide.
    m_albumCaption = skinLabel(m_client, m_secondSkin, layout::kAlbumCaption, tr(" Album :"));
    //: Caption before the track's year, in a place 41 pixels wide.
    m_yearCaption = skinLabel(m_client, m_secondSkin, layout::kYearCaption, tr(" Year   :"));
    //: Caption before the track's comment, in a place 57 pixels wide.
    m_commentCaption = skinLabel(m_client, m_secondSkin, layout::kCommentCaption, tr("Comment :"));
    m_titleValue = skinLabel(m_client, m_skin, layout::kTitleValue);
    m_artistValue = skinLabel(m_client, m_skin, layout::kArtistValue);
    m_albumValue = skinLabel(m_client, m_skin, layout::kAlbumValue);
    m_yearValue = skinLabel(m_client, m_skin, layout::kYearValue);
    m_commentValue = skinLabel(m_client, m_skin, layout::kCommentValue);

    m_volumeBar = place(new vcl::TProgressBar(m_client), layout::kVolumeBar);
    m_volumeBar->SetMin(0);
    m_volumeBar->SetMax(100);
    //: Caption before the master-volume bar, in a place 57 pixels wide.
    m_volumeCaption = skinLabel(m_client, m_secondSkin, layout::kVolumeCaption, tr("  Volume :"));
    //: Caption before the time left of the track, in a place 41 pixels wide.
    m_timeCaption = skinLabel(m_client, m_secondSkin, layout::kTimeCaption, tr(" Time   :"));
    m_timeLabel = skinLabel(m_client, m_secondSkin, layout::kTimeLabel, QStringLiteral("  00:00"));
    m_homePageLink = skinLabel(m_client, m_skin, layout::kHomePageLink,
                               //: The home-page link's text; the address follows it directly.
                               tr("Lumvera MP3 page :") + QLatin1String(app::kHomePageAddress));
    m_homePageLink->setCursor(Qt::PointingHandCursor);
    m_genreCaption =
        //: Caption before the track's genre, in a place 41 pixels wide.
        skinLabel(m_client, m_secondSkin, layout::kGenreCaption, tr("Genre  :"));
    m_genreValue = skinLabel(m_client, m_skin, layout::kGenreValue);

    // A value reads as "Title: <text>" to a screen reader; one too long for its field ends in
    // "..." and shows whole in its tooltip.
    const std::pair<TspSkinLabel*, QString> values[] = {
        //: What a screen reader says before the track's title, as "Title: <title>".
        {m_titleValue, tr("Title")},
        //: What a screen reader says before the track's artist.
        {m_artistValue, tr("Artist")},
        //: What a screen reader says before the track's album.
        {m_albumValue, tr("Album")},
        //: What a screen reader says before the track's year.
        {m_yearValue, tr("Year")},
        //: What a screen reader says before the track's comment.
        {m_commentValue, tr("Comment")},
        //: What a screen reader says before the track's genre.
        {m_genreValue, tr("Genre")}};
    for (const auto& [label, name] : values) {
        label->setAccessibleLabel(name);
        label->setElide(true);
    }
    // The start text has two leading blanks, the ticks none: drawn without them, the time
    // stays where it is when it starts to count.
    // Named for good, so the count-down sends no name change a second; a reader asks for the
    // time as the label's text.
    //: The time label's name to a screen reader; the time left of the track is its text.
    m_timeLabel->setAccessibleName(tr("Time remaining"));
    m_timeLabel->setSkipsLeadingBlanks(true);

    //: The master-volume bar's name to a screen reader.
    m_volumeBar->setAccessibleName(tr("Volume"));
    m_volumeBar->setFocusPolicy(Qt::TabFocus);
    auto* barFocus = named(new TspSkinFocusFrame(m_volumeBar), "VolumeBarFocus");
    barFocus->SetSkinData(m_skin);
    m_homePageLink->setLink(true);
    m_homePageLink->setElide(true);
    m_homePageLink->setFocusPolicy(Qt::TabFocus);
    m_trackAnnouncer = named(new TrackAnnouncer(m_client), "TrackAnnouncer");
}

void TForm1::createShortcuts() {
    // The menu bar is hidden under a skin, so the window itself carries the command's key.
    m_openAction->setShortcut(QKeySequence::Open);
    m_openAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_openAction);

    const auto key = [this](Qt::Key k, void (playback::TrackController::*command)()) {
        auto* shortcut = new QShortcut(QKeySequence(k), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, m_tracks, vcl::guarded(m_tracks, command));
    };
    // On X11 the one play key of most keyboards arrives as MediaPlay, and desktops treat it as
    // Play/Pause; a key of its own for Pause only pauses.
    key(Qt::Key_MediaPlay, &playback::TrackController::playOrPause);
    key(Qt::Key_MediaTogglePlayPause, &playback::TrackController::playOrPause);
    key(Qt::Key_MediaPause, &playback::TrackController::pauseIfPlaying);
    key(Qt::Key_MediaStop, &playback::TrackController::stop);
}

void TForm1::createMenu() {
    m_menuImages = {QIcon(app::OpenFolderImage()), QIcon(app::DoorImage())};
    m_menuBar = named(menuBar(), "MainMenu1");
    //: The menu; & marks the letter that opens it with Alt.
    m_fileMenu = named(m_menuBar->addMenu(tr("&File")), "File1");
    //: File menu: chooses a track through the open-file dialog.
    m_openAction = named(m_fileMenu->addAction(m_menuImages[0], tr("Open")), "Open1");
    //: File menu: ends the program.
    m_exitAction = named(m_fileMenu->addAction(m_menuImages[1], tr("Exit")), "Exit1");
}

void TForm1::createSkinnedFrame() {
    m_skinForm = named(new TspSkinForm(this, m_client), "spSkinForm1");
    m_skinForm->SetSkinData(m_skin);
    //: The program's name in the window's caption bar.
    m_skinForm->SetDefaultCaptionText(tr("Lumvera MP3"));
    m_skinForm->SetMainMenu(m_menuBar);
    m_skinForm->SetToolPanel(m_toolPanel);

    m_hint = named(new TspSkinHint(this), "spSkinHint1");
    m_hint->SetSkinData(m_secondSkin);
    m_hint->SetActive(true);
}

void TForm1::connectParts() {
    using playback::TrackController;
    using vcl::connectGuarded;
    using vcl::TFileListBox;
    using volume::MasterVolume;
    const auto closeWindow = [this] { close(); };
    connect(m_exitAction, &QAction::triggered, this, closeWindow);
    connect(m_closeButton, &QAbstractButton::clicked, this, closeWindow);
    connectGuarded(m_homePageLink, &TspSkinLabel::Click, this, &TForm1::spSkinLabel14Click);

    // Choosing and playing a track; the controller says what to show.
    connectGuarded(m_openAction, &QAction::triggered, this, &TForm1::Open1Click);
    connectGuarded(m_fileList, &TFileListBox::fileClicked, m_tracks, &TrackController::select);
    connectGuarded(m_fileList, &TFileListBox::fileActivated, m_tracks,
                   &TrackController::selectAndPlay);
    connectGuarded(m_playButton, &QAbstractButton::clicked, m_tracks, &TrackController::play);
    connectGuarded(m_pauseButton, &QAbstractButton::clicked, m_tracks, &TrackController::pause);
    connect(m_tracks, &TrackController::trackOpened, this, &TForm1::showTrack);
    connect(m_tracks, &TrackController::trackOpened, this, &TForm1::announceTrack);
    connect(m_tracks, &TrackController::labelsChanged, this, &TForm1::showTrack);
    connect(m_tracks, &TrackController::remainingTimeChanged, this, &TForm1::showRemainingTime);
    // A failed selection leaves the labels and the title on the last track that opened.
    connect(m_tracks, &TrackController::trackClosed, this, &TForm1::showTrack);
    // Every failure reaches the error box this one way; a missing codec offers the installer.
    connect(m_tracks, &TrackController::failed, this, &TForm1::showFailure);
    connectGuarded(m_driveCombo, &vcl::TDriveComboBox::driveChosen, m_folderList,
                   &vcl::TDirectoryListBox::setDrive);

    // The master volume: the buttons and the bar set it, the bar shows it.
    connectGuarded(m_volumeUpButton, &QAbstractButton::clicked, m_volume, &MasterVolume::stepUp);
    connectGuarded(m_volumeDownButton, &QAbstractButton::clicked, m_volume,
                   &MasterVolume::stepDown);
    connectGuarded(m_volumeBar, &vcl::TProgressBar::mousePressed, this,
                   &TForm1::VolumeBarMouseDown);
    connectGuarded(m_volumeBar, &vcl::TProgressBar::stepRequested, this, &TForm1::VolumeBarKeyStep);
    connectGuarded(m_volume, &MasterVolume::changeNoticed, this, &TForm1::MixerControlChange);
    connect(m_volume, &MasterVolume::rangeChanged, this, &TForm1::showVolumeRange);
    connect(m_volume, &MasterVolume::valueChanged, m_volumeBar, &vcl::TProgressBar::SetPosition);
    connect(m_volume, &MasterVolume::mutedChanged, m_volumeBar, &vcl::TProgressBar::SetMuted);
    // No volume to set (no sound server answers): the bar says so in its disabled look, and a
    // screen reader hears it as unavailable.
    connect(m_volume, &MasterVolume::availableChanged, m_volumeBar, &QWidget::setEnabled);
}

void TForm1::FormCreate() {
    if (!m_volume->setUp()) {
        vcl::showMessage(tr(volume::kNoSpeakersMessage));
        return;
    }
    const QString skins = app::SkinDir();
    // A refused first skin still leaves the second one loaded; the box names what was refused.
    TspSkinData::loadEach({{m_skin, skins + QStringLiteral("/skin1/skin.ini")},
                           {m_secondSkin, skins + QStringLiteral("/skin2/skin.ini")}});
}

void TForm1::FormDestroy() {
    m_volume->close();
    emit destroying();
}

void TForm1::MixerControlChange() {
    if (!isMinimized())
        m_volume->refresh();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || isMinimized())
        return;
    if (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized)
        vcl::guard([this] { m_volume->refresh(); });
}

void TForm1::Open1Click() {
    m_openDialog->setInitialDir(m_folderList->directory());
    if (m_openDialog->execute())
        m_tracks->select(m_openDialog->fileName());
}

void TForm1::VolumeBarMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int) {
    m_volume->setFromPress(x, m_volumeBar->Width());
}

void TForm1::VolumeBarKeyStep(int direction) {
    if (direction > 0)
        m_volume->stepUp();
    else
        m_volume->stepDown();
}

void TForm1::spSkinLabel14Click() {
    // Nothing to report when no program takes the address.
    QDesktopServices::openUrl(QUrl(app::HomePageUrl()));
}

void TForm1::showTrack(const playback::TrackFields& fields) {
    m_titleValue->SetCaption(fields.title);
    m_artistValue->SetCaption(fields.artist);
    m_albumValue->SetCaption(fields.album);
    m_yearValue->SetCaption(fields.year);
    m_commentValue->SetCaption(fields.comment);
    m_genreValue->SetCaption(fields.genre);
    vcl::setApplicationTitle(fields.path.empty() ? tr("Lumvera MP3")
                                                 : vcl::displayName(fields.path));
}

void TForm1::announceTrack(const playback::TrackFields& fields) {
    QString title = fields.title.trimmed();
    if (title.isEmpty()) {
        const std::string& path = fields.path;
        title = vcl::displayName(path.substr(path.rfind('/') + 1));
    }
    const QString artist = fields.artist.trimmed();
    m_trackAnnouncer->announce(artist.isEmpty() ? title : tr("%1 by %2").arg(title, artist));
}

void TForm1::showFailure(const MediaFailure& failure) {
    if (failure.missingDetails.empty())
        vcl::showErrorBox(failure.message);
    else
        vcl::showErrorBoxWithOffer(
            failure.message,
            media::EMissingCodecs(failure.message.toStdString(), failure.missingDetails));
}

void TForm1::showRemainingTime(const QString& text) {
    m_timeLabel->SetCaption(text);
}

void TForm1::showVolumeRange(int minimum, int maximum) {
    m_volumeBar->SetMin(minimum);
    m_volumeBar->SetMax(maximum);
}
