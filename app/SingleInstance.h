#pragma once
// One player per desktop session. The first start takes a name on the session bus; a later
// start hands its files to that player and ends. Without a session bus every start is a
// player of its own.
//
// A hand-over carries the moment its sender stops waiting (a deadline on the system's
// monotonic clock, which every process of the machine shares): a player that was stopped
// and only reads the request after that has been given up on, as the sender has started a
// player of its own by then, so the request is refused rather than played a second time.
#include <QDBusConnection>
#include <QObject>
#include <string>
#include <vector>

namespace app {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kService = "org.lumvera.LumveraMP3";
    static constexpr const char* kPath = "/org/lumvera/LumveraMP3";
    static constexpr const char* kInterface = "org.lumvera.LumveraMP3";

    explicit SingleInstance(QObject* parent = nullptr);

    // True when a player of this session took the files (none: it only comes to the front).
    // False without a session bus, with no player running, or when the running one did not
    // answer in time.
    bool handOver(const std::vector<std::string>& paths);
    // Makes this the player of the session. False without a session bus, or when another
    // start took the name first.
    bool listen();

    // What a later start asked for, delivered after its call has been answered.
    void open(const std::vector<std::string>& paths);

    // Milliseconds on the monotonic clock, as a hand-over's deadline is given.
    static qint64 monotonicMs();

signals:
    void filesReceived(const std::vector<std::string>& paths);
    void raiseRequested();

private:
    QDBusConnection m_bus;
};

} // namespace app
