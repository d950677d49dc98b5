#pragma once
// The shapes of the application icon, for the PNG painter and the SVG writer alike.
#include <QPainter>
#include <QString>

namespace icon {

// The sizes a hicolor theme looks for first, in pixels.
inline constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Paints the icon into a size x size pixel area whose top-left corner is the painter's origin.
void Paint(QPainter& p, int size);

// The scalable icon: an SVG document on a 256 x 256 canvas.
QString Svg();

} // namespace icon
