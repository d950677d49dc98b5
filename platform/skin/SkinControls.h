#pragma once
// The skinned components of the main window. Each is bound to a skin data object and an
// element name; while its skin has no such element it draws its plain default look.
#include <QAbstractButton>
#include <QMainWindow>
#include <QMenuBar>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>


// One skin, loaded from a skin.ini and the pictures it names in the same folder.
class TspSkinData : public QObject {
    Q_OBJECT
public:
    explicit TspSkinData(QObject* parent = nullptr);
    ~TspSkinData() override;

    // Replaces the skin. A missing or unreadable file is no error and gives a skin without
    // elements. A picture it names that can't be read throws std::runtime_error and leaves
    // this object empty. Every bound control has taken the new skin when this returns.
    void LoadFromFile(const QString& path);
    bool Empty() const;

signals:
    void SkinChanged();
};

// What every skinned control shares: its skin data object and element name.
class TspSkinBinding {
public:
    void SetSkinData(TspSkinData* data);
    TspSkinData* SkinData() const { return m_skinData; }
    void SetSkinDataName(const QString& name) { m_skinDataName = name; }
    QString SkinDataName() const { return m_skinDataName; }
    bool DrawDefault = true;
    bool Transparent = false;
    int TransparentValue = 50;

protected:
    virtual ~TspSkinBinding() = default;
    virtual void SkinChanged() = 0;

private:
    QPointer<TspSkinData> m_skinData;
    QString m_skinDataName;
    QMetaObject::Connection m_connection;
};

class TspSkinPanel : public QWidget, public TspSkinBinding {
    Q_OBJECT
public:
    explicit TspSkinPanel(QWidget* parent = nullptr);
    void SetCaption(const QString& caption) { m_caption = caption; }
    QString Caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void SkinChanged() override { update(); }

private:
    QString m_caption;
};

class TspSkinButton : public QAbstractButton, public TspSkinBinding {
    Q_OBJECT
public:
    explicit TspSkinButton(QWidget* parent = nullptr);
    // A strip of numGlyphs images side by side: the first while enabled, the second disabled.
    // The colour of the bottom-left pixel is transparent.
    void SetGlyph(const QPixmap& glyph, int numGlyphs = 2);
    void SetHint(const QString& hint) { setToolTip(hint); }
    QString Hint() const { return toolTip(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void SkinChanged() override { update(); }

private:
    QPixmap m_glyph;
    int m_numGlyphs = 1;
};

class TspSkinLabel : public QWidget, public TspSkinBinding {
    Q_OBJECT
public:
    explicit TspSkinLabel(QWidget* parent = nullptr);
    void SetCaption(const QString& caption);
    QString Caption() const { return m_caption; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void SkinChanged() override { update(); }

private:
    QString m_caption;
};

// Draws the frame, caption bar with its buttons and the menu bar of a borderless main window
// from its skin. Without a window picture the window keeps the desktop's frame and the native
// menu bar.
class TspSkinForm : public QObject, public TspSkinBinding {
    Q_OBJECT
public:
    TspSkinForm(QMainWindow* form, QWidget* client);
    void SetDefaultCaptionText(const QString& text);
    void SetMainMenu(QMenuBar* menu) { m_mainMenu = menu; }
    void SetToolPanel(TspSkinPanel* panel) { m_toolPanel = panel; }
    bool Sizeable = false;
    bool DraggAble = false;
    bool Magnetic = false;
    int MagneticSize = 10;
    bool AlphaBlendSupport = true;
    bool AlphaBlend = true;
    int AlphaBlendValue = 0;
    bool MenusTransparent = false;
    int MenusTransparentValue = 20;

protected:
    void SkinChanged() override;

private:
    QMainWindow* m_form;
    QWidget* m_client;
    QPointer<QMenuBar> m_mainMenu;
    QPointer<TspSkinPanel> m_toolPanel;
};

// Shows every hint of the application in the skin's hint window look.
class TspSkinHint : public QObject, public TspSkinBinding {
    Q_OBJECT
public:
    explicit TspSkinHint(QObject* parent = nullptr);
    void SetActive(bool active);
    bool Active() const { return m_active; }
    bool AlphaBlendSupport = true;

protected:
    void SkinChanged() override {}

private:
    bool m_active = false;
};
