#include "BarAccessible.h"

#include "TProgressBar.h"

#include <QAccessibleWidget>

namespace vcl {

namespace {

class BarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit BarAccessible(TProgressBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QString::number(bar()->Position());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->Position(); }
    QVariant minimumValue() const override { return bar()->Min(); }
    QVariant maximumValue() const override { return bar()->Max(); }
    QVariant minimumStepSize() const override { return {}; }
    // The bar only shows the value its owner holds; a value is set by a press or a step, so
    // one handed in from outside is left alone rather than shown without being set.
    void setCurrentValue(const QVariant&) override {}

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }

    void doAction(const QString& action) override {
        if (action == increaseAction())
            bar()->requestStep(1);
        else if (action == decreaseAction())
            bar()->requestStep(-1);
    }

private:
    TProgressBar* bar() const { return static_cast<TProgressBar*>(widget()); }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("vcl::TProgressBar") && object && object->isWidgetType())
        return new BarAccessible(static_cast<TProgressBar*>(object));
    return nullptr;
}

} // namespace

void installBarAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
}

} // namespace vcl
