#include "FolderWatcher.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vcl {
namespace {

// Names appear, disappear or move; the folder itself goes away. Content changes are not
// looked at: a list of names doesn't change when a file grows.
constexpr uint32_t kNameEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                 IN_DELETE_SELF | IN_MOVE_SELF | IN_ATTRIB | IN_ONLYDIR;
constexpr int kSettleMs = 100;
constexpr int kPollMs = 500;
// Past this many names in one burst, one reading of the folder costs less than a look at each.
constexpr size_t kMostNames = 2048;

} // namespace

FolderWatcher::Descriptor::~Descriptor() {
    if (fd >= 0)
        ::close(fd);
}

FolderWatcher::FolderWatcher(QObject* parent) : QObject(parent) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &FolderWatcher::tell);
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &FolderWatcher::look);

    auto inotify = std::make_unique<Descriptor>();
    inotify->fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify->fd >= 0) {
        m_inotify = std::move(inotify);
        m_notifier = std::make_unique<QSocketNotifier>(m_inotify->fd, QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, &FolderWatcher::readEvents);
    }
}

FolderWatcher::~FolderWatcher() = default;

bool FolderWatcher::Stamp::operator==(const Stamp& other) const {
    return exists == other.exists && device == other.device && inode == other.inode &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

FolderWatcher::Stamp FolderWatcher::stampOf(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return {};
    return {true, info.st_dev, info.st_ino, info.st_mtim};
}

void FolderWatcher::watch(const std::string& folder) {
    if (folder == m_folder)
        return;
    removeWatch();
    m_settle.stop();
    if (m_notifier)
        m_notifier->setEnabled(true);
    m_whole = false;
    m_names.clear();
    m_folder = folder;
    if (!m_folder.empty())
        addWatch();
}

void FolderWatcher::addWatch() {
    if (m_inotify)
        m_watch = inotify_add_watch(m_inotify->fd, m_folder.c_str(), kNameEvents);
    if (m_watch >= 0) {
        m_poll.stop();
    } else if (!m_poll.isActive()) {
        m_seen = stampOf(m_folder);
        m_poll.start();
    }
}

void FolderWatcher::removeWatch() {
    if (m_watch >= 0 && m_inotify)
        inotify_rm_watch(m_inotify->fd, m_watch);
    m_watch = -1;
    m_poll.stop();
}

void FolderWatcher::readEvents() {
    // Read until the queue is empty: the notifier fires again for as long as anything is left.
    alignas(inotify_event) std::array<char, 4096> buffer;
    bool relevant = false;
    for (;;) {
        const ssize_t got = ::read(m_inotify->fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            at += ssize_t(sizeof(inotify_event)) + event->len;
            if (event->mask & IN_Q_OVERFLOW) {
                relevant = m_whole = true; // changes were lost: read the folder to be sure
                continue;
            }
            if (event->wd != m_watch || m_watch < 0)
                continue; // left over from a folder followed before
            if (event->len > 0 &&
                (event->mask & (IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO))) {
                // Dot-names are shown nowhere, so an editor's or a download's hidden file
                // costs nothing.
                if (event->name[0] != '.') {
                    noticeName(event->name);
                    relevant = true;
                }
                continue;
            }
            if (event->len > 0)
                continue;              // a file's own attributes: the list of names stays as it is
            relevant = m_whole = true; // the folder itself
            if (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {
                // The folder went away, or moved and took the watch with it: from now on its
                // name is looked at, until a folder of that name can be followed again.
                if (!(event->mask & IN_IGNORED))
                    inotify_rm_watch(m_inotify->fd, m_watch);
                m_watch = -1;
                m_seen = stampOf(m_folder);
                m_poll.start();
            }
        }
    }
    if (relevant)
        noticeChange();
    // While a burst settles, the kernel keeps what comes meanwhile in its queue; it is read in
    // one go when the burst is told. A folder that changes thousands of times a second then
    // wakes the program ten times a second, not at every change.
    if (m_settle.isActive() && m_notifier)
        m_notifier->setEnabled(false);
}

void FolderWatcher::look() {
    // Only a folder that looks different is worth reading again: one that stays gone, or that
    // no one touches, costs a stat call twice a second and nothing more.
    const Stamp now = stampOf(m_folder);
    if (now == m_seen)
        return;
    m_seen = now;
    m_whole = true;
    noticeChange();
}

void FolderWatcher::noticeName(const char* name) {
    if (m_whole)
        return;
    m_names.emplace(name);
    if (m_names.size() > kMostNames) {
        m_whole = true;
        m_names.clear();
    }
}

void FolderWatcher::tell() {
    if (m_notifier && !m_notifier->isEnabled()) {
        m_notifier->setEnabled(true);
        readEvents(); // what came while the burst settled belongs to it
        m_settle.stop();
        m_notifier->setEnabled(true);
    }
    // A folder that was gone may be back; the kernel can follow it again.
    if (m_watch < 0 && !m_folder.empty())
        addWatch();
    FolderChange change;
    change.whole = m_whole;
    if (!m_whole)
        change.names.assign(m_names.begin(), m_names.end());
    m_whole = false;
    m_names.clear();
    emit changed(change);
}

void FolderWatcher::noticeChange() {
    // Not restarted by later changes, so a folder that keeps changing is still told of.
    if (!m_settle.isActive())
        m_settle.start();
}

} // namespace vcl
