/*
 * Turns a main window into a frameless skinned one and back. A new skin reaches SkinChanged, which
 * calls Apply when the "window" element has a picture and Unskin otherwise. The first Apply saves
 * the window's flags and size bounds, the panel's geometry and the menu bar's visibility; later
 * ones only lay the parts out again, until Unskin puts the saved state back. The skinned parts are
 * created when first needed, then hidden and reused.
 */
#include "TspSkinForm.h"

#include "SkinFormParts.h"
#include "TspSkinPanel.h"

#include <QMenu>
#include <QWindow>

namespace {

constexpr int kToolPanelHeight = 41;

// Every pull-down menu under the menu bar, submenus included.
void CollectMenus(QMenu* menu, QList<QMenu*>& out) {
    // The list also serves as the record of visited menus, so one reachable by two ways is listed
    // once and a cycle ends.
    if (!menu || out.contains(menu))
        return;
    out.append(menu);
    for (QAction* action : menu->actions())
        CollectMenus(action->menu<QMenu*>(), out);
}

} // namespace

TspSkinForm::TspSkinForm(QMainWindow* form, QWidget* client)
    : QObject(form), m_form(form), m_client(client) {}

TspSkinForm::~TspSkinForm() = default;

void TspSkinForm::SetDefaultCaptionText(const QString& text) {
    m_captionText = text;
    if (m_caption)
        m_caption->update();
}

void TspSkinForm::SetMainMenu(QMenuBar* menu) {
    // The outgoing menu bar gets its look and visibility back here, because Unskin will know only
    // the new one.
    if (m_skinned && m_mainMenu && m_mainMenu != menu) {
        StyleMenus(false);
        m_mainMenu->setVisible(m_savedMenuVisible);
    }
    m_mainMenu = menu;
    if (m_skinned) {
        // Must be read before Apply hides the bar. isHidden is used because a bar in a window not
        // yet shown is not visible, though nobody hid it.
        m_savedMenuVisible = menu && !menu->isHidden();
        Apply();
    }
}

void TspSkinForm::SetToolPanel(TspSkinPanel* panel) {
    if (m_skinned && m_toolPanel && m_toolPanel != panel)
        m_toolPanel->setGeometry(m_savedPanelGeometry);
    m_toolPanel = panel;
    if (m_skinned) {
        // Saved before Apply moves the panel into the client area.
        if (panel)
            m_savedPanelGeometry = panel->geometry();
        Apply();
    }
}

QWidget* TspSkinForm::CaptionBarWidget() const {
    return m_caption;
}
QAbstractButton* TspSkinForm::CloseButton() const {
    return m_close;
}
QAbstractButton* TspSkinForm::MinimizeButton() const {
    return m_minimize;
}
QAbstractButton* TspSkinForm::MaximizeButton() const {
    return m_maximize;
}
skin::SkinMenuBar* TspSkinForm::SkinnedMenuBar() const {
    return m_menuBar;
}

bool TspSkinForm::StartSystemMove() {
    // The handle is null until the window has a native window; then no move starts and the result
    // is false.
    QWindow* window = m_form->windowHandle();
    return window && window->startSystemMove();
}

void TspSkinForm::SkinChanged() {
    const skin::SkinElement* window =
        SkinData() ? SkinData()->Element(QStringLiteral("window")) : nullptr;
    if (window && window->Picture())
        Apply();
    else
        Unskin();
}

