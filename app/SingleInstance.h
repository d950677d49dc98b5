#pragma once
// One player per desktop session. The first start takes a name on the session bus and answers
// org.freedesktop.Application there (the interface a desktop uses to open files in a running
// program, run an action of its desktop entry, or start it by D-Bus activation); a later start
// hands its files or its action to that player (HandOver) and ends. Without a session bus every
// start is a player of its own. A request whose sender's deadline has passed is refused.
#include "HandOver.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <string>
#include <vector>

namespace app {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    explicit SingleInstance(const QDBusConnection& bus, QObject* parent = nullptr);

    // app::handOver on this one's connection: for a start that lost the race for the name.
    bool handOver(const std::vector<std::string>& paths, const QString& action = {});
    // Makes this the player of the session. False without a session bus, or when another
    // start took the name first.
    bool listen();

    // What a later start asked for, delivered after its call has been answered.
    void open(const std::vector<std::string>& paths);
    void activateAction(const QString& name);

signals:
    void filesReceived(const std::vector<std::string>& paths);
    void raiseRequested();
    void actionRequested(const QString& name);

private:
    QDBusConnection m_bus;
};

} // namespace app
