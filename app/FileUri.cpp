/*
 * Checks a URI step by step and returns at the first failure with a translated reason. A result
 * holds either a path or a problem, not both.
 */
#include "FileUri.h"

#include <QCoreApplication>
#include <QUrl>

namespace app {

namespace {

// The context must match the one in the callers' QT_TRANSLATE_NOOP marks, or the translation is
// not found.
LocalFile refused(const char* text, const QString& what) {
    return {{}, QCoreApplication::translate("app::FileUri", text).arg(what)};
}

} // namespace

LocalFile localFileOf(const QString& uri) {
    const QUrl url(uri, QUrl::TolerantMode);
    if (!url.isValid())
        return refused(QT_TRANSLATE_NOOP("app::FileUri", "%1 is not a valid URI"), uri);
    if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0)
        return refused(
            QT_TRANSLATE_NOOP("app::FileUri", "Lumvera MP3 opens only file:// URIs, not %1"), uri);
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return refused(
            QT_TRANSLATE_NOOP("app::FileUri",
                              "Lumvera MP3 opens only files of this computer, not of %1"),
            host);
    // Taking the path still encoded lets "%FF" become the single byte 0xFF instead of passing
    // through text.
    const QByteArray path =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    // Checked after decoding, since "%00" becomes a NUL only then.
    if (path.contains('\0'))
        return refused(QT_TRANSLATE_NOOP("app::FileUri", "The path of %1 holds a NUL character"),
                       uri);
    if (!path.startsWith('/'))
        return refused(QT_TRANSLATE_NOOP("app::FileUri", "The path of %1 is not absolute"), uri);
    return {path.toStdString(), {}};
}

} // namespace app
