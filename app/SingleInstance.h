#pragma once
// One player per desktop session. The first start takes a name on the session bus and answers
// org.freedesktop.Application there (the interface a desktop uses to open files in a running
// program, run an action of its desktop entry, or start it by D-Bus activation); a later start
// hands its files or its action to that player and ends. Without a session bus every start is
// a player of its own.
//
// handOver needs no display: it runs under a bare QCoreApplication, before the program knows
// whether it will show a window at all.
//
// A hand-over carries the moment its sender stops waiting (a deadline on the system's
// monotonic clock, which every process of the machine shares, in the platform data of the
// call): a player that was stopped and only reads the request after that has been given up
// on, as the sender has started a player of its own by then, so the request is refused rather
// than played a second time.
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <string>
#include <vector>

namespace app {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kService = "org.lumvera.LumveraMP3";
    static constexpr const char* kPath = "/org/lumvera/LumveraMP3";
    static constexpr const char* kInterface = "org.freedesktop.Application";

    explicit SingleInstance(QObject* parent = nullptr);
    explicit SingleInstance(const QDBusConnection& bus, QObject* parent = nullptr);

    // handOver on a connection of its own, closed again before it returns: the session's
    // shared connection does not outlive the bare application object it is made under.
    static bool handOverFirst(const std::vector<std::string>& paths, const QString& action);

    // True when a player of this session took the request: the files (the first plays, and
    // the action is not used), else the action of the desktop entry ("play", "pause"), else
    // only to come to the front.
    // False without a session bus, with no player running, or when the running one did not
    // answer in time.
    bool handOver(const std::vector<std::string>& paths, const QString& action = {});
    // Makes this the player of the session. False without a session bus, or when another
    // start took the name first.
    bool listen();

    // What a later start asked for, delivered after its call has been answered.
    void open(const std::vector<std::string>& paths);
    void activateAction(const QString& name);

    // Milliseconds on the monotonic clock, as a hand-over's deadline is given.
    static qint64 monotonicMs();

    // The actions of the desktop entry that a player runs.
    static bool isAction(const QString& name);

signals:
    void filesReceived(const std::vector<std::string>& paths);
    void raiseRequested();
    void actionRequested(const QString& name);

private:
    QDBusConnection m_bus;
};

} // namespace app
