#include "TProgressBar.h"

#include <QMouseEvent>
#include <algorithm>

namespace vcl {

TProgressBar::TProgressBar(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
    setFocusPolicy(Qt::NoFocus);
}

void TProgressBar::SetMin(int32_t v) {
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

} // namespace vcl
