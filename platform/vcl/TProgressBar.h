#pragma once
// The volume bar: a progress bar with signed 32-bit Min, Max and Position, which also reports
// mouse presses with their place, as the program's handlers expect of it.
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

signals:
    // Any mouse button; x and y are in the bar's own coordinates.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace vcl
