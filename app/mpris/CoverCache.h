#pragma once
// The cover of the open track as a file the desktop can show (mpris:artUrl).
//
// The picture is read from the track and written under $XDG_CACHE_HOME/lumvera-mp3/, named by
// its contents, on a thread of its own: a cover can be megabytes, and neither its reading nor
// its writing may hold the window. The same picture is written once and found again for the
// next track that holds it; the folder keeps the newest kKept covers and loses the others.
#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <memory>
#include <string>

namespace tagformats {
struct Cover;
}

namespace mpris {

class CoverCache : public QObject {
    Q_OBJECT
public:
    static constexpr int kKept = 8;

    explicit CoverCache(QObject* parent = nullptr);
    ~CoverCache() override;

    // Reads the cover of the track at path and reports it with coverReady(track, url). A later
    // request makes an earlier one that has not started yet go without a report.
    void request(quint64 track, const std::string& path);

    // The folder the covers go to.
    static QString folder();
    // Writes cover into folder (unless the same picture is there already) and clears the
    // older ones; the file's URL, or an empty text when it cannot be written.
    static QString store(const tagformats::Cover& cover, const QString& folder);

signals:
    // url is a file:// URL, or empty when the track holds no cover or it cannot be written.
    void coverReady(quint64 track, const QString& url);
    void requested(quint64 track, const QString& folder, const QByteArray& path);

private:
    QThread m_thread;
    std::shared_ptr<std::atomic<quint64>> m_latest = std::make_shared<std::atomic<quint64>>(0);
};

} // namespace mpris
