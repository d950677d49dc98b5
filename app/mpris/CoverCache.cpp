/*
 * Extracts a track's cover on a worker thread and keeps it as a file named by a hash of its bytes.
 * request notes the newest track number in a shared atomic and signals the writer, which skips
 * outdated numbers, calls store and signals the URL back.
 */
#include "CoverCache.h"

#include "Cover.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace mpris {

namespace {

// Reads and writes covers on the cache's thread.
class CoverWriter : public QObject {
    Q_OBJECT
public:
    explicit CoverWriter(std::shared_ptr<std::atomic<quint64>> latest)
        : m_latest(std::move(latest)) {}

    void write(quint64 track, const QString& folder, const QByteArray& path) {
        // A track that was replaced before its turn came needs no cover any more.
        if (track != m_latest->load())
            return;
        // Stays empty without a cover, and is still reported.
        QString url;
        if (const auto cover = tagformats::ReadCover(path.toStdString()))
            url = CoverCache::store(*cover, folder);
        emit written(track, url);
    }

signals:
    void written(quint64 track, const QString& url);

private:
    std::shared_ptr<std::atomic<quint64>> m_latest;
};

} // namespace

CoverCache::CoverCache(QObject* parent) : QObject(parent) {
    // Made without a parent, since an object that has one cannot move to another thread; it is
    // deleted when the thread finishes.
    auto* writer = new CoverWriter(m_latest);
    writer->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, writer, &QObject::deleteLater);
    connect(this, &CoverCache::requested, writer, &CoverWriter::write);
    connect(writer, &CoverWriter::written, this, &CoverCache::coverReady);
    m_thread.setObjectName(QStringLiteral("covers"));
    m_thread.start(QThread::LowPriority);
}

CoverCache::~CoverCache() {
    // At most the one cover being written is waited for: the queue behind it is dropped.
    m_latest->store(0);
    m_thread.quit();
    // A QThread must not be destroyed while it still runs.
    m_thread.wait();
}

void CoverCache::request(quint64 track, const std::string& path) {
    // Stored before the signal, or the writer could compare with the older number and drop this
    // request.
    m_latest->store(track);
    emit requested(track, folder(), QByteArray::fromStdString(path));
}

QString CoverCache::folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/lumvera-mp3");
}

QString CoverCache::store(const tagformats::Cover& cover, const QString& folder) {
    if (!QDir().mkpath(folder))
        return {};
    // Done on every call, so a folder that already existed is also closed to other users.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray bytes = QByteArray::fromStdString(cover.bytes);
    const QString name =
        QStringLiteral("cover-%1.%2")
            .arg(QString::fromLatin1(
                QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32)))
            .arg(QString::fromStdString(cover.extension));
    const QString path = folder + QLatin1Char('/') + name;
    QFile existing(path);
    // A file of another length under this name is written anew.
    if (existing.exists() && existing.size() == bytes.size()) {
        // Found again: it counts as new, so the clearing below keeps it.
        if (existing.open(QIODevice::ReadWrite))
            existing.setFileTime(QDateTime::currentDateTimeUtc(),
                                 QFileDevice::FileModificationTime);
    } else {
        // The bytes go to a temporary file that commit() renames, so nobody sees half a cover
        // under the final name.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return {};
        out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        if (out.write(bytes) != bytes.size() || !out.commit())
            return {};
    }
    const QFileInfoList covers =
        QDir(folder).entryInfoList({QStringLiteral("cover-*")}, QDir::Files, QDir::Time);
    // The list is newest first: of ten covers, indexes 8 and 9 go. The current one is spared even
    // if equal file times sort it late.
    for (qsizetype i = kKept; i < covers.size(); ++i) {
        if (covers[i].fileName() != name)
            QFile::remove(covers[i].filePath());
    }
    return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
}

} // namespace mpris

#include "CoverCache.moc"
