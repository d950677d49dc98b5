#pragma once
// The program's own pictures, kept as XPM text in images/ so they can be reviewed.
#include <QIcon>
#include <QPixmap>

namespace app {

// Tool-bar glyphs: 32 x 16, the normal image and its greyed outline side by side; olive (the
// bottom-left pixel's colour) is transparent.
QPixmap PlayGlyph();
QPixmap PauseGlyph();
QPixmap VolumeUpGlyph();
QPixmap VolumeDownGlyph();
QPixmap CloseGlyph();

// Menu images, 16 x 16: 0 the open folder, 1 the door.
QPixmap OpenFolderImage();
QPixmap DoorImage();

// 32 x 32, two beamed notes on a transparent ground.
QPixmap ApplicationIcon();

} // namespace app
