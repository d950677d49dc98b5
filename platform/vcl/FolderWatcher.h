#pragma once
// Tells when the names in one folder change (a file or folder added, removed or renamed), and
// which names they were, so a list that shows the folder can look at just those. The folder is
// named by the file system's bytes. Changes that come in a burst are told once, a moment after
// the first of them.
#include <QMetaType>
#include <QObject>
#include <QTimer>
#include <ctime>
#include <memory>
#include <string>
#include <sys/types.h>
#include <unordered_set>
#include <vector>

class QSocketNotifier;

namespace vcl {

struct FolderChange {
    // Any name may have changed: the folder is to be read again. So it is when the kernel lost
    // changes, when the folder itself went or came back, or while it is looked at instead.
    bool whole = false;
    // Otherwise the names (no dot-names) that were added, removed or renamed, each once, in no
    // order; whether each is still there, and what it is, is for the list to look at.
    std::vector<std::string> names;
};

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
    void changed(const vcl::FolderChange& change);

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
    void noticeName(const char* name);
    void tell();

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
    // What the burst so far has touched.
    bool m_whole = false;
    std::unordered_set<std::string> m_names;
    QTimer m_poll; // stands in while the kernel can't tell
};

} // namespace vcl

Q_DECLARE_METATYPE(vcl::FolderChange)
