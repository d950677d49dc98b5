#include "TProgressBar.h"

#include "BarAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionProgressBar>
#include <QStylePainter>
#include <algorithm>

namespace vcl {

TProgressBar::TProgressBar(QWidget* parent) : QProgressBar(parent) {
    installBarAccessibility();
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
    // Muted, the bar paints itself and QProgressBar cannot tell whether it is up to date.
    if (m_muted)
        update();
}

void TProgressBar::SetMuted(bool muted) {
    if (muted == m_muted)
        return;
    m_muted = muted;
    update();
}

void TProgressBar::paintEvent(QPaintEvent* event) {
    // QProgressBar's own painting also keeps what it needs to skip needless repaints.
    if (!m_muted) {
        QProgressBar::paintEvent(event);
        return;
    }
    // As QProgressBar paints itself, in the disabled look. The widget itself stays enabled: a
    // press on it must still arrive, to unmute.
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(QPalette::Disabled);
    painter.drawControl(QStyle::CE_ProgressBar, option);
}

void TProgressBar::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mousePressed(event->button(), event->modifiers(), p.x(), p.y());
    event->accept();
}

void TProgressBar::keyPressEvent(QKeyEvent* event) {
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
