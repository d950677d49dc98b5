/*
 * Lays a sibling widget over a control to show that control's focus mark. The event filter on the
 * target calls follow at each change of place, stacking, visibility or focus; follow moves, shows
 * or hides the frame, and paintEvent fills it with the mark.
 */
#include "TspSkinFocusFrame.h"

#include "SkinFocus.h"

#include <QEvent>
#include <QPainter>

namespace {
// How far the frame reaches out of the control on each side.
constexpr int kOutset = 2;
} // namespace

TspSkinFocusFrame::TspSkinFocusFrame(QWidget* target)
    : QWidget(target->parentWidget()), m_target(target) {
    SetSkinDataName(QStringLiteral("focusframe"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    target->installEventFilter(this);
    follow();
}

void TspSkinFocusFrame::follow() {
    if (!m_target)
        return;
    // Both were given the same parent, so the target's geometry fits the frame: a target at 10, 10
    // of 100 x 20 puts the frame at 8, 8 with 104 x 24.
    setGeometry(m_target->geometry().adjusted(-kOutset, -kOutset, kOutset, kOutset));
    setVisible(m_target->isVisible() && m_target->hasFocus());
    if (isVisible())
        raise();
}

bool TspSkinFocusFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::ZOrderChange:
            follow();
            break;
        default:
            break;
        }
    }
    // False passes the event on to the target, which is only watched.
    return false;
}

void TspSkinFocusFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    skin::paintFocusMark(p, rect(), Element(), m_target ? m_target.data() : this);
}
