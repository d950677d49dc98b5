#include "SkinAccessible.h"

#include "TspSkinLabel.h"

#include <QAccessibleWidget>

namespace skin {

namespace {

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(TspSkinLabel* label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override {
        return label()->isLink() ? QAccessible::Link : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return label()->accessibleText();
        if (t == QAccessible::Value && label()->isLink())
            return label()->Caption().trimmed();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = label()->isLink();
        return s;
    }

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

private:
    TspSkinLabel* label() const { return static_cast<TspSkinLabel*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("TspSkinLabel") && object && object->isWidgetType())
        return new LabelAccessible(static_cast<TspSkinLabel*>(object));
    return nullptr;
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

} // namespace skin
