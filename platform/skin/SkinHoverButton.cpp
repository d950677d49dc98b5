/*
 * Tracks the pointer over a button and repaints on each change, so that a subclass painting Face()
 * shows the matching picture.
 */
#include "SkinHoverButton.h"

namespace skin {

HoverButton::HoverButton(QWidget* parent) : QAbstractButton(parent) {
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

const SkinPicture* HoverButton::Face(const SkinElement* element) const {
    return element ? element->StatePicture(isEnabled(), isDown(), m_hot) : nullptr;
}

void HoverButton::enterEvent(QEnterEvent* event) {
    m_hot = true;
    update();
    QAbstractButton::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent* event) {
    m_hot = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace skin
