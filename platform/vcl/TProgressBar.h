#pragma once
// The volume bar: a progress bar with signed 32-bit Min, Max and Position, which also reports
// mouse presses with their place, as the program's handlers expect of it. With the keyboard
// focus (which the window gives it) the arrow keys and Page Up/Down ask for a step up or down;
// to a screen reader it is a slider.
#include <QProgressBar>
#include <cstdint>

namespace vcl {

class TProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit TProgressBar(QWidget* parent = nullptr);

    int32_t Min() const { return minimum(); }
    int32_t Max() const { return maximum(); }
    int32_t Position() const { return value(); }
    // Positions outside the range are held at its nearer end, as the platform's bar does.
    void SetMin(int32_t v);
    void SetMax(int32_t v);
    void SetPosition(int32_t v);
    int32_t Width() const { return width(); }
    // Asks the bar's owner for one step: up for a direction above 0, else down.
    void requestStep(int direction) { emit stepRequested(direction > 0 ? 1 : -1); }

signals:
    // Any mouse button; x and y are in the bar's own coordinates.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // 1 for up (Right, Up, Page Up), -1 for down (Left, Down, Page Down).
    void stepRequested(int direction);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace vcl
