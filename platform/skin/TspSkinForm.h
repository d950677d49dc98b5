#pragma once
#include "TspSkinBinding.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class TspSkinPanel;

namespace skin {
class WindowBackground;
class CaptionBar;
class CaptionButton;
class SkinMenuBar;
class SkinMenuStyle;
} // namespace skin

// Draws the frame, caption bar with its buttons and the menu bar of a borderless main window
// from its skin. Without a window picture the window keeps the desktop's frame and the native
// menu bar.
//
// Elements it uses: "window" (picture, clientrect), "caption" (rect, font, color, align,
// indent, picture), "closebutton", "minimizebutton", "maximizebutton" (rect and state
// pictures), "menubar", "menubaritem", "menu" and "menuitem".
class TspSkinForm : public QObject, public TspSkinBinding {
    Q_OBJECT
public:
    TspSkinForm(QMainWindow* form, QWidget* client);
    ~TspSkinForm() override;

    // The text drawn in the skinned caption bar. The window's own title stays the
    // application's.
    void SetDefaultCaptionText(const QString& text);
    QString DefaultCaptionText() const { return m_captionText; }
    void SetMainMenu(QMenuBar* menu);
    void SetToolPanel(TspSkinPanel* panel);
    // The skinned window always keeps the one size of its client and never snaps to the
    // screen's edges. DraggAble lets a press on the window's body move it too.
    // AlphaBlendValue and MenusTransparentValue are degrees of transparency, 0 (opaque) to 255.
    bool DraggAble = false;
    bool AlphaBlend = true;
    int AlphaBlendValue = 0;
    bool MenusTransparent = false;
    int MenusTransparentValue = 20;

    // True while the window is drawn from the skin's window picture.
    bool Skinned() const { return m_skinned; }
    QMainWindow* Form() const { return m_form; }
    // The skin's client area in the window (empty while unskinned).
    QRect ClientArea() const { return m_skinned ? m_clientArea : QRect(); }
    QWidget* CaptionBarWidget() const;
    QAbstractButton* CloseButton() const;
    QAbstractButton* MinimizeButton() const;
    QAbstractButton* MaximizeButton() const;
    skin::SkinMenuBar* SkinnedMenuBar() const;

    // Hands a move of the window that a press on the caption bar began to the window system
    // (so it works on X11 and Wayland alike). False where the window system can't; the
    // caption bar then moves the window itself.
    virtual bool StartSystemMove();

protected:
    void SkinChanged() override;

private:
    void Apply();
    void Unskin();
    void StyleMenus(bool skinned);

    QMainWindow* m_form;
    QWidget* m_client;
    QPointer<QMenuBar> m_mainMenu;
    QPointer<TspSkinPanel> m_toolPanel;
    QString m_captionText;
    bool m_skinned = false;
    QRect m_clientArea;

    // What the unskinned window looked like, to go back to it.
    Qt::WindowFlags m_savedFlags;
    QSize m_savedMinimum;
    QSize m_savedMaximum;
    QRect m_savedPanelGeometry;
    bool m_savedMenuVisible = true;

    QPointer<skin::WindowBackground> m_background;
    QPointer<skin::CaptionBar> m_caption;
    QPointer<skin::CaptionButton> m_close;
    QPointer<skin::CaptionButton> m_minimize;
    QPointer<skin::CaptionButton> m_maximize;
    QPointer<skin::SkinMenuBar> m_menuBar;
    QPointer<skin::SkinMenuStyle> m_menuStyle;
};
