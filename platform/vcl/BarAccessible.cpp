#include "BarAccessible.h"

#include "TProgressBar.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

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

    // The value as a sighted user reads the bar: how much of it is filled, in per cent.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QCoreApplication::translate("vcl::TProgressBar", "%1 %").arg(percent());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return percent(); }
    QVariant minimumValue() const override { return 0; }
    QVariant maximumValue() const override { return 100; }
    // Whole per cents, so a reader says "60", not "60.0".
    QVariant minimumStepSize() const override { return 1; }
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
    int percent() const {
        const double range = double(bar()->Max()) - bar()->Min();
        if (range <= 0)
            return 0;
        return int(
            std::lround(std::max(0.0, (double(bar()->Position()) - bar()->Min()) * 100 / range)));
    }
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
