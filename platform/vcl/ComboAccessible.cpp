#include "ComboAccessible.h"

#include "FileBrowser.h"
#include "ReadOnlyText.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QHash>
#include <QtGlobal>

namespace vcl {

namespace {

// Orca 47 and later read a combo box's choice from its "valuetext" attribute first; a box
// without one and without a child list is read by its name, so "Drive" would be heard twice and
// "/" never. Qt carries object attributes to AT-SPI from 6.8 on; Orca 43 reads the text
// interface instead.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
class ChoiceAttributes : public QAccessibleAttributesInterface {
public:
    QList<QAccessible::Attribute> attributeKeys() const override {
        return {QAccessible::Attribute::Custom};
    }
    QVariant attributeValue(QAccessible::Attribute key) const override {
        if (key != QAccessible::Attribute::Custom)
            return {};
        return QVariant::fromValue(
            QHash<QString, QString>{{QStringLiteral("valuetext"), choice()}});
    }

protected:
    void* attributesCast(QAccessible::InterfaceType type) {
        return type == QAccessible::AttributesInterface
                   ? static_cast<QAccessibleAttributesInterface*>(this)
                   : nullptr;
    }
    virtual QString choice() const = 0;
};
#else
class ChoiceAttributes {
protected:
    void* attributesCast(QAccessible::InterfaceType) { return nullptr; }
    virtual QString choice() const = 0;
};
#endif

// The shown choice is also the box's read-only text, so a reader's "where am I" says it with the
// name.
class ComboAccessible : public QAccessibleWidget,
                        public a11y::ReadOnlyText,
                        public ChoiceAttributes {
public:
    explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("activated(int)"));
    }
    using ReadOnlyText::text;

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (void* attributes = attributesCast(type))
            return attributes;
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && !combo()->accessibleName().isEmpty())
            return combo()->accessibleName();
        if (t == QAccessible::Name || t == QAccessible::Value)
            return choice();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view() && combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            combo()->showPopup();
    }

protected:
    QString choice() const override { return combo()->currentText(); }
    QString shownText() const override { return choice(); }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("vcl::TDriveComboBox") ||
        className == QLatin1String("vcl::TFilterComboBox"))
        return new ComboAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace

void installComboAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
}

} // namespace vcl
