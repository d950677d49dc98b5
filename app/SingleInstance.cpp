/*
 * Lets a running player take requests from later starts and from the desktop over D-Bus. listen()
 * exports an ApplicationObject and then claims the player's service name. Each incoming call is
 * checked for expiry and, where it has arguments, for validity, then queued to the SingleInstance,
 * which turns it into signals. handOver() is the sending side, for a start that passes its files
 * or action on.
 */
#include "SingleInstance.h"

#include "CommandLine.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusReply>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

namespace app {

namespace {

// The object a later start calls, and the desktop too: org.freedesktop.Application.
class ApplicationObject : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationObject(SingleInstance* owner) : QObject(owner), m_owner(owner) {}

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData) {
        if (expired(platformData))
            return;
        later([owner = m_owner] { owner->open({}); });
    }

    // All or nothing: one unusable URI refuses the whole request, since the files are queued only
    // after the loop. An empty list just raises the window.
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData) {
        if (expired(platformData))
            return;
        std::vector<std::string> files;
        for (const QString& uri : uris) {
            if (!uri.startsWith(QLatin1String("file:"))) {
                refuse(QDBusError::InvalidArgs,
                       QStringLiteral("Lumvera MP3 opens only file:// URIs, not %1").arg(uri));
                return;
            }
            const QString host = QUrl(uri, QUrl::TolerantMode).host();
            const std::string path = absolutePath(uri.toUtf8().toStdString(), "/");
            // Only a local file's absolute path is one of ours: another host's file is not the
            // file of the same name here.
            if ((!host.isEmpty() && host != QLatin1String("localhost")) || path.empty() ||
                path[0] != '/' || path.find('\0') != std::string::npos) {
                refuse(QDBusError::InvalidArgs,
                       QStringLiteral("%1 is not a local file's URI").arg(uri));
                return;
            }
            files.push_back(path);
        }
        later([owner = m_owner, files] { owner->open(files); });
    }

    Q_SCRIPTABLE void ActivateAction(const QString& name, const QVariantList& /*parameter*/,
                                     const QVariantMap& platformData) {
        if (expired(platformData))
            return;
        if (!isPlayerAction(name)) {
            refuse(QDBusError::InvalidArgs, QStringLiteral("No action %1").arg(name));
            return;
        }
        later([owner = m_owner, name] { owner->activateAction(name); });
    }

private:
    // The caller gets its answer first; opening may show a modal error box.
    template <typename F> void later(F&& what) {
        QMetaObject::invokeMethod(m_owner, std::forward<F>(what), Qt::QueuedConnection);
    }

    // A request without a deadline never expires. With a deadline of 5000 it still runs at 5000
    // and is refused at 5001; the error reply is already sent when this returns true.
    bool expired(const QVariantMap& platformData) {
        const QVariant deadline = platformData.value(QLatin1String(kDeadlineKey));
        if (!deadline.isValid() || monotonicMs() <= deadline.toLongLong())
            return false;
        if (calledFromDBus())
            sendErrorReply(QStringLiteral("org.lumvera.LumveraMP3.Error.Expired"),
                           QStringLiteral("the request came after its sender stopped waiting"));
        return true;
    }

    // Only sends the error; the calling slot must still return by itself.
    void refuse(QDBusError::ErrorType type, const QString& why) {
        if (calledFromDBus())
            sendErrorReply(type, why);
    }

    SingleInstance* m_owner;
};

} // namespace

SingleInstance::SingleInstance(QObject* parent)
    : SingleInstance(QDBusConnection::sessionBus(), parent) {}

SingleInstance::SingleInstance(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus) {}

bool SingleInstance::handOver(const std::vector<std::string>& paths, const QString& action) {
    // The app:: is needed: the member's own name hides the free function.
    return app::handOver(m_bus, paths, action);
}

bool SingleInstance::listen() {
    if (!m_bus.isConnected() || !m_bus.interface())
        return false;
    auto* object = new ApplicationObject(this);
    // The object goes up before the name is claimed, so whoever finds the name can already call
    // it.
    if (!m_bus.registerObject(QLatin1String(kPlayerPath), object,
                              QDBusConnection::ExportScriptableSlots))
        return false;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        m_bus.interface()->registerService(QLatin1String(kPlayerService),
                                           QDBusConnectionInterface::DontQueueService,
                                           QDBusConnectionInterface::DontAllowReplacement);
    // Without queueing, a name held by another process comes back as not registered; the export is
    // then undone, leaving the connection free of a half-made player.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        m_bus.unregisterObject(QLatin1String(kPlayerPath));
        delete object;
        return false;
    }
    return true;
}

void SingleInstance::open(const std::vector<std::string>& paths) {
    // The track first: its pipeline is built while the window comes to the front.
    if (!paths.empty())
        emit filesReceived(paths);
    emit raiseRequested();
}

// Does not raise the window, unlike open().
void SingleInstance::activateAction(const QString& name) {
    emit actionRequested(name);
}

} // namespace app

#include "SingleInstance.moc"
