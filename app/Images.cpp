#include "Images.h"

#include "images/close.xpm"
#include "images/lumvera_mp3.xpm"
#include "images/menu_exit.xpm"
#include "images/menu_open.xpm"
#include "images/pause.xpm"
#include "images/play.xpm"
#include "images/volume_down.xpm"
#include "images/volume_up.xpm"

#include <QBitmap>

namespace app {
namespace {
// The bottom-left pixel's colour is transparent in every glyph.
QPixmap glyph(const char* const xpm[]) {
    QPixmap pixmap(xpm);
    const QImage image = pixmap.toImage();
    pixmap.setMask(QBitmap::fromImage(
        image.createMaskFromColor(image.pixel(0, image.height() - 1), Qt::MaskInColor)));
    return pixmap;
}
} // namespace

QPixmap PlayGlyph() {
    return glyph(play_xpm);
}
QPixmap PauseGlyph() {
    return glyph(pause_xpm);
}
QPixmap VolumeUpGlyph() {
    return glyph(volume_up_xpm);
}
QPixmap VolumeDownGlyph() {
    return glyph(volume_down_xpm);
}
QPixmap CloseGlyph() {
    return glyph(close_xpm);
}
QPixmap OpenFolderImage() {
    return QPixmap(menu_open_xpm);
}
QPixmap DoorImage() {
    return QPixmap(menu_exit_xpm);
}
QPixmap ApplicationIcon() {
    return QPixmap(lumvera_mp3_xpm);
}

} // namespace app