// Runs again at each change of skin, menu bar or tool panel, so its steps must bear repeating.
void TspSkinForm::Apply() {
    const skin::SkinElement* window =
        SkinData() ? SkinData()->Element(QStringLiteral("window")) : nullptr;
    if (!window || !window->Picture() || !m_client)
        return;

    // Saved only on the way in: a second pass would record the frameless flags and the fixed size
    // as the state to return to.
    if (!m_skinned) {
        m_savedFlags = m_form->windowFlags();
        m_savedMinimum = m_form->minimumSize();
        m_savedMaximum = m_form->maximumSize();
        if (m_toolPanel)
            m_savedPanelGeometry = m_toolPanel->geometry();
        m_savedMenuVisible = m_mainMenu && !m_mainMenu->isHidden();
        m_skinned = true;
    }

    // Changing the flags hides a visible window, so it is shown again; the check spares later
    // skins that step.
    if (!(m_form->windowFlags() & Qt::FramelessWindowHint)) {
        const bool wasVisible = m_form->isVisible();
        m_form->setWindowFlag(Qt::FramelessWindowHint, true);
        if (wasVisible)
            m_form->show();
    }
    if (m_mainMenu)
        m_mainMenu->hide();

    if (!m_background)
        m_background = new skin::WindowBackground(this, m_client);
    m_background->setGeometry(m_client->rect());
    m_background->show();
    // Lowered here while the placed parts are raised, so the background lies beneath them.
    m_background->lower();

    // A missing element or one without a valid "rect" hides its widget, so a skin can leave a part
    // out.
    const auto place = [this](QWidget* widget, const QString& elementName) {
        const skin::SkinElement* element = SkinData()->Element(elementName);
        const QRect r = element ? element->Rect(QStringLiteral("rect")) : QRect();
        widget->setVisible(r.isValid());
        if (r.isValid()) {
            widget->setGeometry(r);
            widget->raise();
        }
        widget->update();
    };

    if (!m_caption)
        m_caption = new skin::CaptionBar(this, m_client);
    place(m_caption, QStringLiteral("caption"));

    const auto button = [&](QPointer<skin::CaptionButton>& b, const QString& name) {
        if (!b)
            b = new skin::CaptionButton(this, name, m_client);
        place(b, name);
    };
    button(m_close, QStringLiteral("closebutton"));
    button(m_minimize, QStringLiteral("minimizebutton"));
    button(m_maximize, QStringLiteral("maximizebutton"));
    // A plain connect would add one more call at each Apply. Qt can tell duplicates apart only for
    // member functions like these, not for lambdas.
    connect(m_close, &QAbstractButton::clicked, m_form, &QWidget::close, Qt::UniqueConnection);
    connect(m_minimize, &QAbstractButton::clicked, m_form, &QWidget::showMinimized,
            Qt::UniqueConnection);
    // The window keeps its one size, so its maximise button stays disabled.
    m_maximize->setEnabled(false);

    if (!m_menuBar)
        m_menuBar = new skin::SkinMenuBar(this, m_client);
    place(m_menuBar, QStringLiteral("menubar"));
    m_menuBar->SetMenu(m_mainMenu);

    m_clientArea = window->Rect(QStringLiteral("clientrect"));
    if (!m_clientArea.isValid())
        m_clientArea = m_client->rect();
    if (m_toolPanel)
        m_toolPanel->setGeometry(m_clientArea.x(), m_clientArea.y(), m_clientArea.width(),
                                 kToolPanelHeight);

    // Not resizable: the window is exactly as large as its client.
    m_form->setFixedSize(m_client->size());
    m_form->setAttribute(Qt::WA_TranslucentBackground, false);
    const bool blend = AlphaBlend;
    // The value counts transparency, not opacity: 0 is opaque, 51 gives 0.8 and 255 makes the
    // window invisible.
    m_form->setWindowOpacity(blend ? 1.0 - std::clamp(AlphaBlendValue, 0, 255) / 255.0 : 1.0);

    StyleMenus(true);
    m_client->update();
}

void TspSkinForm::Unskin() {
    if (!m_skinned)
        return;
    m_skinned = false;
    for (QWidget* part : std::initializer_list<QWidget*>{m_background, m_caption, m_close,
                                                         m_minimize, m_maximize, m_menuBar})
        if (part)
            part->hide();
    // Takes the menu from the hidden skinned bar before the real one returns.
    if (m_menuBar)
        m_menuBar->SetMenu(nullptr);
    StyleMenus(false);

    // Read before setWindowFlags, which hides the window.
    const bool wasVisible = m_form->isVisible();
    m_form->setWindowFlags(m_savedFlags);
    if (m_mainMenu)
        m_mainMenu->setVisible(m_savedMenuVisible);
    // setFixedSize had set both bounds to the client's size, so both must go back before the
    // window can be resized again.
    m_form->setMinimumSize(m_savedMinimum);
    m_form->setMaximumSize(m_savedMaximum);
    if (m_toolPanel)
        m_toolPanel->setGeometry(m_savedPanelGeometry);
    m_form->setWindowOpacity(1.0);
    if (wasVisible)
        m_form->show();
}

void TspSkinForm::StyleMenus(bool skinned) {
    if (!m_mainMenu)
        return;
    QList<QMenu*> menus;
    for (QAction* action : m_mainMenu->actions())
        CollectMenus(action->menu<QMenu*>(), menus);
    if (skinned && !m_menuStyle)
        m_menuStyle = new skin::SkinMenuStyle(this);
    // Without a "menu" element the menus keep the application's style, which a null style
    // restores. Their opacity doesn't depend on that element.
    const bool hasLook = skinned && SkinData() && SkinData()->Element(QStringLiteral("menu"));
    for (QMenu* menu : menus) {
        menu->setStyle(hasLook ? static_cast<QStyle*>(m_menuStyle) : nullptr);
        const bool clear = skinned && MenusTransparent;
        menu->setWindowOpacity(clear ? 1.0 - std::clamp(MenusTransparentValue, 0, 255) / 255.0
                                     : 1.0);
    }
}
