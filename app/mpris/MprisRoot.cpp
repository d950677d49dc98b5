#include "MprisRoot.h"

#include "AudioTypes.h"

namespace mpris {

MprisRoot::MprisRoot(QObject* host) : QDBusAbstractAdaptor(host) {}

QString MprisRoot::identity() const {
    return QStringLiteral("Lumvera MP3");
}

QString MprisRoot::desktopEntry() const {
    return QStringLiteral("lumvera-mp3");
}

QStringList MprisRoot::supportedUriSchemes() const {
    return {QStringLiteral("file")};
}

QStringList MprisRoot::supportedMimeTypes() const {
    QStringList types;
    for (const char* type : kAudioTypes)
        types << QLatin1String(type);
    return types;
}

// Both are answered first and done afterwards: a window that closes inside the call would
// leave the caller without a reply.
void MprisRoot::Raise() {
    QMetaObject::invokeMethod(this, &MprisRoot::raiseRequested, Qt::QueuedConnection);
}

void MprisRoot::Quit() {
    QMetaObject::invokeMethod(this, &MprisRoot::quitRequested, Qt::QueuedConnection);
}

} // namespace mpris
