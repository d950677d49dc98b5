/*
 * Paints a panel from its skin element's picture, with transparency applied, or in the palette's
 * window colour when there is no picture and DrawDefault is set.
 */
#include "TspSkinPanel.h"

#include <QPainter>

TspSkinPanel::TspSkinPanel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TspSkinPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const skin::SkinElement* element = Element();
    const skin::SkinPicture* picture = element ? element->Picture() : nullptr;
    if (picture) {
        ApplyTransparency(p);
        picture->Draw(p, rect());
    } else if (DrawDefault) {
        p.fillRect(rect(), palette().window());
    }
}
