#pragma once
// A window laid out like the player's main window (a 417 x 508 client with the tool bar, its
// five buttons, the labels, browser-like controls and the volume bar at their places), bound
// to two skins the way the player binds them. Used to look at a skin and to test the engine.
#include "SkinControls.h"

#include <QList>
#include <QMainWindow>

class QAction;
class QMenu;

class PreviewWindow : public QMainWindow {
    Q_OBJECT
public:
    // withBrowser adds the unskinned browser controls and the volume bar.
    explicit PreviewWindow(bool withBrowser = true, QWidget* parent = nullptr);

    // Loads folder/skin1/skin.ini into the first skin, then folder/skin2/skin.ini.
    void LoadSkins(const QString& folder);

    QWidget* client = nullptr;
    TspSkinData* sp = nullptr;
    TspSkinData* sp1 = nullptr;
    TspSkinForm* skinForm = nullptr;
    TspSkinHint* hint = nullptr;
    TspSkinPanel* panel = nullptr;
    QList<TspSkinButton*> buttons;
    QList<TspSkinLabel*> valueLabels;   // bound to the first skin, with the link
    QList<TspSkinLabel*> captionLabels; // bound to the second skin, with the time
    TspSkinLabel* link = nullptr;
    TspSkinLabel* time = nullptr;
    QMenu* fileMenu = nullptr;
    QAction* openAction = nullptr;
    QAction* exitAction = nullptr;
};

// The glyph strips and menu pictures the preview uses (the player draws its own).
QPixmap PreviewGlyph(int index);
QPixmap PreviewMenuIcon(int index);
