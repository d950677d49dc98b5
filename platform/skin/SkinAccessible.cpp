/*
 * Gives Qt's accessibility layer interfaces for the skin's label, hint window and menu bar.
 * installAccessibility() registers Factory, which Qt then calls with a class name and an object
 * whenever it needs an interface; a null answer leaves the object to other handlers. The menu
 * bar's interface makes its items on demand and registers each under an id. Items read their text,
 * place and state from the bar at each call, so no copy has to be kept in step.
 */
#include "SkinAccessible.h"

#include "ReadOnlyText.h"
#include "SkinFormParts.h"
#include "TspSkinHint.h"
#include "TspSkinLabel.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

namespace skin {

namespace {

// A label's name is what a reader says of it; its text, which a reader can ask for at any
// time, is the caption itself (whole, also where the screen cuts it).
class LabelAccessible : public QAccessibleWidget, public a11y::ReadOnlyText {
public:
    explicit LabelAccessible(TspSkinLabel* label) : QAccessibleWidget(label) {}
    using ReadOnlyText::text;

    // The text interface has to be offered here by hand. The cast matters: the caller gets a bare
    // pointer and reads it as exactly that base class, which does not start where this object
    // does.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::Role role() const override {
        return label()->isLink() ? QAccessible::Link : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return label()->accessibleText();
        // Only a link has its caption as a value beside its name; for a plain label the base class
        // answers.
        if (t == QAccessible::Value && label()->isLink())
            return label()->Caption().trimmed();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = label()->isLink();
        return s;
    }

    // The press action is offered for links alone and comes first in the list. doAction() asks
    // isLink() again, so a press sent to a plain label goes to the base class instead of
    // activating it.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->isLink())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && label()->isLink())
            label()->activate();
        else
            QAccessibleWidget::doAction(action);
    }

protected:
    QString shownText() const override { return label()->Caption().trimmed(); }

private:
    TspSkinLabel* label() const { return static_cast<TspSkinLabel*>(widget()); }
};

// The hint's own window, which a screen reader says as the tooltip it stands for.
class HintAccessible : public QAccessibleWidget {
public:
    explicit HintAccessible(HintWindow* hint) : QAccessibleWidget(hint, QAccessible::ToolTip) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Description)
            return static_cast<HintWindow*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

// One item of the skinned menu bar ("File"), where the bar draws it; pressing it opens its menu,
// which is the menu's own accessible window.
class MenuBarItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuBarItemAccessible(SkinMenuBar* bar, int index) : m_bar(bar), m_index(index) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    // An item can outlast its place in the bar. When the bar is gone or has fewer menus than this
    // index needs, the item turns invalid, and the calls that use the index check this first.
    bool isValid() const override { return m_bar && m_index < m_bar->ItemCount(); }
    // An item is only drawn by the bar and has no object of its own, so it is found through its
    // registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return m_bar ? QAccessible::queryAccessibleInterface(m_bar.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return {};
        // "&File" is said "File"; a doubled "&&" is one "&".
        QString text = m_bar->ItemText(m_index);
        // Character 1 holds the place of a doubled ampersand while the single ones are removed:
        // "A&&B &C" ends as "A&B C". Removing first would lose both halves of the pair.
        text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        return text.replace(QChar(1), QLatin1Char('&'));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = m_bar->ItemRect(m_index);
        // Screen readers work in screen coordinates, while the bar gives the rectangle in its own.
        // Only the corner is mapped, as the size stays the same.
        return QRect(m_bar->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !m_bar || !m_bar->isVisible();
        s.expanded = isValid() && m_bar->OpenIndex() == m_index;
        s.hasPopup = true;
        return s;
    }

    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override {
        if (isValid() && (action == pressAction() || action == showMenuAction()))
            m_bar->OpenMenu(m_index);
    }

private:
    // Guarded, because a reader may still hold the item when the bar is destroyed; the pointer
    // then becomes null.
    QPointer<SkinMenuBar> m_bar;
    int m_index;
};

// The skinned menu bar, where it is drawn (the window's own QMenuBar is hidden under a skin,
// so it has no place on the screen), with one item per menu.
class MenuBarAccessible : public QAccessibleWidget {
public:
    explicit MenuBarAccessible(SkinMenuBar* bar) : QAccessibleWidget(bar, QAccessible::MenuBar) {}
    // With no object behind them, the items would not be dropped from Qt's registry by themselves.
    // Deleting them by id ends both the entry and the interface.
    ~MenuBarAccessible() override {
        for (QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return bar()->ItemCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Items are made in order up to the one asked for, so that a position in m_items equals
        // the item's index: asking for 2 first makes 0, 1 and 2. The list does not shrink with the
        // bar; the range check above hides the surplus.
        while (m_items.size() <= index) {
            auto* item = new MenuBarItemAccessible(bar(), int(m_items.size()));
            m_items.append(QAccessible::registerAccessibleInterface(item));
        }
        return QAccessible::accessibleInterface(m_items[index]);
    }
    // Searches only the items made so far, since one that was never made cannot be what the caller
    // holds.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < m_items.size(); ++i)
            if (QAccessible::accessibleInterface(m_items[i]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* item = child(i); item->rect().contains(x, y))
                return item;
        return nullptr;
    }

private:
    SkinMenuBar* bar() const { return static_cast<SkinMenuBar*>(widget()); }
    // Mutable because child() is const in Qt's interface, yet makes items on first use.
    mutable QList<QAccessible::Id> m_items;
};

// The casts rely on the class name alone, so each string must match the name in the class's meta
// object, namespace included. Renaming a class without its string here would silently lose its
// interface.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("TspSkinLabel"))
        return new LabelAccessible(static_cast<TspSkinLabel*>(object));
    if (className == QLatin1String("skin::HintWindow"))
        return new HintAccessible(static_cast<HintWindow*>(object));
    if (className == QLatin1String("skin::SkinMenuBar"))
        return new MenuBarAccessible(static_cast<SkinMenuBar*>(object));
    return nullptr;
}

} // namespace

void installAccessibility() {
    // A local static is initialised once, which keeps Factory from being added to Qt's list again
    // with each widget.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

} // namespace skin
