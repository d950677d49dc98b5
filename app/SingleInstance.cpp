#include "SingleInstance.h"

#include "CommandLine.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDebug>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <ctime>

namespace app {

namespace {

// How long a second start waits for the running player to answer.
constexpr int kCallTimeoutMs = 5000;
// The deadline a second start gives is this much before it stops waiting, so that the answer
// of a player that takes the request just in time still reaches it.
constexpr int kAnswerMarginMs = 1000;
// The key of the deadline in a call's platform data; a call without one (from the desktop) has
// no sender that could give up and start a player of its own.
const QString kDeadlineKey = QStringLiteral("lumvera-deadline");

// A file:// URI of the path's bytes: every byte that is not plain is percent-encoded, so a
// name that is not valid text arrives as it is on the disk.
QString fileUri(const std::string& path) {
    return QString::fromLatin1("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"));
}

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
        if (!SingleInstance::isAction(name)) {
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

    bool expired(const QVariantMap& platformData) {
        const QVariant deadline = platformData.value(kDeadlineKey);
        if (!deadline.isValid() || SingleInstance::monotonicMs() <= deadline.toLongLong())
            return false;
        if (calledFromDBus())
            sendErrorReply(QStringLiteral("org.lumvera.LumveraMP3.Error.Expired"),
                           QStringLiteral("the request came after its sender stopped waiting"));
        return true;
    }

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

bool SingleInstance::handOverFirst(const std::vector<std::string>& paths, const QString& action) {
    const QString name = QStringLiteral("lumvera-hand-over");
    bool taken = false;
    {
        SingleInstance early(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name));
        taken = early.handOver(paths, action);
    }
    QDBusConnection::disconnectFromBus(name);
    return taken;
}

bool SingleInstance::isAction(const QString& name) {
    return name == QLatin1String("play") || name == QLatin1String("pause");
}

bool SingleInstance::handOver(const std::vector<std::string>& paths, const QString& action) {
    if (!m_bus.isConnected())
        return false;
    const QVariantMap platformData{
        {kDeadlineKey, qlonglong(monotonicMs() + kCallTimeoutMs - kAnswerMarginMs)}};
    QDBusMessage call;
    const auto method = [](const char* name) {
        return QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                              QLatin1String(kInterface), QLatin1String(name));
    };
    if (!paths.empty()) {
        QStringList uris;
        for (const std::string& p : paths)
            uris << fileUri(p);
        call = method("Open");
        call << uris << platformData;
    } else if (!action.isEmpty()) {
        call = method("ActivateAction");
        call << action << QVariant::fromValue(QVariantList()) << platformData;
    } else {
        call = method("Activate");
        call << platformData;
    }
    // One round trip tells whether a player runs: the call fails at once when no one has the
    // name. Activation would start a player where this one is about to become it.
    call.setAutoStartService(false);
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ErrorMessage)
        return true;
    const QString error = reply.errorName();
    if (error != QDBusError::errorString(QDBusError::ServiceUnknown) &&
        error != QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        qWarning().noquote() << "lumvera-mp3: the running player did not take the request ("
                             << reply.errorMessage() << "); starting a player of its own";
    return false;
}

bool SingleInstance::listen() {
    if (!m_bus.isConnected() || !m_bus.interface())
        return false;
    auto* object = new ApplicationObject(this);
    if (!m_bus.registerObject(QLatin1String(kPath), object, QDBusConnection::ExportScriptableSlots))
        return false;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        m_bus.interface()->registerService(QLatin1String(kService),
                                           QDBusConnectionInterface::DontQueueService,
                                           QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        m_bus.unregisterObject(QLatin1String(kPath));
        delete object;
        return false;
    }
    return true;
}

qint64 SingleInstance::monotonicMs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void SingleInstance::open(const std::vector<std::string>& paths) {
    emit raiseRequested();
    if (!paths.empty())
        emit filesReceived(paths);
}

void SingleInstance::activateAction(const QString& name) {
    emit actionRequested(name);
}

} // namespace app

#include "SingleInstance.moc"
