/*
 * Serves an icon as pixmaps made on demand. paint turns its rectangle into device pixels and asks
 * pixmap, which looks in m_drawn first, then copies the exact picture or runs the draw function,
 * and stores the result after any disabled look is applied.
 */
#include "VectorIconEngine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace app {

VectorIconEngine::VectorIconEngine(QImage exact, QSize size, std::function<void(QPainter&)> draw,
                                   bool keyed)
    : m_exact(std::move(exact)), m_size(size), m_draw(std::move(draw)) {
    // The loop below reads each scan line as QRgb, which needs 32-bit pixels, and clearing a pixel
    // needs an alpha channel.
    m_exact = m_exact.convertToFormat(QImage::Format_ARGB32);
    if (keyed && !m_exact.isNull()) {
        const QRgb key = m_exact.pixel(0, m_exact.height() - 1);
        for (int y = 0; y < m_exact.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_exact.scanLine(y));
            for (int x = 0; x < m_exact.width(); ++x)
                if (line[x] == key)
                    line[x] = qRgba(0, 0, 0, 0);
        }
    }
}

QPixmap VectorIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    if (size.isEmpty())
        return {};
    // Width sits from bit 32, height from bit 2 and the disabled flag in bit 0, so 24 x 24
    // disabled gives (24 << 32) | 96 | 1. The other modes share one entry.
    const quint64 cacheKey = (quint64(size.width()) << 32) | (quint64(size.height()) << 2) |
                             quint64(mode == QIcon::Disabled);
    if (const auto it = m_drawn.constFind(cacheKey); it != m_drawn.constEnd())
        return it.value();

    QImage image;
    if (size == m_size && !m_exact.isNull()) {
        image = m_exact;
    } else {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The draw function works in units of m_size: a 16 x 16 icon wanted at 40 x 40 is scaled
        // by 2.5.
        p.scale(qreal(size.width()) / m_size.width(), qreal(size.height()) / m_size.height());
        m_draw(p);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    // The widget style exists only with a QApplication; under another application object a
    // disabled icon keeps its normal look.
    if (mode == QIcon::Disabled && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option;
        pixmap = QApplication::style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
    }
    // Checked before the insert, so the cache holds at most 33 pixmaps.
    if (m_drawn.size() > 32)
        m_drawn.clear();
    m_drawn.insert(cacheKey, pixmap);
    return pixmap;
}

void VectorIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                             QIcon::State state) {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    // A 16 x 16 rectangle at ratio 1.5 asks for 24 x 24 pixels.
    QPixmap drawn = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, drawn);
}

QSize VectorIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    // Like a picture icon, never larger than the picture's own size.
    return m_size.width() <= size.width() && m_size.height() <= size.height()
               ? m_size
               : m_size.scaled(size, Qt::KeepAspectRatio);
}

QList<QSize> VectorIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    return {m_size};
}

QIconEngine* VectorIconEngine::clone() const {
    return new VectorIconEngine(*this);
}

} // namespace app
