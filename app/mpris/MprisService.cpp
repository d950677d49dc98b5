/*
 * Builds one host object that carries both adaptors and, when publish is called, exports it and
 * then claims the name, undoing the export if the claim fails.
 */
#include "MprisService.h"

#include "MprisHost.h"
#include "MprisPlayer.h"
#include "MprisRoot.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace mpris {

namespace {
const QString kObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
}

// Initialisation follows declaration order, so m_host must stay declared before both adaptors.
MprisService::MprisService(playback::TrackController& tracks, volume::MasterVolume& volume,
                           QObject* parent)
    : QObject(parent), m_host(new MprisHost(this)), m_root(new MprisRoot(m_host)),
      m_player(new MprisPlayer(m_host, tracks, volume)) {}

MprisService::~MprisService() {
    if (!m_published)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(QLatin1String(kService));
    bus.unregisterObject(kObjectPath);
}

bool MprisService::publish() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    // Exported before the name is claimed, so a client that sees the name finds the object.
    if (!bus.registerObject(kObjectPath, m_host, QDBusConnection::ExportAdaptors))
        return false;
    const auto reply = bus.interface()->registerService(
        QLatin1String(kService), QDBusConnectionInterface::DontQueueService,
        QDBusConnectionInterface::DontAllowReplacement);
    // A valid reply can still report a taken name, so its value is checked too.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        bus.unregisterObject(kObjectPath);
        return false;
    }
    m_published = true;
    return true;
}

} // namespace mpris
