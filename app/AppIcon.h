#pragma once
// The application icon of the desktop's icon theme, compiled into the program, so the window
// has it also where the theme's copy is not installed (a build tree, another prefix).
#include <QIcon>

namespace app {

// Every drawn size of the icon (16 to 256 pixels); the window system picks the one it needs.
QIcon AppIcon();

} // namespace app
