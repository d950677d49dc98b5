#include "PreviewWindow.h"

#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>

namespace {

const QColor kOlive(128, 128, 0);

// Draws one 16 x 16 image twice side by side: as it is, then greyed for the disabled state.
QPixmap Strip(const std::function<void(QPainter&, bool grey)>& draw) {
    QPixmap strip(32, 16);
    strip.fill(kOlive);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, false);
    p.translate(16, 0);
    draw(p, true);
    return strip;
}

} // namespace

QPixmap PreviewGlyph(int index) {
    return Strip([index](QPainter& p, bool grey) {
        const QColor ink = grey ? QColor(128, 128, 128) : Qt::black;
        const QColor red = grey ? QColor(160, 160, 160) : QColor(200, 0, 0);
        p.setPen(QPen(ink, 1));
        p.setBrush(Qt::NoBrush);
        switch (index) {
        case 0: // play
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

QPixmap PreviewMenuIcon(int index) {
    QPixmap icon(16, 16);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    if (index == 0) { // an open folder
        p.setPen(QPen(QColor(120, 90, 0), 1));
        p.setBrush(QColor(240, 200, 60));
        p.drawRect(QRectF(1.5, 3.5, 12, 10));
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
    client = new QWidget(this);
    client->setFixedSize(417, 508);
    setCentralWidget(client);

    fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    openAction = fileMenu->addAction(QIcon(PreviewMenuIcon(0)), QStringLiteral("Open"));
    exitAction = fileMenu->addAction(QIcon(PreviewMenuIcon(1)), QStringLiteral("Exit"));
    connect(exitAction, &QAction::triggered, this, &QWidget::close);

    sp = new TspSkinData(this);
    sp1 = new TspSkinData(this);

    panel = new TspSkinPanel(client);
    panel->setGeometry(0, 0, 417, 41);
    panel->SetCaption(QStringLiteral("spSkinPanel1"));
    panel->SetSkinDataName(QStringLiteral("toolpanel"));
    panel->SetSkinData(sp);
    const char* hints[] = {"Play", "Pause", "Volume Up", "Volume Down", "Close"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new TspSkinButton(panel);
        b->setGeometry(1 + 75 * i, 1, 75, 39);
        b->SetHint(QString::fromLatin1(hints[i]));
        b->SetGlyph(PreviewGlyph(i), 2);
        b->SetSkinDataName(QStringLiteral("toolbutton"));
        b->SetSkinData(sp);
        buttons.append(b);
    }
    connect(buttons[4], &QAbstractButton::clicked, this, &QWidget::close);

    if (withBrowser) {
        auto* drives = new QComboBox(client);
        drives->setGeometry(16, 80, 385, 19);
        drives->addItem(QStringLiteral("/"));
        drives->setFocusPolicy(Qt::StrongFocus);
        auto* filter = new QComboBox(client);
        filter->setGeometry(16, 104, 385, 21);
        filter->addItem(QStringLiteral("All files (*.*)"));
        auto* dirs = new QListWidget(client);
        dirs->setGeometry(16, 128, 185, 145);
        dirs->addItems({QStringLiteral("/"), QStringLiteral("home"), QStringLiteral("music"),
                        QStringLiteral("Albums"), QStringLiteral("Singles")});
        auto* files = new QListWidget(client);
        files->setGeometry(208, 128, 193, 145);
        files->addItems({QStringLiteral("01 Northern Lights.mp3"),
                         QStringLiteral("02 Harbour Lights.mp3"), QStringLiteral("03 Tidal.wav"),
                         QStringLiteral("04 Lantern.mid")});
        files->setCurrentRow(0);
        auto* volume = new QProgressBar(client);
        volume->setGeometry(80, 448, 313, 17);
        volume->setTextVisible(false);
        volume->setValue(64);
    }

    struct LabelDef {
        const char* text;
        int x, y, w;
        bool second;
    };
    const LabelDef defs[] = {
        {" Title    :", 16, 304, 41, true},
        {" Artist  :", 16, 328, 41, true},
        {" Album :", 16, 352, 41, true},
        {" Year   :", 16, 376, 41, true},
        {"Comment :", 16, 424, 57, true},
        {"Northern Lights", 64, 304, 329, false},
        {"The Lanterns", 64, 328, 329, false},
        {"Harbour Songs", 64, 352, 329, false},
        {"2024", 64, 376, 329, false},
        {"Recorded live", 80, 424, 313, false},
        {"  Volume :", 16, 448, 57, true},
        {" Time   :", 160, 280, 41, true},
        {"  00:00", 208, 280, 41, true},
        {"Lumvera MP3 page :lumvera.example", 104, 480, 193, false},
        {"Genre  :", 16, 400, 41, true},
        {"Ambient", 64, 400, 329, false},
    };
    for (const LabelDef& d : defs) {
        auto* label = new TspSkinLabel(client);
        label->setGeometry(d.x, d.y, d.w, 21);
        label->SetCaption(QString::fromLatin1(d.text));
        label->SetSkinDataName(QStringLiteral("label"));
        label->SetSkinData(d.second ? sp1 : sp);
        (d.second ? captionLabels : valueLabels).append(label);
    }
    time = captionLabels[7];
    link = valueLabels[5];
    link->setCursor(Qt::PointingHandCursor);

    skinForm = new TspSkinForm(this, client);
    skinForm->SetDefaultCaptionText(QStringLiteral("Lumvera MP3"));
    skinForm->SetMainMenu(menuBar());
    skinForm->SetToolPanel(panel);
    skinForm->SetSkinData(sp);

    hint = new TspSkinHint(this);
    hint->SetSkinData(sp1);
    hint->SetActive(true);
}

void PreviewWindow::LoadSkins(const QString& folder) {
    sp->LoadFromFile(folder + QStringLiteral("/skin1/skin.ini"));
    sp1->LoadFromFile(folder + QStringLiteral("/skin2/skin.ini"));
}
