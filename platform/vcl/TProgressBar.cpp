/*
 * Adapts QProgressBar to a bar that clamps its position and turns mouse presses and plain keys
 * into signals. Input never moves the bar here: the owner hears the signal and sets the position
 * itself.
 */
#include "TProgressBar.h"

#include "BarAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace vcl {

TProgressBar::TProgressBar(QWidget* parent) : QProgressBar(parent) {
    installBarAccessibility();
    setRange(0, 100);
    // A new QProgressBar starts below its minimum, so 0 has to be set.
    setValue(0);
    setTextVisible(false);
    setFocusPolicy(Qt::NoFocus);
}

void TProgressBar::SetMin(int32_t v) {
    // Saved first, because QProgressBar resets a value that falls outside the new range. With the
    // position at 80, SetMax(50) ends at 50.
    const int32_t pos = Position();
    setMinimum(v);
    SetPosition(pos);
}

void TProgressBar::SetMax(int32_t v) {
    const int32_t pos = Position();
    setMaximum(v);
    SetPosition(pos);
}

void TProgressBar::SetPosition(int32_t v) {
    // QProgressBar ignores values outside its range; the platform's bar clamps them instead.
    setValue(std::clamp(v, minimum(), std::max(minimum(), maximum())));
}

void TProgressBar::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mousePressed(event->button(), event->modifiers(), p.x(), p.y());
    event->accept();
}

void TProgressBar::keyPressEvent(QKeyEvent* event) {
    // Keypad arrows carry KeypadModifier and still count; with Ctrl, Shift or Alt the key goes to
    // the base class.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QProgressBar::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        requestStep(1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        requestStep(-1);
        break;
    default:
        QProgressBar::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace vcl
