#include "FocusReturn.h"

#include "Application.h"

#include <QApplication>

namespace vcl {

FocusReturn::FocusReturn(QWidget* owner) {
    QWidget* window = owner ? owner->window() : MainWindow();
    if (!window)
        return;
    m_window = window;
    // The window's own focus child: also known while the window is inactive, as it is when a
    // box follows a dialog before the window got the focus back.
    m_control = window->focusWidget();
}

FocusReturn::~FocusReturn() {
    if (!m_window || !m_window->isVisible() || m_window->isMinimized())
        return;
    // Another modal box is still up (one box opened from another): it keeps the focus.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != m_window)
        return;
    m_window->activateWindow();
    if (m_control && m_control->isVisible() && m_control->window() == m_window)
        m_control->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace vcl
