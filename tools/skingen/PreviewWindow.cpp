/*
 * Builds a window with sample texts and hand-drawn glyphs around the skin controls, so that a pair
 * of skins can be seen on every kind of control it holds. The constructor creates the two skin
 * objects first and binds each control to one of them: form, panel, buttons and value labels to
 * sp, caption labels and hint to sp1. LoadSkins then fills those same objects from files, so the
 * bindings stay as they are when other skins are loaded. The glyph functions draw their pictures
 * in code and need no image files.
 */
#include "PreviewWindow.h"

#include "WindowLayout.h"

#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>

namespace {

// Background of the glyph strips. Strip fills the whole pixmap with it, so the strips are opaque,
// unlike the menu icons, which start out transparent.
const QColor kOlive(128, 128, 0);

// Draws one 16 x 16 image twice side by side: as it is, then greyed for the disabled state.
QPixmap Strip(const std::function<void(QPainter&, bool grey)>& draw) {
    QPixmap strip(32, 16);
    strip.fill(kOlive);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, false);
    // The same drawing code runs again with its origin moved to x = 16. Only the translation
    // changes between the passes; pen and brush carry over from the first, so a draw function has
    // to set its own at the start.
    p.translate(16, 0);
    draw(p, true);
    return strip;
}

} // namespace

// Gives the glyph for a tool button by its place in the constructor's list of tools, 0 to 3; 4 and
// every other index give the door.
QPixmap PreviewGlyph(int index) {
    return Strip([index](QPainter& p, bool grey) {
        const QColor ink = grey ? QColor(128, 128, 128) : Qt::black;
        const QColor red = grey ? QColor(160, 160, 160) : QColor(200, 0, 0);
        p.setPen(QPen(ink, 1));
        // Clearing the brush matters on the second pass: the play case leaves a black brush
        // behind, which would otherwise fill the grey copy's frame.
        p.setBrush(Qt::NoBrush);
        switch (index) {
        case 0: // play
            // Half-pixel coordinates put the 1-pixel line on whole pixels: a line centred on 1.5
            // covers 1 to 2, so the frame stays sharp under antialiasing.
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            p.setBrush(ink);
            p.drawPolygon(QPolygonF({QPointF(5.5, 4), QPointF(11.5, 8), QPointF(5.5, 12)}));
            break;
        case 1: // pause
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            p.fillRect(QRectF(5, 4, 2, 8), ink);
            p.fillRect(QRectF(9, 4, 2, 8), ink);
            break;
        case 2:   // volume up
        case 3: { // volume down
            QPolygonF arrow({QPointF(8, 2), QPointF(14, 8), QPointF(10.5, 8), QPointF(10.5, 14),
                             QPointF(5.5, 14), QPointF(5.5, 8), QPointF(2, 8)});
            // The down arrow is the up arrow mirrored within the 16-pixel height: the tip at y = 2
            // moves to 14 and the foot at y = 14 moves to 2.
            if (index == 3)
                for (QPointF& pt : arrow)
                    pt.setY(16 - pt.y());
            p.setPen(Qt::NoPen);
            p.setBrush(red);
            p.drawPolygon(arrow);
            break;
        }
        default: // close: a door
            p.fillRect(QRectF(4, 1, 9, 14), grey ? QColor(150, 150, 150) : QColor(128, 0, 0));
            p.fillRect(QRectF(6, 3, 5, 4), grey ? QColor(200, 200, 200) : QColor(0, 255, 255));
            p.fillRect(QRectF(10, 9, 2, 2), grey ? QColor(220, 220, 220) : QColor(255, 255, 0));
            break;
        }
    });
}

