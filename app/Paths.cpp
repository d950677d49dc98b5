/*
 * Joins the installation's data folder with the skins' folder and the bare home-page address with
 * its scheme.
 */
#include "Paths.h"

#include "InstallPaths.h"

namespace app {

QString SkinDir() {
    return dataFolder() + QStringLiteral("/skins");
}

QString HomePageUrl() {
    return QStringLiteral("https://") + QLatin1String(kHomePageAddress);
}

} // namespace app
