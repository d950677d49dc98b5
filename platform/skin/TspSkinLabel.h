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

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void SkinChanged() override { update(); }

private:
    QString m_caption;
};
