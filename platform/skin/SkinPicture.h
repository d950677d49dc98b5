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

class SkinPicture {
public:
    SkinPicture() = default;
    SkinPicture(QPixmap normal, QPixmap dense, QMargins margins);
    // denseFile is the twice-as-large copy as its file's bytes (empty: none) in the given image
    // format, decoded when a dense painter first draws the picture.
    static SkinPicture WithDenseFile(QPixmap normal, QByteArray denseFile, QByteArray format,
                                     QMargins margins);

    bool IsNull() const { return m_normal.isNull(); }
    // Size in layout pixels (that of the plain picture).
    QSize Size() const { return m_normal.size(); }
    QMargins Margins() const { return m_margins; }
    bool HasDense() const { return m_dense != nullptr; }

    // The copy to draw with a painter whose pixels are `scale` device pixels each.
    const QPixmap& ForScale(qreal scale) const;

    // Draws the picture into target: corners keep their size, edges stretch along their
    // length, the middle stretches both ways. Slices meet on shared edges, so no gap opens
    // between them at fractional scales.
    void Draw(QPainter& painter, const QRectF& target) const;

private:
    // Decoded, the dense copy costs four times the plain picture's memory (3 MB for a window),
    // and on the usual screen it is never drawn: it stays compressed until a dense painter
    // first asks for it. Copies of the picture share it, so it is decoded once.
    struct Dense {
        QByteArray m_file;
        QByteArray m_format;
        QPixmap m_pixmap;
    };
    QPixmap m_normal;
    std::shared_ptr<Dense> m_dense;
    QMargins m_margins;
};

// The scale from layout pixels to device pixels that a painter draws with.
qreal PainterScale(const QPainter& painter);

} // namespace skin
