#pragma once
// An icon that is an exact pixel picture at its own size and density, and is drawn from vector
// shapes at every other, so that it is sharp at any scale of the screen.
#include <QHash>
#include <QIconEngine>
#include <QImage>

#include <functional>

namespace app {

class VectorIconEngine : public QIconEngine {
public:
    // draw paints the picture in its own pixels (size). With keyed, the colour of the exact
    // picture's bottom-left pixel is transparent.
    VectorIconEngine(QImage exact, QSize size, std::function<void(QPainter&)> draw, bool keyed);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override { return QStringLiteral("lumvera-vector"); }

private:
    QImage m_exact;
    QSize m_size;
    std::function<void(QPainter&)> m_draw;
    QHash<quint64, QPixmap> m_drawn; // by device size and mode
};

} // namespace app
