/*
 * Moves and paints the frame parts of a skinned window and gives its pull-down menus their look
 * and size. Elements are looked up again through the form whenever they are needed, so no part
 * keeps a pointer into the skin data. A press on the background or caption is offered to the
 * window system first and followed by hand only if that declines. The menu bar copies the
 * top-level actions into its own items; clicks, Alt shortcuts and the menus' hide signals all meet
 * in one open index, which the next paint reads. Without a "menu" element the menu style falls
 * back to Fusion.
 */
#include "SkinFormParts.h"

#include "SkinAccessible.h"
#include "SkinFocus.h"
#include "TspSkinForm.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace skin {

namespace {

// Null also stands for a form without skin data, so callers need one test for both cases.
const SkinElement* ElementOf(const TspSkinForm* form, const QString& name) {
    return form->SkinData() ? form->SkinData()->Element(name) : nullptr;
}

} // namespace

WindowMovePart::WindowMovePart(TspSkinForm* form, QWidget* parent) : QWidget(parent), m_form(form) {
    setFocusPolicy(Qt::NoFocus);
}

void WindowMovePart::mousePressEvent(QMouseEvent* event) {
    // The order matters: the system move is asked for only after the button and MovesWindow() have
    // been checked. Once it has started, m_dragging stays false, so the handlers below do not move
    // the window a second time.
    if (event->button() != Qt::LeftButton || !MovesWindow() || m_form->StartSystemMove())
        return;
    m_dragging = true;
    // The grip point inside the window stays fixed during the drag: pressed at (500, 300) with the
    // window at (400, 250) it is (100, 50), so a pointer at (520, 310) puts the window at (420,
    // 260).
    m_offset = event->globalPosition().toPoint() - window()->pos();
}

void WindowMovePart::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging)
        window()->move(event->globalPosition().toPoint() - m_offset);
}

void WindowMovePart::mouseReleaseEvent(QMouseEvent*) {
    m_dragging = false;
}

WindowBackground::WindowBackground(TspSkinForm* form, QWidget* parent)
    : WindowMovePart(form, parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool WindowBackground::MovesWindow() const {
    return Form()->DraggAble;
}

void WindowBackground::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (const SkinElement* window = ElementOf(Form(), QStringLiteral("window")))
        if (const SkinPicture* picture = window->Picture())
            picture->Draw(p, rect());
}

