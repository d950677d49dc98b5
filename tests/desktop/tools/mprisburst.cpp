// The player's media controls as a busy desktop uses them, measured from outside: many calls
// sent at once over one connection, or a property asked for again and again while something
// else goes on. Each answer's time runs from its own call to its reply.
//
// Usage: lumvera-mpris-burst calls N METHOD   N calls of the Player interface's METHOD at once
//        lumvera-mpris-burst probe SECONDS    PlaybackStatus asked every 10 ms for that long
// Prints "replied=R errors=E max_ms=X median_ms=Y" and then every time in ms, one a line; exits 0
// when every call was answered without an error.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const QString kService = QStringLiteral("org.mpris.MediaPlayer2.lumvera");
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
constexpr int kReplyTimeoutMs = 30000;

class Burst : public QObject {
public:
    explicit Burst(int expected) : m_expected(expected) { m_clock.start(); }

    void send(const QDBusMessage& message) {
        const qint64 sent = m_clock.nsecsElapsed();
        auto* watcher = new QDBusPendingCallWatcher(
            QDBusConnection::sessionBus().asyncCall(message, kReplyTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, sent, watcher] {
            m_times.push_back(double(m_clock.nsecsElapsed() - sent) / 1e6);
            if (watcher->isError()) {
                ++m_errors;
                if (m_errors == 1)
                    std::fprintf(stderr, "%s\n", qPrintable(watcher->error().message()));
            }
            watcher->deleteLater();
            if (int(m_times.size()) == m_expected)
                QCoreApplication::exit(m_errors == 0 ? 0 : 1);
        });
    }

    void report() {
        std::vector<double> sorted = m_times;
        std::sort(sorted.begin(), sorted.end());
        const double max = sorted.empty() ? 0 : sorted.back();
        const double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
        std::printf("replied=%zu errors=%d max_ms=%.1f median_ms=%.1f\n", m_times.size(), m_errors,
                    max, median);
        for (double t : m_times)
            std::printf("%.2f\n", t);
    }

private:
    int m_expected;
    int m_errors = 0;
    QElapsedTimer m_clock;
    std::vector<double> m_times;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || (args[1] == "calls" && args.size() != 4) ||
        (args[1] != "calls" && args[1] != "probe")) {
        std::fprintf(stderr, "usage: %s calls N METHOD | probe SECONDS\n", argv[0]);
        return 2;
    }
    if (!QDBusConnection::sessionBus().isConnected()) {
        std::fprintf(stderr, "no session bus\n");
        return 2;
    }
    int rc = 0;
    if (args[1] == "calls") {
        const int n = args[2].toInt();
        Burst burst(n);
        for (int i = 0; i < n; ++i)
            burst.send(QDBusMessage::createMethodCall(kService, kPath, kPlayer, args[3]));
        rc = n > 0 ? app.exec() : 0;
        burst.report();
    } else {
        const int probes = int(args[2].toDouble() * 100);
        Burst burst(probes);
        QTimer every;
        int sent = 0;
        QObject::connect(&every, &QTimer::timeout, [&] {
            QDBusMessage get = QDBusMessage::createMethodCall(
                kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("Get"));
            get << kPlayer << QStringLiteral("PlaybackStatus");
            burst.send(get);
            if (++sent == probes)
                every.stop();
        });
        every.start(10);
        rc = probes > 0 ? app.exec() : 0;
        burst.report();
    }
    return rc;
}
