#pragma once
// The pieces a skinned form puts into its window: the background drawn from the window
// picture, the caption bar with its buttons and the skinned menu bar with its menu look.
#include "SkinHoverButton.h"
#include "TspSkinData.h"

#include <QList>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

class QMenu;
class QMenuBar;
class TspSkinForm;

namespace skin {

// A part of the window that a press with the left button moves it by: the window system's own
// move where it offers one, else the window follows the pointer until the button is released.
class WindowMovePart : public QWidget {
    Q_OBJECT
public:
    WindowMovePart(TspSkinForm* form, QWidget* parent);

protected:
    TspSkinForm* Form() const { return m_form; }
    // Whether a press here moves the window at the moment.
    virtual bool MovesWindow() const { return true; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TspSkinForm* m_form;
    bool m_dragging = false;
    QPoint m_offset;
};

// The window's picture behind everything; it moves the window only while the form is
// DraggAble.
class WindowBackground : public WindowMovePart {
    Q_OBJECT
public:
    WindowBackground(TspSkinForm* form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool MovesWindow() const override;
};

class CaptionBar : public WindowMovePart {
    Q_OBJECT
public:
    using WindowMovePart::WindowMovePart;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CaptionButton : public HoverButton {
    Q_OBJECT
public:
    CaptionButton(TspSkinForm* form, const QString& elementName, QWidget* parent);
    QString ElementName() const { return m_elementName; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TspSkinForm* m_form;
    QString m_elementName;
};

// The menu bar of the skinned window: the top-level items of the window's own QMenuBar, whose
// menus and actions it opens as they are, so every handler stays connected.
class SkinMenuBar : public QWidget {
    Q_OBJECT
public:
    SkinMenuBar(TspSkinForm* form, QWidget* parent);
    void SetMenu(QMenuBar* menu);

    int ItemCount() const { return int(m_items.size()); }
    QString ItemText(int index) const;
    QRect ItemRect(int index) const { return m_items.value(index).rect; }
    QMenu* ItemMenu(int index) const;
    int OpenIndex() const { return m_open; }
    void OpenMenu(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Item {
        QPointer<QAction> action;
        QRect rect;
    };
    int IndexAt(const QPoint& pos) const;
    void Layout();

    TspSkinForm* m_form;
    QList<Item> m_items;
    QList<QObject*> m_shortcuts;
    QList<QMetaObject::Connection> m_connections;
    int m_hot = -1;
    int m_open = -1;
};

// Draws pull-down menus from the skin's "menu" and "menuitem" elements.
class SkinMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit SkinMenuStyle(TspSkinForm* form);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    const SkinElement* Menu() const;
    const SkinElement* MenuItem() const;
    TspSkinForm* m_form;
};

} // namespace skin
