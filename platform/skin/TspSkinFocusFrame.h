#pragma once
#include "TspSkinBinding.h"

#include <QPointer>
#include <QWidget>

// The skin's focus mark around a control that does not draw one of its own (the volume bar):
// a frame that lies over the control, follows its place and size, lets every event through
// and shows while the control has the keyboard focus. Drawn from its element
// ("focusframe" unless set otherwise) as in SkinFocus.h, with the desktop's focus frame where
// the skin has none.
class TspSkinFocusFrame : public QWidget, public TspSkinBinding {
    Q_OBJECT
public:
    explicit TspSkinFocusFrame(QWidget* target);
    QWidget* target() const { return m_target; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void SkinChanged() override { update(); }

private:
    void follow();
    QPointer<QWidget> m_target;
};
