#include "HandOver.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDebug>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <ctime>

namespace app {

namespace {

// How long a start waits for the running player to answer.
constexpr int kCallTimeoutMs = 5000;
// The deadline a start gives is this much before it stops waiting, so that the answer of a
// player that takes the request just in time still reaches it.
constexpr int kAnswerMarginMs = 1000;

QDBusMessage method(const char* name) {
    return QDBusMessage::createMethodCall(QLatin1String(kPlayerService), QLatin1String(kPlayerPath),
                                          QLatin1String(kApplicationInterface),
                                          QLatin1String(name));
}

} // namespace

bool handOver(const QDBusConnection& bus, const std::vector<std::string>& paths,
              const QString& action) {
    if (!bus.isConnected())
        return false;
    const QVariantMap platformData{
        {QLatin1String(kDeadlineKey), qlonglong(monotonicMs() + kCallTimeoutMs - kAnswerMarginMs)}};
    QDBusMessage call;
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
    // name. Activation would start a player where this start is about to become it.
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ErrorMessage)
        return true;
    const QString error = reply.errorName();
    if (error != QDBusError::errorString(QDBusError::ServiceUnknown) &&
        error != QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        qWarning().noquote() << "lumvera-mp3: the running player did not take the request ("
                             << reply.errorMessage() << "); starting a player of its own";
    return false;
}

bool handOverFirst(const std::vector<std::string>& paths, const QString& action) {
    const QString name = QStringLiteral("lumvera-hand-over");
    bool taken = false;
    {
        const QDBusConnection bus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
        taken = handOver(bus, paths, action);
    }
    QDBusConnection::disconnectFromBus(name);
    return taken;
}

QString fileUri(const std::string& path) {
    return QString::fromLatin1("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"));
}

qint64 monotonicMs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

bool isPlayerAction(const QString& name) {
    return name == QLatin1String("play") || name == QLatin1String("pause");
}

} // namespace app