// Draws a menu picture on a transparent ground, with no greyed copy beside it. Index 0 is the
// folder; any other index gives the same door as the close button's glyph.
QPixmap PreviewMenuIcon(int index) {
    QPixmap icon(16, 16);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    if (index == 0) { // an open folder
        p.setPen(QPen(QColor(120, 90, 0), 1));
        p.setBrush(QColor(240, 200, 60));
        p.drawRect(QRectF(1.5, 3.5, 12, 10));
        // The lighter front flap is drawn over the back of the folder, so the order of the two
        // shapes makes it look open.
        p.setBrush(QColor(255, 230, 110));
        p.drawPolygon(QPolygonF(
            {QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
    } else { // a door
        p.fillRect(QRectF(4, 1, 9, 14), QColor(128, 0, 0));
        p.fillRect(QRectF(6, 3, 5, 4), QColor(0, 255, 255));
        p.fillRect(QRectF(10, 9, 2, 2), QColor(255, 255, 0));
    }
    return icon;
}

PreviewWindow::PreviewWindow(bool withBrowser, QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Lumvera MP3"));
    // Raw pointers are enough for the widgets and skin objects here: each has a Qt parent, which
    // deletes it along with the window.
    client = new QWidget(this);
    client->setFixedSize(layout::kClientSize);
    setCentralWidget(client);

    fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    openAction = fileMenu->addAction(QIcon(PreviewMenuIcon(0)), QStringLiteral("Open"));
    exitAction = fileMenu->addAction(QIcon(PreviewMenuIcon(1)), QStringLiteral("Exit"));
    connect(exitAction, &QAction::triggered, this, &QWidget::close);

    // Both skins exist before any control is bound to them but hold nothing from a file yet; that
    // comes with LoadSkins.
    sp = new TspSkinData(this);
    sp1 = new TspSkinData(this);

    panel = new TspSkinPanel(client);
    panel->setGeometry(layout::kToolPanel.rect());
    panel->SetCaption(QStringLiteral("spSkinPanel1"));
    panel->SetSkinDataName(QStringLiteral("toolpanel"));
    panel->SetSkinData(sp);
    // The order is a contract: the index picks the glyph from PreviewGlyph, and the last entry, at
    // index 4, is the one connected to close() below. A new button in the middle would shift both.
    const std::pair<layout::Place, const char*> tools[] = {
        {layout::kPlayButton, "Play"},
        {layout::kPauseButton, "Pause"},
        {layout::kVolumeUpButton, "Volume Up"},
        {layout::kVolumeDownButton, "Volume Down"},
        {layout::kCloseButton, "Close"}};
    for (int i = 0; i < 5; ++i) {
        auto* b = new TspSkinButton(panel);
        // The buttons are children of the panel, so their places count from the panel's corner and
        // not from the client's.
        b->setGeometry(tools[i].first.rect());
        b->SetHint(QString::fromLatin1(tools[i].second));
        // The 2 matches the two images that Strip puts side by side, normal and greyed.
        b->SetGlyph(PreviewGlyph(i), 2);
        b->SetSkinDataName(QStringLiteral("toolbutton"));
        b->SetSkinData(sp);
        buttons.append(b);
    }
    connect(buttons[4], &QAbstractButton::clicked, this, &QWidget::close);

    // These are plain Qt widgets that get no skin data. Their entries are fixed sample texts;
    // nothing here reads a disk. Without them the skinned controls keep the same places.
    if (withBrowser) {
        auto* drives = new QComboBox(client);
        drives->setGeometry(layout::kDriveCombo.rect());
        drives->addItem(QStringLiteral("/"));
        drives->setFocusPolicy(Qt::StrongFocus);
        auto* filter = new QComboBox(client);
        filter->setGeometry(layout::kFilterCombo.rect());
        filter->addItem(QStringLiteral("All files (*.*)"));
        auto* dirs = new QListWidget(client);
        dirs->setGeometry(layout::kFolderList.rect());
        dirs->addItems({QStringLiteral("/"), QStringLiteral("home"), QStringLiteral("music"),
                        QStringLiteral("Albums"), QStringLiteral("Singles")});
        auto* files = new QListWidget(client);
        files->setGeometry(layout::kFileList.rect());
        files->addItems({QStringLiteral("01 Northern Lights.mp3"),
                         QStringLiteral("02 Harbour Lights.mp3"), QStringLiteral("03 Tidal.wav"),
                         QStringLiteral("04 Lantern.mid")});
        files->setCurrentRow(0);
        auto* volume = new QProgressBar(client);
        volume->setGeometry(layout::kVolumeBar.rect());
        volume->setTextVisible(false);
        // The bar keeps Qt's default range of 0 to 100, so it shows as 64 percent full.
        volume->setValue(64);
    }

    struct LabelDef {
        const char* text;
        layout::Place place;
        // Chooses both the skin and the list: true binds the label to sp1 and appends it to
        // captionLabels, false binds it to sp and appends it to valueLabels.
        bool second;
    };
    const LabelDef defs[] = {
        {" Title    :", layout::kTitleCaption, true},
        {" Artist  :", layout::kArtistCaption, true},
        {" Album :", layout::kAlbumCaption, true},
        {" Year   :", layout::kYearCaption, true},
        {"Comment :", layout::kCommentCaption, true},
        {"Northern Lights", layout::kTitleValue, false},
        {"The Lanterns", layout::kArtistValue, false},
        {"Harbour Songs", layout::kAlbumValue, false},
        {"2024", layout::kYearValue, false},
        {"Recorded live", layout::kCommentValue, false},
        {"  Volume :", layout::kVolumeCaption, true},
        {" Time   :", layout::kTimeCaption, true},
        {"  00:00", layout::kTimeLabel, true},
        {"Lumvera MP3 page :lumvera.example", layout::kHomePageLink, false},
        {"Genre  :", layout::kGenreCaption, true},
        {"Ambient", layout::kGenreValue, false},
    };
    for (const LabelDef& d : defs) {
        auto* label = new TspSkinLabel(client);
        label->setGeometry(d.place.rect());
        label->SetCaption(QString::fromLatin1(d.text));
        label->SetSkinDataName(QStringLiteral("label"));
        label->SetSkinData(d.second ? sp1 : sp);
        (d.second ? captionLabels : valueLabels).append(label);
    }
    // Positions in the two lists follow from the order of defs. Counting the entries with second
    // set from 0, the "00:00" label is number 7; among the others the link is number 5. Inserting
    // or moving a row above them means adjusting these indexes.
    time = captionLabels[7];
    // As in the window: the time is drawn without the start text's leading blanks.
    time->setSkipsLeadingBlanks(true);
    link = valueLabels[5];
    link->setCursor(Qt::PointingHandCursor);

    // The form comes after the menu bar and the panel because it is handed both.
    skinForm = new TspSkinForm(this, client);
    skinForm->SetDefaultCaptionText(QStringLiteral("Lumvera MP3"));
    skinForm->SetMainMenu(menuBar());
    skinForm->SetToolPanel(panel);
    skinForm->SetSkinData(sp);

    hint = new TspSkinHint(this);
    hint->SetSkinData(sp1);
    hint->SetActive(true);
}

// The folder needs the subfolders skin1 and skin2, the layout skingen writes. skin2 defines little
// beyond labels and the hint, which are the parts bound to sp1.
void PreviewWindow::LoadSkins(const QString& folder) {
    sp->LoadFromFile(folder + QStringLiteral("/skin1/skin.ini"));
    sp1->LoadFromFile(folder + QStringLiteral("/skin2/skin.ini"));
}
