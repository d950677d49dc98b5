#include "TspSkinButton.h"

#include <QPainter>
#include <QStyleOptionButton>

TspSkinButton::TspSkinButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TspSkinButton::SetGlyph(const QPixmap& glyph, int numGlyphs) {
    m_numGlyphs = numGlyphs > 0 ? numGlyphs : 1;
    if (glyph.isNull()) {
        m_glyph = QPixmap();
    } else {
        QImage image = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
        const QRgb key = image.pixel(0, image.height() - 1);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] == key)
                    line[x] = qRgba(0, 0, 0, 0);
        }
        m_glyph = QPixmap::fromImage(image);
        m_glyph.setDevicePixelRatio(glyph.devicePixelRatio());
    }
    update();
}

void TspSkinButton::enterEvent(QEnterEvent* event) {
    m_hot = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TspSkinButton::leaveEvent(QEvent* event) {
    m_hot = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void TspSkinButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const skin::SkinElement* element = Element();
    const skin::SkinPicture* face =
        element ? element->StatePicture(isEnabled(), isDown(), m_hot) : nullptr;
    if (face) {
        p.save();
        ApplyTransparency(p);
        face->Draw(p, rect());
        p.restore();
    } else if (DrawDefault) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        if (m_hot)
            option.state |= QStyle::State_MouseOver;
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
    }

    if (m_glyph.isNull())
        return;
    const qreal ratio = m_glyph.devicePixelRatio();
    const int w = m_glyph.width() / m_numGlyphs;
    const int index = (!isEnabled() && m_numGlyphs > 1) ? 1 : 0;
    const QRect source(index * w, 0, w, m_glyph.height());
    QRectF target(0, 0, w / ratio, m_glyph.height() / ratio);
    target.moveCenter(QRectF(rect()).center());
    target.moveTopLeft(target.topLeft().toPoint());
    if (isDown())
        target.translate(1, 1);
    p.drawPixmap(target, m_glyph, source);
}
