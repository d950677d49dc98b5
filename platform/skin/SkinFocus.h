#pragma once
// The mark a skinned control shows while it has the keyboard focus. A skin draws it from the
// control's element: "focuspicture" (drawn over the control, nine-slice), else a dotted frame
// in "focuscolor" (default: the element's "color", else the palette's highlight), "focusinset"
// pixels inside the control's edge (default 2). Without an element the desktop's own focus
// frame is drawn.
#include <QRect>

class QPainter;
class QWidget;

namespace skin {

class SkinElement;

void paintFocusMark(QPainter& painter, const QRect& area, const SkinElement* element,
                    const QWidget* widget);

} // namespace skin
