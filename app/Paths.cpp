#include "Paths.h"

#include <QCoreApplication>
#include <QDir>

namespace app {

QString SkinDir() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/lumvera-mp3/skins"));
}

QString HomePageUrl() {
    return QStringLiteral("https://") + QLatin1String(kHomePageAddress);
}

} // namespace app
