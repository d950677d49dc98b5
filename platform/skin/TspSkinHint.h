#pragma once
#include "TspSkinBinding.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace skin {

// The window a hint shows in: drawn from the "hint" element (picture, font, color, padding),
// or in the desktop's plain tooltip look without one.
class HintWindow : public QWidget {
    Q_OBJECT
public:
    HintWindow();
    void SetHint(const QString& text, const SkinElement* element);
    QString Text() const { return m_text; }
    bool Skinned() const { return m_skinned; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    bool m_skinned = false;
    QFont m_font;
    QColor m_color;
    int m_padding = 4;
    skin::SkinPicture m_picture;
};

} // namespace skin

// Shows every hint of the application in the skin's hint window look. While active it takes
// over the hints of all widgets that have one: the first shows after HintPause, the next
// after HintShortPause when the pointer moves on from a control whose hint is showing.
class TspSkinHint : public QObject, public TspSkinBinding {
    Q_OBJECT
public:
    explicit TspSkinHint(QObject* parent = nullptr);
    ~TspSkinHint() override;
    void SetActive(bool active);
    bool Active() const { return m_active; }
    int HintPause = 500;
    int HintShortPause = 100;
    int HintHidePause = 2500;

    // The hint window (hidden while no hint shows) and the pause now running before the next
    // hint shows, -1 while none runs.
    skin::HintWindow* Window() const { return m_window.get(); }
    int PendingPause() const { return m_showTimer.isActive() ? m_showTimer.interval() : -1; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void SkinChanged() override;

private:
    void Arm(QWidget* target);
    void ShowHint();
    void HideHint();

    bool m_active = false;
    std::unique_ptr<skin::HintWindow> m_window;
    QPointer<QWidget> m_target;
    QTimer m_showTimer;
    QTimer m_hideTimer;
    // When the last hint was taken down by the pointer leaving its control.
    QElapsedTimer m_sinceShown;
};