void CaptionBar::paintEvent(QPaintEvent*) {
    const SkinElement* caption = ElementOf(Form(), QStringLiteral("caption"));
    if (!caption)
        return;
    QPainter p(this);
    if (const SkinPicture* picture = caption->Picture())
        picture->Draw(p, rect());
    QRect textRect =
        rect().adjusted(caption->Int(QStringLiteral("indent"), 6, 0, width()), 0, 0, 0);
    // The text stops short of the caption buttons.
    for (QAbstractButton* button :
         {Form()->CloseButton(), Form()->MinimizeButton(), Form()->MaximizeButton()}) {
        if (button && button->isVisible()) {
            // Both geometries are in parent coordinates, which works while the bar and the buttons
            // share a parent. With a button at 300 and the bar at 4 the text ends at 292; over all
            // visible buttons the leftmost wins.
            const int left = button->geometry().left() - geometry().left() - 4;
            textRect.setRight(std::min(textRect.right(), left));
        }
    }
    // Set before the text is shortened below, because the painter's font metrics follow its
    // current font.
    p.setFont(caption->Font(QStringLiteral("font"), font()));
    p.setPen(caption->Color(QStringLiteral("color"), palette().windowText().color()));
    const Qt::Alignment horizontal = caption->Value(QStringLiteral("align")).toLower() == u"center"
                                         ? Qt::AlignHCenter
                                         : Qt::AlignLeft;
    const QString text =
        p.fontMetrics().elidedText(Form()->DefaultCaptionText(), Qt::ElideRight, textRect.width());
    p.drawText(textRect, horizontal | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

CaptionButton::CaptionButton(TspSkinForm* form, const QString& elementName, QWidget* parent)
    : HoverButton(parent), m_form(form), m_elementName(elementName) {
    // A screen reader names a caption button by what it does, the close button apart from a
    // Close of the window's own (the player's tool bar has one).
    static const QHash<QString, const char*> kNames{
        //: The caption bar's button to a screen reader: closes the window.
        {QStringLiteral("closebutton"), QT_TR_NOOP("Close window")},
        //: The caption bar's button to a screen reader: minimises the window.
        {QStringLiteral("minimizebutton"), QT_TR_NOOP("Minimize")},
        //: The caption bar's button to a screen reader: maximises the window.
        {QStringLiteral("maximizebutton"), QT_TR_NOOP("Maximize")}};
    const char* name = kNames.value(elementName);
    // QT_TR_NOOP only marks the texts, so the translation happens here, once per button. An
    // element name that is not in the table is used as the accessible name itself.
    setAccessibleName(name ? tr(name) : elementName);
}

void CaptionButton::paintEvent(QPaintEvent*) {
    const SkinElement* element = ElementOf(m_form, m_elementName);
    if (!element)
        return;
    QPainter p(this);
    if (const SkinPicture* picture = Face(element))
        picture->Draw(p, rect());
    // HoverButton sets Qt::NoFocus, so the mark appears only where other code gives this button
    // the focus.
    if (hasFocus())
        paintFocusMark(p, rect(), element, this);
}

SkinMenuBar::SkinMenuBar(TspSkinForm* form, QWidget* parent) : QWidget(parent), m_form(form) {
    installAccessibility();
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, move events would come only while a button is held, and no item would
    // light up under a passing pointer.
    setMouseTracking(true);
}

// Rebuilds the bar from nothing and may be called again at any time; a null menu leaves it empty.
// The items are a snapshot: actions added, removed, shown or hidden later need another call, while
// a changed text is picked up by the next paint.
void SkinMenuBar::SetMenu(QMenuBar* menu) {
    qDeleteAll(m_shortcuts);
    m_shortcuts.clear();
    // The old lambdas hold indexes into the old list. Left connected, a former menu that hides
    // could reset m_open for a new item with the same index.
    for (const QMetaObject::Connection& c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_items.clear();
    m_hot = m_open = -1;
    if (menu) {
        for (QAction* action : menu->actions()) {
            if (!action->isVisible() || action->isSeparator() || !action->menu<QMenu*>())
                continue;
            // The index counts accepted items, not the menu's actions: with File, a separator and
            // Help, Help gets 1.
            const int index = int(m_items.size());
            m_items.append(Item{action, QRect()});
            QMenu* pulldown = action->menu<QMenu*>();
            m_connections.append(connect(pulldown, &QMenu::aboutToHide, this, [this, index] {
                // When another item's menu has been opened in the meantime, m_open already names
                // that one, and the late hide of this menu must not clear it.
                if (m_open == index) {
                    m_open = -1;
                    update();
                }
            }));
            // The native menu bar is hidden, so its Alt+letter shortcuts no longer fire.
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            // "&File" gives Alt+F where the platform uses mnemonics; a text without one gives an
            // empty sequence and no shortcut.
            if (!mnemonic.isEmpty()) {
                auto* shortcut = new QShortcut(mnemonic, this);
                shortcut->setContext(Qt::WindowShortcut);
                connect(shortcut, &QShortcut::activated, this, [this, index] { OpenMenu(index); });
                m_shortcuts.append(shortcut);
            }
        }
    }
    Layout();
    update();
}

QString SkinMenuBar::ItemText(int index) const {
    // value() returns an empty Item for an index out of range, and the QPointer is null once its
    // action is deleted, so both cases end in an empty text.
    const QAction* action = m_items.value(index).action;
    return action ? action->text() : QString();
}

QMenu* SkinMenuBar::ItemMenu(int index) const {
    const QAction* action = m_items.value(index).action;
    return action ? action->menu<QMenu*>() : nullptr;
}

// Places the items side by side. With indent 2, padding 8 and text widths of 30 and 40 the first
// covers 46 pixels from x = 2 and the second 56 from x = 48. An item whose action is gone keeps
// its slot, so the indexes held by the lambdas stay valid.
void SkinMenuBar::Layout() {
    const SkinElement* item = ElementOf(m_form, QStringLiteral("menubaritem"));
    const QFont itemFont = item ? item->Font(QStringLiteral("font"), font()) : font();
    const int padding = item ? item->Int(QStringLiteral("padding"), 8, 0, kMaxSkinNumber) : 8;
    const QFontMetrics metrics(itemFont);
    int x = item ? item->Int(QStringLiteral("indent"), 2, 0, kMaxSkinNumber) : 2;
    for (Item& entry : m_items) {
        const QString text = entry.action ? entry.action->text() : QString();
        const int w = metrics.size(Qt::TextShowMnemonic, text).width() + 2 * padding;
        entry.rect = QRect(x, 0, w, height());
        x += w;
    }
}

int SkinMenuBar::IndexAt(const QPoint& pos) const {
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].rect.contains(pos))
            return i;
    return -1;
}

void SkinMenuBar::OpenMenu(int index) {
    QMenu* menu = ItemMenu(index);
    // A bad index gives a null menu, so this test must come before m_items is indexed.
    if (!menu || !m_items[index].action->isEnabled())
        return;
    m_open = index;
    update();
    // popup() returns at once, and the aboutToHide connection resets m_open later. bottomLeft() is
    // the last row inside the item, so one more pixel puts the menu directly below it.
    menu->popup(mapToGlobal(m_items[index].rect.bottomLeft() + QPoint(0, 1)));
}

void SkinMenuBar::paintEvent(QPaintEvent*) {
    // Text, font or skin may have changed since the last paint; laying out here keeps the
    // rectangles that IndexAt() tests equal to those drawn.
    Layout();
    QPainter p(this);
    const SkinElement* bar = ElementOf(m_form, QStringLiteral("menubar"));
    if (bar)
        if (const SkinPicture* picture = bar->Picture())
            picture->Draw(p, rect());
    const SkinElement* item = ElementOf(m_form, QStringLiteral("menubaritem"));
    p.setFont(item ? item->Font(QStringLiteral("font"), font()) : font());
    const QColor normal = item
                              ? item->Color(QStringLiteral("color"), palette().windowText().color())
                              : palette().windowText().color();
    const QColor hot = item ? item->Color(QStringLiteral("hotcolor"), normal) : normal;
    for (int i = 0; i < m_items.size(); ++i) {
        const Item& entry = m_items[i];
        if (!entry.action)
            continue;
        const bool lit = (i == m_open || i == m_hot) && entry.action->isEnabled();
        if (lit && item)
            if (const SkinPicture* picture = item->Picture())
                picture->Draw(p, entry.rect);
        p.setPen(lit ? hot : normal);
        p.drawText(entry.rect, Qt::AlignCenter | Qt::TextShowMnemonic, entry.action->text());
    }
}

void SkinMenuBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int index = IndexAt(event->position().toPoint());
    if (index >= 0)
        OpenMenu(index);
}

