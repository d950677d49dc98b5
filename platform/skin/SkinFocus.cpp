/*
 * Marks keyboard focus with the caller's painter, taking the desktop style's frame without an
 * element, else the element's picture, else a dotted frame, and hands the painter back in the
 * state it came in.
 */
#include "SkinFocus.h"

#include "SkinElement.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>
#include <algorithm>

namespace skin {

void paintFocusMark(QPainter& painter, const QRect& area, const SkinElement* element,
                    const QWidget* widget) {
    painter.save();
    if (!element) {
        QStyleOptionFocusRect option;
        option.initFrom(widget);
        // Drawn only while the control has the focus, so always as a keyboard user sees it.
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        option.rect = area.adjusted(2, 2, -2, -2);
        option.backgroundColor = widget->palette().color(QPalette::Button);
        widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
    } else if (const SkinPicture* picture = element->Picture(QStringLiteral("focuspicture"))) {
        picture->Draw(painter, area);
    } else {
        const QColor fallback =
            element->Color(QStringLiteral("color"), widget->palette().color(QPalette::Highlight));
        // The upper limit follows the shorter side: in an area of 40 by 20 a skin value of 50
        // becomes 10.
        const int inset = element->Int(QStringLiteral("focusinset"), 2, 0,
                                       std::min(area.width(), area.height()) / 2);
        QPen pen(element->Color(QStringLiteral("focuscolor"), fallback), 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // The extra half puts the line on pixel centres: with inset 2 in a width of 100 it runs
        // from 2.5 to 97.5, pixel columns 2 to 97.
        painter.drawRect(
            QRectF(area).adjusted(inset + 0.5, inset + 0.5, -inset - 0.5, -inset - 0.5));
    }
    painter.restore();
}

} // namespace skin
