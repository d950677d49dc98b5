/*
 * Paints a button in layers: the element's face or else the style's bevel, then the focus mark,
 * then the glyph centred on top. SetGlyph stores the icon and its layout size; Glyph renders it
 * for the painter's scale when first needed and keeps that one result until the scale or the icon
 * changes.
 */
#include "TspSkinButton.h"

#include "SkinAccessible.h"
#include "SkinFocus.h"

#include <QPainter>
#include <QStyleOptionButton>

TspSkinButton::TspSkinButton(QWidget* parent) : skin::HoverButton(parent) {
    skin::installAccessibility();
}

void TspSkinButton::SetHint(const QString& hint) {
    // A name the window gave the button itself stays; one that came from the hint follows it.
    if (accessibleName().isEmpty() || accessibleName() == toolTip())
        setAccessibleName(hint);
    setToolTip(hint);
}

void TspSkinButton::SetGlyph(const QIcon& glyph, int numGlyphs) {
    // At least 1, since paintEvent divides by this count.
    m_numGlyphs = numGlyphs > 0 ? numGlyphs : 1;
    m_glyph = glyph;
    m_glyphSize = glyph.isNull() ? QSize() : glyph.actualSize(QSize(4096, 4096));
    m_drawn = QPixmap();
    update();
}

QPixmap TspSkinButton::Glyph(qreal scale) const {
    if (m_glyph.isNull() || m_glyphSize.isEmpty())
        return {};
    if (!m_drawn.isNull() && qFuzzyCompare(m_drawn.devicePixelRatio(), scale))
        return m_drawn;
    // This format holds one unpremultiplied QRgb per pixel, so the raw line values below can be
    // compared with what pixel() returns.
    QImage image =
        m_glyph.pixmap(m_glyphSize, scale).toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    // A corner that is already fully transparent means there is no key colour to take out.
    if (qAlpha(key) != 0) {
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] == key)
                    line[x] = qRgba(0, 0, 0, 0);
        }
    }
    m_drawn = QPixmap::fromImage(std::move(image));
    m_drawn.setDevicePixelRatio(scale);
    return m_drawn;
}

void TspSkinButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const skin::SkinElement* element = Element();
    if (const skin::SkinPicture* face = Face(element)) {
        // The transparency covers the face only: restore ends it before the focus mark and the
        // glyph are painted.
        p.save();
        ApplyTransparency(p);
        face->Draw(p, rect());
        p.restore();
    } else if (DrawDefault) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        if (Hot())
            option.state |= QStyle::State_MouseOver;
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
    }

    if (hasFocus())
        skin::paintFocusMark(p, rect(), element, this);

    const QPixmap strip = Glyph(skin::PainterScale(p));
    if (strip.isNull())
        return;
    // The strip's slices in device pixels, and one slice's place in layout pixels, on whole
    // layout pixels so the glyph never straddles two.
    const int w = strip.width() / m_numGlyphs;
    const int index = (!isEnabled() && m_numGlyphs > 1) ? 1 : 0;
    const QRect source(index * w, 0, w, strip.height());
    // A strip of 40 x 20 layout pixels with two images gives a slice of 20 x 20; at scale 2 a
    // full-density strip is 80 x 40 and its source slice 40 x 40.
    const QSizeF slice(qreal(m_glyphSize.width()) / m_numGlyphs, m_glyphSize.height());
    QRectF target(QPointF(), slice);
    target.moveCenter(QRectF(rect()).center());
    target.moveTopLeft(target.topLeft().toPoint());
    if (isDown())
        target.translate(1, 1);
    p.drawPixmap(target, strip, source);
}
