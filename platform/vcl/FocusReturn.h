#pragma once
// Gives the keyboard focus back to the control that had it once a modal dialog or box is gone.
// Without a window manager to do it (and with some that hand the focus to no window after an
// accepted file dialog), the window stays inactive: keys still reach it, but no control is
// drawn focused and a screen reader hears no focus arrive, so a blind Space presses whatever it
// is. Made before the dialog opens, on the stack around its exec().
#include <QPointer>
#include <QWidget>

namespace vcl {

class FocusReturn {
public:
    // owner: the dialog's parent, or null for the program's main window.
    explicit FocusReturn(QWidget* owner);
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_control;
};

} // namespace vcl