void SkinMenuBar::mouseMoveEvent(QMouseEvent* event) {
    const int index = IndexAt(event->position().toPoint());
    if (index != m_hot) {
        m_hot = index;
        update();
    }
}

void SkinMenuBar::leaveEvent(QEvent*) {
    // Only the hover mark goes; the item of an open menu stays lit through m_open.
    m_hot = -1;
    update();
}

SkinMenuStyle::SkinMenuStyle(TspSkinForm* form)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_form(form) {
    // A widget does not take ownership of a style set on it, so the form deletes this one. The
    // Fusion base belongs to the proxy.
    setParent(form);
}

const SkinElement* SkinMenuStyle::Menu() const {
    return ElementOf(m_form, QStringLiteral("menu"));
}

const SkinElement* SkinMenuStyle::MenuItem() const {
    return ElementOf(m_form, QStringLiteral("menuitem"));
}

void SkinMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    const SkinElement* menu = Menu();
    const SkinPicture* picture = menu ? menu->Picture() : nullptr;
    if (picture && element == PE_PanelMenu) {
        picture->Draw(*painter, option->rect);
        return;
    }
    if (picture && element == PE_FrameMenu)
        return; // the picture carries its own frame
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SkinMenuStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    const SkinElement* menu = Menu();
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // The same test guards sizeFromContents(), so a row is measured and drawn by the same side,
    // either the skin or Fusion.
    if (element != CE_MenuItem || !menu || !item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QRect r = item->rect;
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        painter->setPen(
            menu->Color(QStringLiteral("separatorcolor"), option->palette.mid().color()));
        const int y = r.center().y();
        painter->drawLine(r.left() + 4, y, r.right() - 4, y);
        return;
    }
    const bool enabled = item->state & State_Enabled;
    const bool selected = enabled && (item->state & State_Selected);
    const SkinElement* hot = MenuItem();
    if (selected && hot)
        if (const SkinPicture* picture = hot->Picture())
            picture->Draw(*painter, r);

    // A disabled item takes its own colour even under the pointer; a "menuitem" without "hotcolor"
    // keeps the menu's normal colour.
    QColor color = menu->Color(QStringLiteral("color"), option->palette.text().color());
    if (!enabled)
        color = menu->Color(QStringLiteral("disabledcolor"), option->palette.mid().color());
    else if (selected && hot)
        color = hot->Color(QStringLiteral("hotcolor"), color);

    const int iconSize = 16;
    const QRect iconRect(r.left() + 6, r.top() + (r.height() - iconSize) / 2, iconSize, iconSize);
    if (!item->icon.isNull())
        item->icon.paint(painter, iconRect, Qt::AlignCenter,
                         enabled ? QIcon::Normal : QIcon::Disabled);

    painter->save();
    painter->setFont(menu->Font(QStringLiteral("font"), item->font));
    painter->setPen(color);
    // adjusted() wants an offset, hence the subtraction of r.left(). For a row starting at 0 the
    // icon covers 6 to 21 and the text starts at 29.
    const QRect textRect = r.adjusted(iconRect.right() + 8 - r.left(), 0, -8, 0);
    QString text = item->text;
    QString shortcut;
    // Qt passes the shortcut behind a tab: "Open\tCtrl+O" is split into a left and a right text.
    if (const qsizetype tab = text.indexOf(u'\t'); tab >= 0) {
        shortcut = text.mid(tab + 1);
        text = text.left(tab);
    }
    const int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
    painter->drawText(textRect, flags | Qt::AlignLeft, text);
    if (!shortcut.isEmpty())
        painter->drawText(textRect, flags | Qt::AlignRight, shortcut);
    painter->restore();
}

