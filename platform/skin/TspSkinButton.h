#pragma once
#include "TspSkinBinding.h"

#include <QAbstractButton>
#include <QPixmap>

// A glyph button drawn on its element's face: "picture" at rest, "hotpicture" under the
// pointer, "pressedpicture" while held down, "disabledpicture" while disabled.
class TspSkinButton : public QAbstractButton, public TspSkinBinding {
    Q_OBJECT
public:
    explicit TspSkinButton(QWidget* parent = nullptr);
    // A strip of numGlyphs images side by side: the first while enabled, the second disabled.
    // The colour of the bottom-left pixel is transparent.
    void SetGlyph(const QPixmap& glyph, int numGlyphs = 2);
    void SetHint(const QString& hint) { setToolTip(hint); }
    QString Hint() const { return toolTip(); }
    // The glyph as drawn, with its transparent colour taken out.
    QPixmap Glyph() const { return m_glyph; }
    bool Hot() const { return m_hot; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void SkinChanged() override { update(); }

private:
    QPixmap m_glyph;
    int m_numGlyphs = 1;
    bool m_hot = false;
};
