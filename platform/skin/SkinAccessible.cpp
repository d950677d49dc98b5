#include "SkinAccessible.h"

#include "TspSkinHint.h"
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

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("TspSkinLabel"))
        return new LabelAccessible(static_cast<TspSkinLabel*>(object));
    if (className == QLatin1String("skin::HintWindow"))
        return new HintAccessible(static_cast<HintWindow*>(object));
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
