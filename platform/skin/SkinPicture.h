#pragma once
// One picture of a skin: the plain picture, optionally a twice-as-large copy for dense screens,
// and the fixed margins that stay unstretched when it is drawn into a larger or smaller area.
#include <QByteArray>
#include <QMargins>
#include <QPixmap>
#include <QRectF>

#include <memory>

class QPainter;

namespace skin {

// The twice-as-large copy of a picture, kept as its file's bytes until a dense painter first
// asks for it: decoded, it costs four times the plain picture's memory (3 MB for a window).
// Every picture made from the same file shares one, so the file is decoded once.
class DenseCopy {
public:
    explicit DenseCopy(QByteArray file) : m_file(std::move(file)) {}
    explicit DenseCopy(QPixmap pixmap);
    // Null where the bytes do not decode (tried once).
    const QPixmap& Pixmap();

private:
    QByteArray m_file;
    QPixmap m_pixmap;
};

class SkinPicture {
public:
    SkinPicture() = default;
    SkinPicture(QPixmap normal, QPixmap dense, QMargins margins);
    SkinPicture(QPixmap normal, std::shared_ptr<DenseCopy> dense, QMargins margins);

    bool IsNull() const { return m_normal.isNull(); }
    // Size in layout pixels (that of the plain picture).
    QSize Size() const { return m_normal.size(); }
    QMargins Margins() const { return m_margins; }
    bool HasDense() const { return m_dense != nullptr; }

    // The copy to draw with a painter whose pixels are `scale` device pixels each: the dense
    // one at every scale above 1, where there is one.
    const QPixmap& ForScale(qreal scale) const;

    // Draws the picture into target: corners keep their size, edges stretch along their
    // length, the middle stretches both ways. Slices meet on shared edges, so no gap opens
    // between them at fractional scales, and a copy drawn at a size of its own is filtered,
    // so the dense copy shrinks smoothly to scales between 1 and 2.
    void Draw(QPainter& painter, const QRectF& target) const;

private:
    QPixmap m_normal;
    std::shared_ptr<DenseCopy> m_dense;
    QMargins m_margins;
};

// The scale from layout pixels to device pixels that a painter draws with.
qreal PainterScale(const QPainter& painter);

} // namespace skin
