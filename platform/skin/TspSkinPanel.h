#pragma once
#include "TspSkinBinding.h"

#include <QWidget>

// A panel drawn from its element's picture; the caption is kept but never drawn.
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
