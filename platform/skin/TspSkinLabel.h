#pragma once
#include "TspSkinBinding.h"

#include <QWidget>

// A one-line, left-aligned text of fixed size. Its element gives the font, the colour, an
// optional background picture and the indent of the text.
class TspSkinLabel : public QWidget, public TspSkinBinding {
    Q_OBJECT
public:
    explicit TspSkinLabel(QWidget* parent = nullptr);
    void SetCaption(const QString& caption);
    QString Caption() const { return m_caption; }

    // A text too long for the label ends in "...", and the whole text becomes the label's
    // tooltip (which the label then owns). Off by default: the text is clipped.
    void setElide(bool elide);
    bool elides() const { return m_elide; }
    // Draws the caption without its leading blanks, so a text that gains or loses them keeps
    // its place (a time shown as "  00:00" before it counts, then as "03:25"). The caption
    // itself keeps them. Off by default.
    void setSkipsLeadingBlanks(bool skip);
    bool skipsLeadingBlanks() const { return m_skipLeadingBlanks; }
    // The text as drawn: the caption (without its leading blanks where they are skipped), or
    // its elided form.
    QString shownText() const;

    // A link is announced as one, and emits Click for Return or Space while it has the
    // keyboard focus, as for a click.
    void setLink(bool link);
    bool isLink() const { return m_link; }

    // What a screen reader calls the label: its accessibleName where one is set, else
    // "<label>: <caption>" where an accessible label is set (e.g. "Title" for a track's title),
    // else the caption; blanks around the caption are left out. A change of it is told; the
    // caption itself is the label's accessible text, which a reader can ask for.
    void setAccessibleLabel(const QString& label);
    QString accessibleLabel() const { return m_accessibleLabel; }
    QString accessibleText() const;

    // Emits Click, as a click on the label does.
    void activate() { emit Click(); }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void SkinChanged() override;

private:
    struct TextLayout {
        QRect rect;
        QFont font;
    };
    struct Shown {
        QString text;
        bool cut; // elided
    };
    TextLayout layoutText() const;
    Shown shown() const;
    void textChanged();

    QString m_caption;
    QString m_accessibleLabel;
    QString m_toldName; // the accessible name last told to a screen reader
    bool m_elide = false;
    bool m_skipLeadingBlanks = false;
    bool m_link = false;
};
