/*
 * Takes over the application's tooltips and shows them in one window of its own, styled from the
 * skin or, without a picture, from Qt's tooltip look. While active, an application-wide event
 * filter sees the pointer enter a widget with a tooltip and starts the show timer; when that
 * fires, the text is read from the widget, the window is placed by the cursor and the hide timer
 * starts. Leaving the widget, a click, the wheel or a key stops the pending hint and takes down
 * the visible one.
 */
#include "TspSkinHint.h"

#include "SkinAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

namespace skin {

HintWindow::HintWindow() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    installAccessibility();
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void HintWindow::SetHint(const QString& text, const SkinElement* element) {
    m_text = text;
    const SkinPicture* picture = element ? element->Picture() : nullptr;
    m_skinned = picture != nullptr;
    if (m_skinned) {
        m_picture = *picture;
        m_font = element->Font(QStringLiteral("font"), QToolTip::font());
        m_color =
            element->Color(QStringLiteral("color"), QToolTip::palette().toolTipText().color());
        m_padding = element->Int(QStringLiteral("padding"), 4, 0, 64);
    } else {
        m_picture = {};
        m_font = QToolTip::font();
        m_color = QToolTip::palette().toolTipText().color();
        m_padding = 4;
    }
    const QFontMetrics metrics(m_font);
    const QSize textSize = metrics.size(Qt::TextSingleLine, m_text);
    // A text 80 wide and 16 high with padding 4 gives a window of 90 by 24.
    resize(textSize.width() + 2 * m_padding + 2, textSize.height() + 2 * m_padding);
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void HintWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_skinned) {
        m_picture.Draw(p, rect());
    } else {
        const QPalette palette = QToolTip::palette();
        p.fillRect(rect(), palette.toolTipBase());
        p.setPen(palette.toolTipText().color());
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    p.setFont(m_font);
    p.setPen(m_color);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_text);
}

} // namespace skin

TspSkinHint::TspSkinHint(QObject* parent)
    : QObject(parent), m_window(std::make_unique<skin::HintWindow>()) {
    SetSkinDataName(QStringLiteral("hint"));
    m_showTimer.setSingleShot(true);
    m_hideTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, &TspSkinHint::ShowHint);
    connect(&m_hideTimer, &QTimer::timeout, this, &TspSkinHint::HideHint);
}

TspSkinHint::~TspSkinHint() {
    if (m_active && qApp)
        qApp->removeEventFilter(this);
}

void TspSkinHint::SetActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    if (active) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
        m_showTimer.stop();
        HideHint();
        m_target = nullptr;
    }
}

// The window paints from the values stored by its last SetHint, so a visible hint is set again
// with its own text; a hidden one gets the new element at the next ShowHint.
void TspSkinHint::SkinChanged() {
    if (m_window->isVisible())
        m_window->SetHint(m_window->Text(), Element());
}

void TspSkinHint::Arm(QWidget* target) {
    // Moving on from a control whose hint was showing brings the next hint sooner.
    const bool shortPause =
        m_window->isVisible() || (m_sinceShown.isValid() && m_sinceShown.elapsed() < HintPause);
    // Must follow the pause test, as hiding a visible window restarts m_sinceShown. After a Leave
    // 200 ms ago, 200 < 500 gives the pause of 100 ms.
    HideHint();
    m_target = target;
    m_showTimer.start(shortPause ? HintShortPause : HintPause);
}

void TspSkinHint::ShowHint() {
    // During the pause the target may have been destroyed, which leaves the QPointer null, or been
    // hidden, or lost its tooltip.
    if (!m_target || !m_target->isVisible() || m_target->toolTip().isEmpty())
        return;
    m_window->SetHint(m_target->toolTip(), Element());
    QPoint pos = QCursor::pos() + QPoint(2, 20);
    if (const QScreen* screen = m_target->screen()) {
        const QRect area = screen->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires, when the hint is wider than the screen.
        pos.setX(std::clamp(pos.x(), area.left(),
                            std::max(area.left(), area.right() - m_window->width())));
        // With the area ending at 1079, the cursor at 1060 and a hint 24 high, 1080 + 24 passes
        // the edge, so the hint goes above the cursor, to 1060 - 24 - 4 = 1032.
        if (pos.y() + m_window->height() > area.bottom())
            pos.setY(QCursor::pos().y() - m_window->height() - 4);
    }
    m_window->move(pos);
    m_window->show();
    m_window->raise();
    m_hideTimer.start(HintHidePause);
}

void TspSkinHint::HideHint() {
    m_hideTimer.stop();
    if (m_window->isVisible()) {
        m_window->hide();
        m_sinceShown.start();
    }
}

bool TspSkinHint::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget == m_window.get())
        return false;
    switch (event->type()) {
    // Returning true keeps Qt from showing its own tooltip beside this one.
    case QEvent::ToolTip:
        // Widgets with a hint of their own are ours; item views' own tooltips stay Qt's.
        return !widget->toolTip().isEmpty();
    case QEvent::Enter:
        if (!widget->toolTip().isEmpty())
            Arm(widget);
        break;
    case QEvent::Leave:
        if (widget == m_target) {
            m_showTimer.stop();
            HideHint();
            m_target = nullptr;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        m_showTimer.stop();
        HideHint();
        break;
    default:
        break;
    }
    return false;
}
