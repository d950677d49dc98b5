#pragma once
#include "SkinHoverButton.h"
#include "TspSkinBinding.h"

#include <QIcon>
#include <QPixmap>

// A glyph button drawn on its element's face: "picture" at rest, "hotpicture" under the
// pointer, "pressedpicture" while held down, "disabledpicture" while disabled. It takes no
// keyboard focus unless the window gives it a focus policy; with the focus it shows the
// skin's focus mark, and Space presses it.
class TspSkinButton : public skin::HoverButton, public TspSkinBinding {
    Q_OBJECT
public:
    explicit TspSkinButton(QWidget* parent = nullptr);
    // A strip of numGlyphs images side by side: the first while enabled, the second disabled.
    // The colour of the bottom-left pixel is transparent. The strip's size in layout pixels
    // is the icon's largest; on a dense screen the icon is asked for a copy at the screen's
    // density, so an icon with dense copies (or drawn from vectors) stays sharp.
    void SetGlyph(const QIcon& glyph, int numGlyphs = 2);
    // The hint shows under the pointer and is the button's name for a screen reader (unless
    // the window gave it an accessibleName of its own).
    void SetHint(const QString& hint);
    QString Hint() const { return toolTip(); }
    // The glyph strip as drawn at that scale, with its transparent colour taken out.
    QPixmap Glyph(qreal scale = 1.0) const;
    QSize GlyphSize() const { return m_glyphSize; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void SkinChanged() override { update(); }

private:
    QIcon m_glyph;
    QSize m_glyphSize;
    mutable QPixmap m_drawn; // the strip at the scale last drawn
    int m_numGlyphs = 1;
};
