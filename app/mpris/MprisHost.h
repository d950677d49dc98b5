#pragma once
// The object at /org/mpris/MediaPlayer2 that carries the two adaptors. Qt gives the calling
// message's context to the object behind an adaptor, not to the adaptor, so a method that
// answers with an error asks the host.
#include <QDBusContext>
#include <QObject>

namespace mpris {

class MprisHost : public QObject, public QDBusContext {
    Q_OBJECT
public:
    explicit MprisHost(QObject* parent) : QObject(parent) {}
};

} // namespace mpris
