#include "WindowPlace.h"

#include <algorithm>

namespace app {

namespace {

// The start of a span of length size inside [first, first + room): clamped, or centred when
// it does not fit.
int within(int wanted, int size, int first, int room) {
    if (size > room)
        return first + (room - size) / 2;
    return std::clamp(wanted, first, first + room - size);
}

} // namespace

QPoint windowPlace(const QSize& size, const std::optional<QPoint>& remembered, const QPoint& usual,
                   const QList<QRect>& screens) {
    if (remembered) {
        const QRect there(*remembered, size);
        for (const QRect& screen : screens)
            if (screen.contains(there))
                return *remembered;
    }
    if (screens.isEmpty())
        return usual;
    const QRect area = screens.front();
    return {within(usual.x(), size.width(), area.x(), area.width()),
            within(usual.y(), size.height(), area.y(), area.height())};
}

} // namespace app