QSize SkinMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                      const QSize& size, const QWidget* widget) const {
    const SkinElement* menu = Menu();
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || !menu || !item)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    // Seven rows put the line of drawControl() on the middle one, with three free rows on either
    // side.
    if (item->menuItemType == QStyleOptionMenuItem::Separator)
        return QSize(size.width(), 7);
    const QFontMetrics metrics(menu->Font(QStringLiteral("font"), item->font));
    // Icon indent, icon and gap, then the text and room at the end: an advance of 100 gives 154,
    // while 40 gives 94 and is raised to the default minimum of 120. The font must match the one
    // drawControl() sets.
    const int width = 6 + 16 + 8 + metrics.horizontalAdvance(item->text) + 24;
    return QSize(std::max(width, menu->Int(QStringLiteral("minwidth"), 120, 0, kMaxSkinNumber)),
                 menu->Int(QStringLiteral("itemheight"), 22, 1, kMaxSkinNumber));
}

int SkinMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
    if (const SkinElement* menu = Menu()) {
        if (metric == PM_MenuPanelWidth)
            return menu->Int(QStringLiteral("border"), 3, 0, 64);
        // No margin beyond the border, so the rows and their hot picture reach right up to it.
        if (metric == PM_MenuHMargin || metric == PM_MenuVMargin)
            return 0;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace skin
