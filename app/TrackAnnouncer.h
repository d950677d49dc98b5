#pragma once
// Tells a screen reader of a new track, once, with its title and artist. A label's new text is
// not spoken unless the label has the focus, nor is the window's new name; a notification that
// comes into view is, by every reader that follows AT-SPI. So this is an invisible notification
// in the window that shows again for each track (Qt 6.4 has no announcement event of its own).
#include <QWidget>

class TrackAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit TrackAnnouncer(QWidget* parent);

    // What the next announcement says; shown (and so spoken) at once.
    void announce(const QString& text);
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QString m_text;
};
