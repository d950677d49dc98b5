/*
 * Chooses the plain or the dense copy of a picture for a painter and draws it as nine slices. Draw
 * takes the scale from PainterScale, lets ForScale choose the pixmap, then cuts source and target
 * by the same margins, given in layout pixels. The dense bytes are decoded at the first request
 * above scale 1, inside the shared DenseCopy, so another picture holding the same copy finds the
 * work done.
 */
#include "SkinPicture.h"

#include "SkinLimits.h"

#include <QBuffer>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace skin {

DenseCopy::DenseCopy(QPixmap pixmap) : m_pixmap(std::move(pixmap)) {
    m_pixmap.setDevicePixelRatio(2.0);
}

const QPixmap& DenseCopy::Pixmap() {
    // Bytes still held mean that no decoding was tried yet; a copy built from a pixmap has none
    // and skips this.
    if (!m_file.isEmpty()) {
        QBuffer file(&m_file);
        QImageReader reader(&file);
        // The loader checked the header's size; the limit guards against a lying header.
        reader.setAllocationLimit(
            int(kMaxDensePictureSide * qint64(kMaxDensePictureSide) * 4 / (1024 * 1024)));
        QImage image = reader.read();
        if (!image.isNull()) {
            m_pixmap = QPixmap::fromImage(std::move(image));
            m_pixmap.setDevicePixelRatio(2.0);
        }
        m_file = QByteArray(); // one try: a copy that does not decode leaves the plain one
    }
    return m_pixmap;
}

SkinPicture::SkinPicture(QPixmap normal, QPixmap dense, QMargins margins)
    : SkinPicture(std::move(normal),
                  dense.isNull() ? nullptr : std::make_shared<DenseCopy>(std::move(dense)),
                  margins) {}

SkinPicture::SkinPicture(QPixmap normal, std::shared_ptr<DenseCopy> dense, QMargins margins)
    : m_normal(std::move(normal)), m_dense(std::move(dense)), m_margins(margins) {
    // Draw divides pixel sizes by the pixmap's ratio, so a ratio of 1 makes one plain pixel one
    // layout pixel, whatever ratio the pixmap came with.
    m_normal.setDevicePixelRatio(1.0);
}

const QPixmap& SkinPicture::ForScale(qreal scale) const {
    if (scale <= 1.0 || !m_dense)
        return m_normal;
    const QPixmap& dense = m_dense->Pixmap();
    return dense.isNull() ? m_normal : dense;
}

qreal PainterScale(const QPainter& painter) {
    const QTransform t = painter.deviceTransform();
    // The length of the transformed x unit, so a rotation alone leaves the scale as it is. The
    // larger value counts, not the product: a transform of 1.5 on a device of ratio 2 gives 2.
    const qreal fromTransform = std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
    const qreal fromDevice = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    return std::max(fromTransform, fromDevice);
}

void SkinPicture::Draw(QPainter& painter, const QRectF& target) const {
    if (m_normal.isNull() || target.isEmpty())
        return;
    const qreal scale = PainterScale(painter);
    const QPixmap& pixmap = ForScale(scale);
    const qreal ratio = pixmap.devicePixelRatio();
    const qreal sw = pixmap.width();
    const qreal sh = pixmap.height();

    // Margins never overlap: shrink them proportionally when the area or the picture is small.
    qreal left = m_margins.left(), right = m_margins.right();
    qreal top = m_margins.top(), bottom = m_margins.bottom();
    const qreal logicalW = sw / ratio, logicalH = sh / ratio;
    // Both margins shrink by one factor: 30 and 10 within a limit of 20 become 15 and 5, which
    // leaves the middle slice empty instead of negative.
    const auto fit = [](qreal& a, qreal& b, qreal limit) {
        if (a + b > limit && a + b > 0) {
            const qreal f = limit / (a + b);
            a *= f;
            b *= f;
        }
    };
    fit(left, right, std::min(logicalW, target.width()));
    fit(top, bottom, std::min(logicalH, target.height()));

    const std::array<qreal, 4> tx{target.left(), target.left() + left, target.right() - right,
                                  target.right()};
    const std::array<qreal, 4> ty{target.top(), target.top() + top, target.bottom() - bottom,
                                  target.bottom()};
    // Source cuts are in the pixmap's own pixels: margins of 10 on a dense copy 80 wide cut at 20
    // and 60.
    const std::array<qreal, 4> sx{0, left * ratio, sw - right * ratio, sw};
    const std::array<qreal, 4> sy{0, top * ratio, sh - bottom * ratio, sh};

    // Drawn at its own density a picture keeps its crisp pixels; at any other the copy is
    // resampled, so it is filtered instead of repeating or dropping whole pixels.
    painter.save();
    if (!qFuzzyCompare(scale, ratio))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRectF to(QPointF(tx[col], ty[row]), QPointF(tx[col + 1], ty[row + 1]));
            const QRectF from(QPointF(sx[col], sy[row]), QPointF(sx[col + 1], sy[row + 1]));
            if (to.width() <= 0 || to.height() <= 0 || from.width() <= 0 || from.height() <= 0)
                continue;
            painter.drawPixmap(to, pixmap, from);
        }
    }
    painter.restore();
}

} // namespace skin
