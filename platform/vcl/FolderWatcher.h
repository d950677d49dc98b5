#pragma once
// Tells when the names in one folder change (a file or folder added, removed or renamed), so a
// list that shows the folder can read it again. The folder is named by the file system's
// bytes. Changes that come in a burst are told once, a moment after the first of them.
#include <QObject>
#include <QTimer>
#include <memory>
#include <string>

class QSocketNotifier;

namespace vcl {

class FolderWatcher : public QObject {
    Q_OBJECT
public:
    explicit FolderWatcher(QObject* parent = nullptr);
    ~FolderWatcher() override;

    // Follows folder from now on, and no other; an empty name stops following.
    void watch(const std::string& folder);
    const std::string& folder() const { return m_folder; }
    // True while the kernel tells of changes; false while the folder is looked at twice a
    // second instead (no notification handle left, or the folder can't be watched now).
    bool isNotified() const { return m_watch >= 0; }

signals:
    void changed();

private:
    void addWatch();
    void removeWatch();
    void readEvents();
    void noticeChange();

    struct Descriptor {
        int fd = -1;
        ~Descriptor();
    };
    std::unique_ptr<Descriptor> m_inotify;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::string m_folder;
    int m_watch = -1;
    QTimer m_settle; // one notice per burst of changes
    QTimer m_poll;   // stands in while the kernel can't tell
};

} // namespace vcl
