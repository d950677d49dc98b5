#include "MprisRoot.h"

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
    return {QStringLiteral("audio/mpeg"),         QStringLiteral("audio/x-ms-wma"),
            QStringLiteral("audio/x-wav"),        QStringLiteral("audio/vnd.wave"),
            QStringLiteral("audio/midi"),         QStringLiteral("audio/ogg"),
            QStringLiteral("audio/x-vorbis+ogg"), QStringLiteral("audio/x-opus+ogg"),
            QStringLiteral("audio/flac"),         QStringLiteral("audio/mp4"),
            QStringLiteral("audio/aac")};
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
