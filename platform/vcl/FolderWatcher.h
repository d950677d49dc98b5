#pragma once
// Tells when the names in one folder change (a file or folder added, removed or renamed), so a
// list that shows the folder can read it again. The folder is named by the file system's
// bytes. Changes that come in a burst are told once, a moment after the first of them.
#include <QObject>
#include <QTimer>
#include <ctime>
#include <memory>
#include <string>
#include <sys/types.h>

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
    // second instead (no notification handle left, or the folder can't be watched now: it is
    // gone, or the watch limit is reached).
    bool isNotified() const { return m_watch >= 0; }

signals:
    void changed();

private:
    // What a look at the folder sees without reading it: a name added, removed or renamed
    // moves the folder's modification time, a folder made anew has another inode.
    struct Stamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        timespec modified{};
        bool operator==(const Stamp& other) const;
    };
    static Stamp stampOf(const std::string& folder);

    void addWatch();
    void removeWatch();
    void readEvents();
    void look();
    void noticeChange();

    struct Descriptor {
        int fd = -1;
        ~Descriptor();
    };
    std::unique_ptr<Descriptor> m_inotify;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::string m_folder;
    int m_watch = -1;
    Stamp m_seen;    // the folder as the last look saw it, while looking stands in
    QTimer m_settle; // one notice per burst of changes
    QTimer m_poll;   // stands in while the kernel can't tell
};

} // namespace vcl
