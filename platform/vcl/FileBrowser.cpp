#include "FileBrowser.h"

#include "FileMask.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <array>
#include <dirent.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace vcl {
namespace {

constexpr int kBytesRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kIndentStep = 8;

// Fixed item heights, as the platform's list boxes have them, and the folder list's indent.
class ListItemDelegate : public QStyledItemDelegate {
public:
    ListItemDelegate(const int& height, QObject* parent)
        : QStyledItemDelegate(parent), m_height(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(m_height);
        return size;
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented(option);
        indented.rect.adjust(index.data(kLevelRole).toInt() * kIndentStep, 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }

private:
    const int& m_height;
};

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

unsigned char foldCase(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

bool nameLess(const std::string& a, const std::string& b) {
    const auto fold = [](char x, char y) {
        return foldCase(static_cast<unsigned char>(x)) < foldCase(static_cast<unsigned char>(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), fold))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), fold))
        return false;
    return a < b;
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Absolute, without "." and ".." steps and without a trailing "/" (except at the root).
std::string normalFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    fs::path p(folder);
    if (p.is_relative()) {
        std::error_code ec;
        p = fs::current_path(ec) / p;
    }
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s.empty() ? std::string("/") : s;
}

std::string currentFolder() {
    std::error_code ec;
    const auto cwd = std::filesystem::current_path(ec);
    return ec ? std::string("/") : cwd.string();
}

bool isPseudoFileSystem(const QByteArray& type, const std::string& root) {
    static constexpr std::array kPseudoTypes = {
        "proc",       "sysfs",    "devtmpfs",  "devpts",  "cgroup",          "cgroup2",
        "securityfs", "pstore",   "bpf",       "debugfs", "tracefs",         "configfs",
        "fusectl",    "mqueue",   "hugetlbfs", "autofs",  "binfmt_misc",     "rpc_pipefs",
        "nsfs",       "efivarfs", "selinuxfs", "ramfs",   "fuse.gvfsd-fuse", "fuse.portal"};
    for (const char* t : kPseudoTypes)
        if (type == t)
            return true;
    const auto under = [&root](std::string_view top) {
        return root.compare(0, top.size(), top) == 0 &&
               (root.size() == top.size() || root[top.size()] == '/');
    };
    // Removable media are mounted under /run/media on some desktops; the rest of /run is not.
    if (under("/run") && !under("/run/media"))
        return true;
    return under("/proc") || under("/sys") || under("/dev") || under("/var/run") ||
           under("/var/lock");
}

} // namespace

FolderContents ReadFolder(const std::string& folder) {
    FolderContents contents;
    std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir)
        return contents;
    const int fd = dirfd(dir.get());
    while (const dirent* entry = readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name.empty() || name.front() == '.')
            continue;
        struct stat st {};
        if (fstatat(fd, name.c_str(), &st, 0) != 0)
            continue;
        if (S_ISREG(st.st_mode))
            contents.files.push_back(name);
        else if (S_ISDIR(st.st_mode))
            contents.folders.push_back(name);
    }
    std::sort(contents.files.begin(), contents.files.end(), nameLess);
    std::sort(contents.folders.begin(), contents.folders.end(), nameLess);
    return contents;
}

QString DisplayName(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

std::vector<std::string> MountedVolumes() {
    std::vector<std::string> roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const std::string root = QFile::encodeName(volume.rootPath()).toStdString();
        if (root.empty() || isPseudoFileSystem(volume.fileSystemType(), root) || !isFolder(root))
            continue;
        roots.push_back(root);
    }
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    return roots;
}

std::string VolumeOf(const std::string& path, const std::vector<std::string>& volumes) {
    std::string best;
    for (const std::string& v : volumes) {
        const bool contains = path.compare(0, v.size(), v) == 0 &&
                              (path.size() == v.size() || v.back() == '/' || path[v.size()] == '/');
        if (contains && v.size() > best.size())
            best = v;
    }
    return best;
}

// --- TFileListBox ---

TFileListBox::TFileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new ListItemDelegate(m_itemHeight, this));
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

void TFileListBox::SetDirectory(const std::string& folder) {
    if (folder == m_directory)
        return;
    m_directory = folder;
    Update();
}

void TFileListBox::SetMask(const QString& mask) {
    if (mask == m_mask)
        return;
    m_mask = mask;
    Update();
}

void TFileListBox::Update() {
    clear();
    if (m_directory.empty())
        return;
    const std::string mask = m_mask.toStdString();
    for (const std::string& name : ReadFolder(m_directory).files) {
        if (!MatchesMask(name, mask))
            continue;
        auto* item = new QListWidgetItem(DisplayName(name), this);
        item->setData(kBytesRole, QByteArray::fromStdString(name));
    }
    setCurrentRow(-1);
    clearSelection();
}

void TFileListBox::SetItemHeight(int height) {
    m_itemHeight = height;
    doItemsLayout();
}

int TFileListBox::ItemIndex() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

