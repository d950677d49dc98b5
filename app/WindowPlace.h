#pragma once
// Where the main window goes when it opens: where it was last, if it still lies whole on one
// of the screens; else its usual place, moved as far as needed to lie inside the first screen's
// available area (centred on an axis where the window is larger than the area). Device-
// independent pixels, so the same at every scale.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace app {

// screens: the available areas (without panels and docks), the primary screen first.
QPoint windowPlace(const QSize& size, const std::optional<QPoint>& remembered, const QPoint& usual,
                   const QList<QRect>& screens);

} // namespace app
