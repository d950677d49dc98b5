#include "TspSkinLabel.h"

#include <QMouseEvent>
#include <QPainter>

TspSkinLabel::TspSkinLabel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TspSkinLabel::SetCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void TspSkinLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const skin::SkinElement* element = Element();
    QRect textRect = rect();
    if (element) {
        if (const skin::SkinPicture* background = element->Picture()) {
            p.save();
            ApplyTransparency(p);
            background->Draw(p, rect());
            p.restore();
        }
        p.setFont(element->Font(QStringLiteral("font"), font()));
        p.setPen(element->Color(QStringLiteral("color"), palette().windowText().color()));
        textRect.adjust(element->Int(QStringLiteral("indent"), 0), 0, 0, 0);
    } else if (DrawDefault) {
        p.setPen(palette().windowText().color());
    } else {
        return;
    }
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_caption);
}

void TspSkinLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}
