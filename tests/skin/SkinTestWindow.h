#pragma once
// A window built like the player's, with a first skin of plain colours for every element, so
// each control's look is easy to see in a grab.
#include "PreviewWindow.h"
#include "SkinControls.h"
#include "SkinFixture.h"

#include <QMenu>
#include <QMenuBar>

const QColor kPanel(0, 200, 0);
const QColor kFace(0, 0, 220);
const QColor kFaceHot(220, 0, 220);
const QColor kFacePressed(0, 220, 220);
const QColor kLabelText(255, 0, 0);
const QColor kLabelBack(255, 255, 0);
const QColor kWindow(40, 40, 40);
const QColor kCaptionText(255, 255, 255);
const QColor kHint(18, 52, 86);
const QColor kFocus(0, 128, 255);

// A first skin with every element in plain colours, so each control's look is easy to see.
inline void MakeFullSkin(const SkinFolder& skin) {
    skin.Picture(QStringLiteral("window.png"), {417, 508}, kWindow);
    skin.Picture(QStringLiteral("panel.png"), {8, 8}, kPanel);
    skin.Picture(QStringLiteral("face.png"), {8, 8}, kFace);
    skin.Picture(QStringLiteral("hot.png"), {8, 8}, kFaceHot);
    skin.Picture(QStringLiteral("pressed.png"), {8, 8}, kFacePressed);
    skin.Picture(QStringLiteral("back.png"), {8, 8}, kLabelBack);
    skin.Picture(QStringLiteral("btn.png"), {16, 16}, Qt::gray);
    skin.Picture(QStringLiteral("menu.png"), {16, 16}, Qt::white);
    skin.Picture(QStringLiteral("hint.png"), {8, 8}, kHint);
    skin.WriteIni(
        "[window]\npicture = window.png\nclientrect = 2,38,413,468\n"
        "[caption]\nrect = 0,0,357,20\nfont = DejaVu Sans,12px,bold\ncolor = #ffffff\n"
        "[closebutton]\nrect = 397,2,16,16\npicture = btn.png\nfocuscolor = #0080ff\nfocusinset = "
        "1\n"
        "[minimizebutton]\nrect = 359,2,16,16\npicture = btn.png\n"
        "[maximizebutton]\nrect = 378,2,16,16\npicture = btn.png\n"
        "[menubar]\nrect = 0,20,417,18\n"
        "[menubaritem]\ncolor = #ffffff\n"
        "[menu]\npicture = menu.png\nitemheight = 24\n"
        "[toolpanel]\npicture = panel.png\n"
        "[toolbutton]\npicture = face.png\nhotpicture = hot.png\npressedpicture = pressed.png\n"
        "focuscolor = #0080ff\nfocusinset = 3\n"
        "[label]\npicture = back.png\ncolor = #ff0000\nfont = DejaVu Sans,12px,bold\n"
        "focuscolor = #0080ff\n"
        "[focusframe]\nfocuscolor = #0080ff\n"
        "[hint]\npicture = hint.png\ncolor = #ffffff\n");
}

// A form whose window-system move is counted instead of run.
class CountingForm : public TspSkinForm {
public:
    using TspSkinForm::TspSkinForm;
    bool StartSystemMove() override {
        ++moves;
        return systemMoves;
    }
    int moves = 0;
    bool systemMoves = true;
};

// Built like the player's main window, with the counting form.
struct TestWindow {
    TestWindow() {
        form.setWindowTitle(QStringLiteral("Application title"));
        client->setFixedSize(417, 508);
        form.setCentralWidget(client);
        fileMenu = form.menuBar()->addMenu(QStringLiteral("&File"));
        open = fileMenu->addAction(QIcon(PreviewMenuIcon(0)), QStringLiteral("Open"));
        exit = fileMenu->addAction(QIcon(PreviewMenuIcon(1)), QStringLiteral("Exit"));
        panel->setGeometry(0, 0, 417, 41);
        panel->SetSkinDataName(QStringLiteral("toolpanel"));
        panel->SetSkinData(&sp);
        for (int i = 0; i < 5; ++i) {
            auto* b = new TspSkinButton(panel);
            b->setGeometry(1 + 75 * i, 1, 75, 39);
            b->SetGlyph(PreviewGlyph(i));
            b->SetHint(QStringList{"Play", "Pause", "Volume Up", "Volume Down", "Close"}[i]);
            b->SetSkinDataName(QStringLiteral("toolbutton"));
            b->SetSkinData(&sp);
            buttons.append(b);
        }
        label->setGeometry(64, 304, 329, 21);
        label->SetCaption(QStringLiteral("Northern Lights"));
        label->SetSkinDataName(QStringLiteral("label"));
        label->SetSkinData(&sp);
        skinForm = new CountingForm(&form, client);
        skinForm->SetDefaultCaptionText(QStringLiteral("Lumvera MP3"));
        skinForm->SetMainMenu(form.menuBar());
        skinForm->SetToolPanel(panel);
        skinForm->SetSkinData(&sp);
    }
    QMainWindow form;
    QWidget* client = new QWidget(&form);
    TspSkinData sp;
    TspSkinPanel* panel = new TspSkinPanel(client);
    QList<TspSkinButton*> buttons;
    TspSkinLabel* label = new TspSkinLabel(client);
    CountingForm* skinForm = nullptr;
    QMenu* fileMenu = nullptr;
    QAction* open = nullptr;
    QAction* exit = nullptr;
};

// The test window with the full skin at hand; LoadSkin loads it, so a test chooses whether the
// window shows before or after.
struct FullSkinWindow : TestWindow {
    FullSkinWindow() { MakeFullSkin(skin); }
    void LoadSkin() { sp.LoadFromFile(skin.Ini()); }
    SkinFolder skin;
};
