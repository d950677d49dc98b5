/*
 * Gives the announcer widget an accessibility interface with the notification role, whose name is
 * the text last passed to announce. The factory is installed with the first announcer, and Qt
 * calls it when an object needs such an interface.
 */
#include "TrackAnnouncer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(TrackAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<TrackAnnouncer*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("TrackAnnouncer") && object && object->isWidgetType())
        return new AnnouncerAccessible(static_cast<TrackAnnouncer*>(object));
    // Null lets Qt go on to its other factories.
    return nullptr;
}

} // namespace

TrackAnnouncer::TrackAnnouncer(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
    // One pixel that draws nothing and takes no click: shown, so that it can come into view.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void TrackAnnouncer::announce(const QString& text) {
    // Hidden first, because show() does nothing on a visible widget; the text changes before it
    // reappears, so a reader asking then gets the new one.
    hide();
    m_text = text;
    show();
}
