#include "SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDebug>
#include <ctime>

namespace app {

namespace {

// How long a second start waits for the running player to answer.
constexpr int kCallTimeoutMs = 5000;
// The deadline a second start gives is this much before it stops waiting, so that the answer
// of a player that takes the request just in time still reaches it.
constexpr int kAnswerMarginMs = 1000;

// The object a later start calls: Open(aay paths, x deadline), the paths as the file system's
// bytes, the deadline in SingleInstance::monotonicMs().
class InstanceObject : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.lumvera.LumveraMP3")
public:
    explicit InstanceObject(SingleInstance* owner) : QObject(owner), m_owner(owner) {}

public slots:
    Q_SCRIPTABLE void Open(const QByteArrayList& paths, qlonglong deadline) {
        if (SingleInstance::monotonicMs() > deadline) {
            sendErrorReply(QStringLiteral("org.lumvera.LumveraMP3.Error.Expired"),
                           QStringLiteral("the request came after its sender stopped waiting"));
            return;
        }
        std::vector<std::string> files;
        for (const QByteArray& p : paths)
            // A later start sends absolute paths; anything else is no file of ours.
            if (p.startsWith('/') && !p.contains('\0'))
                files.push_back(p.toStdString());
        // The caller gets its answer first; opening may show a modal error box.
        QMetaObject::invokeMethod(
            m_owner, [owner = m_owner, files] { owner->open(files); }, Qt::QueuedConnection);
    }

private:
    SingleInstance* m_owner;
};

} // namespace

SingleInstance::SingleInstance(QObject* parent)
    : QObject(parent), m_bus(QDBusConnection::sessionBus()) {
    qDBusRegisterMetaType<QByteArrayList>();
}

bool SingleInstance::handOver(const std::vector<std::string>& paths) {
    if (!m_bus.isConnected() || !m_bus.interface())
        return false;
    const QDBusReply<bool> owned = m_bus.interface()->isServiceRegistered(QLatin1String(kService));
    if (!owned.isValid() || !owned.value())
        return false;
    QByteArrayList list;
    for (const std::string& p : paths)
        list << QByteArray::fromStdString(p);
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                       QLatin1String(kInterface), QStringLiteral("Open"));
    call << QVariant::fromValue(list)
         << qlonglong(monotonicMs() + kCallTimeoutMs - kAnswerMarginMs);
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qWarning().noquote() << "lumvera-mp3: the running player did not take the files ("
                             << reply.errorMessage() << "); starting a player of its own";
        return false;
    }
    return true;
}

bool SingleInstance::listen() {
    if (!m_bus.isConnected() || !m_bus.interface())
        return false;
    auto* object = new InstanceObject(this);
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

} // namespace app

#include "SingleInstance.moc"
