#pragma once
// The program's own pictures. At their own size they are the XPM pictures in images/ (kept as
// text so they can be reviewed); at every other size or density they are drawn from vector
// shapes of the same pictures, so they stay sharp on dense screens.
#include <QIcon>

namespace app {

// Tool-bar glyphs: 32 x 16, the normal image and its greyed outline side by side; olive (the
// bottom-left pixel's colour) is transparent.
QIcon PlayGlyph();
QIcon PauseGlyph();
QIcon VolumeUpGlyph();
QIcon VolumeDownGlyph();
QIcon CloseGlyph();

// Menu images, 16 x 16: 0 the open folder, 1 the door.
QIcon OpenFolderImage();
QIcon DoorImage();

// 32 x 32, two beamed notes on a transparent ground.
QIcon ApplicationIcon();

} // namespace app
