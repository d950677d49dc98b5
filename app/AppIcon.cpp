/*
 * Gathers eight square PNGs from the Qt resources into one QIcon, each registered under its pixel
 * size.
 */
#include "AppIcon.h"

#include <QString>

namespace app {

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/lumvera-mp3.png").arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace app