void TFileListBox::SetItemIndex(int index) {
    if (index < 0 || index >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

std::string TFileListBox::Name(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(kBytesRole).toByteArray().toStdString() : std::string();
}

std::string TFileListBox::FileName() const {
    const int index = ItemIndex();
    return index < 0 ? std::string() : JoinPath(m_directory, Name(index));
}

void TFileListBox::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit Click();
}

void TFileListBox::keyPressEvent(QKeyEvent* event) {
    const int before = ItemIndex();
    // With nothing selected the first arrow key selects the first entry, not the second.
    if (before < 0 && count() > 0 && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        SetItemIndex(0);
        emit Click();
        return;
    }
    QListWidget::keyPressEvent(event);
    if (ItemIndex() >= 0 && ItemIndex() != before)
        emit Click();
}

// --- TDirectoryListBox ---

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setIconSize(QSize(13, 13));
    setItemDelegate(new ListItemDelegate(m_itemHeight, this));
    connect(this, &QListWidget::itemDoubleClicked, this, &TDirectoryListBox::enter);
}

void TDirectoryListBox::SetDirectory(const std::string& folder) {
    m_directory = normalFolder(folder);
    m_lastFolder[VolumeOf(m_directory, m_volumes())] = m_directory;
    rebuild();
    if (m_fileList)
        m_fileList->SetDirectory(m_directory);
    emit Change();
}

std::string TDirectoryListBox::Drive() const {
    return VolumeOf(m_directory, m_volumes());
}

void TDirectoryListBox::SetDrive(const std::string& volume) {
    if (volume.empty() || volume == Drive())
        return;
    const auto last = m_lastFolder.find(volume);
    std::string target = last != m_lastFolder.end() ? last->second : volume;
    // A remembered folder may be gone since; its nearest existing parent on the volume stands in.
    while (target.size() > volume.size() && !isFolder(target))
        target = std::filesystem::path(target).parent_path().string();
    SetDirectory(target);
}

void TDirectoryListBox::SetItemHeight(int height) {
    m_itemHeight = height;
    doItemsLayout();
}

std::string TDirectoryListBox::ItemPath(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(kBytesRole).toByteArray().toStdString() : std::string();
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        enter(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TDirectoryListBox::enter(QListWidgetItem* entry) {
    if (!entry)
        return;
    const std::string path = entry->data(kBytesRole).toByteArray().toStdString();
    if (!path.empty() && path != m_directory)
        SetDirectory(path);
}

void TDirectoryListBox::rebuild() {
    clear();
    const std::string found = VolumeOf(m_directory, m_volumes());
    const std::string volume = found.empty() ? std::string(1, '/') : found;
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int level = 0;
    QListWidgetItem* current = nullptr;
    const auto add = [&](const std::string& text, const std::string& path, const QIcon& icon) {
        auto* entry = new QListWidgetItem(icon, DisplayName(text), this);
        entry->setData(kBytesRole, QByteArray::fromStdString(path));
        entry->setData(kLevelRole, level);
        return entry;
    };
    current = add(volume, volume, open);
    std::string path = volume;
    std::string rest = m_directory.size() > volume.size() ? m_directory.substr(volume.size()) : "";
    for (const auto& part : std::filesystem::path(rest)) {
        const std::string name = part.string();
        if (name.empty() || name == "/")
            continue;
        path = JoinPath(path, name);
        ++level;
        current = add(name, path, open);
    }
    ++level;
    for (const std::string& name : ReadFolder(m_directory).folders)
        add(name, JoinPath(m_directory, name), closed);
    setCurrentItem(current);
}

// --- TDriveComboBox ---

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
    Refresh();
    SetDrive(VolumeOf(currentFolder(), MountedVolumes()));
    connect(this, &QComboBox::activated, this, [this] { emit Change(); });
}

void TDriveComboBox::Refresh() {
    const std::string shown = Drive();
    QSignalBlocker block(this);
    clear();
    for (const std::string& root : MountedVolumes())
        addItem(DisplayName(root), QByteArray::fromStdString(root));
    SetDrive(shown);
}

std::string TDriveComboBox::Drive() const {
    return currentData().toByteArray().toStdString();
}

void TDriveComboBox::SetDrive(const std::string& volume) {
    const int index = findData(QByteArray::fromStdString(volume));
    if (index >= 0)
        setCurrentIndex(index);
}

void TDriveComboBox::showPopup() {
    // Volumes come and go while the program runs; the list shows those mounted now.
    Refresh();
    QComboBox::showPopup();
}

// --- TFilterComboBox ---

TFilterComboBox::TFilterComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (m_fileList)
            m_fileList->SetMask(Mask());
    });
}

void TFilterComboBox::SetFilter(const QString& filter) {
    m_filter = filter;
    const QStringList parts = filter.split('|');
    QSignalBlocker block(this);
    clear();
    m_masks.clear();
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        addItem(parts[i]);
        m_masks << parts[i + 1];
    }
    setCurrentIndex(m_masks.isEmpty() ? -1 : 0);
    block.unblock();
    if (m_fileList)
        m_fileList->SetMask(Mask());
}

QString TFilterComboBox::Mask() const {
    const int index = currentIndex();
    return (index >= 0 && index < m_masks.size()) ? m_masks[index] : QStringLiteral("*.*");
}

void TFilterComboBox::SetFileList(TFileListBox* list) {
    m_fileList = list;
    if (m_fileList)
        m_fileList->SetMask(Mask());
}

} // namespace vcl
