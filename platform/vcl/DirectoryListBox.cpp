#include "FileBrowser.h"
#include "FilePaths.h"
#include "ListItemDelegate.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <filesystem>

namespace vcl {

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows differ in width (indent and name), so a deep or long name can be scrolled to.
    setUniformItemSizes(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setIconSize(QSize(13, 13));
    setItemDelegate(new ListItemDelegate(m_itemHeight, this));
    connect(this, &QListWidget::itemDoubleClicked, this, &TDirectoryListBox::enter);
    connect(&m_watcher, &FolderWatcher::changed, this, &TDirectoryListBox::followChange);
}

void TDirectoryListBox::setDirectory(const std::string& folder) {
    m_directory = normalFolder(folder);
    m_lastFolder[volumeOf(m_directory, m_volumes())] = m_directory;
    m_watcher.watch(m_directory);
    // One reading for both lists: its folders are ours, its files the file list's. Until a
    // late one comes, both show what they showed.
    m_reader.read(m_directory, [this, folder = m_directory](FolderContents contents) {
        m_subFolders = std::move(contents.folders);
        fill(rows(m_subFolders), folder);
        if (m_fileList)
            m_fileList->showDirectory(folder, contents.files);
    });
    emit directoryChanged(m_directory);
}

std::string TDirectoryListBox::drive() const {
    return volumeOf(m_directory, m_volumes());
}

std::string TDirectoryListBox::nearestFolder(std::string folder) const {
    const std::string volume = volumeOf(folder, m_volumes());
    while (folder.size() > volume.size() && !isFolder(folder))
        folder = std::filesystem::path(folder).parent_path().string();
    return folder;
}

void TDirectoryListBox::setDrive(const std::string& volume) {
    if (volume.empty() || volume == drive())
        return;
    const auto last = m_lastFolder.find(volume);
    // A remembered folder may be gone since; its nearest existing parent on the volume stands in.
    setDirectory(nearestFolder(last != m_lastFolder.end() ? last->second : volume));
}

void TDirectoryListBox::setItemHeight(int height) {
    m_itemHeight = height;
    doItemsLayout();
}

std::string TDirectoryListBox::itemPath(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(kBytesRole).toByteArray().toStdString() : std::string();
}

void TDirectoryListBox::refresh() {
    const std::string nearest = nearestFolder(m_directory);
    if (nearest != m_directory) {
        setDirectory(nearest);
        return;
    }
    readAgain(false);
}

void TDirectoryListBox::readAgain(bool withFiles) {
    if (m_reader.isLate())
        return; // the reading under way shows the folder as it is
    m_reader.read(m_directory, [this, withFiles](FolderContents contents) {
        showSubFolders(std::move(contents.folders));
        if (!withFiles || !m_fileList)
            return;
        if (m_fileList->directory() == m_directory)
            m_fileList->refreshFrom(contents.files);
        else
            m_fileList->refresh();
    });
}

void TDirectoryListBox::showSubFolders(std::vector<std::string> subFolders) {
    if (subFolders == m_subFolders)
        return;
    m_subFolders = std::move(subFolders);
    const int scrolled = verticalScrollBar()->value();
    fill(rows(m_subFolders), currentRow() >= 0 ? itemPath(currentRow()) : m_directory);
    verticalScrollBar()->setValue(scrolled);
}

void TDirectoryListBox::followChange(const FolderChange& change) {
    if (change.whole) {
        refresh();
        return;
    }
    if (m_reader.isLate())
        return; // the reading under way sees these names as they are
    // Each name the watcher saw is a folder now or not; files coming and going cost a stat
    // each and leave the rows alone.
    std::vector<std::string> now = m_subFolders;
    bool moved = false;
    for (const std::string& name : change.names) {
        const bool folder = entryKind(m_directory, name) == EntryKind::Folder;
        const auto at = std::lower_bound(now.begin(), now.end(), name, nameLess);
        const bool shown = at != now.end() && *at == name;
        if (folder && !shown)
            now.insert(at, name);
        else if (!folder && shown)
            now.erase(at);
        moved = moved || folder != shown;
    }
    if (moved)
        showSubFolders(std::move(now));
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (currentItem())
            enter(currentItem());
        return;
    case Qt::Key_Backspace:
        goToParent();
        return;
    case Qt::Key_F5: {
        // A person who asks for a fresh look means the files of the folder too; one reading
        // serves both lists.
        const std::string nearest = nearestFolder(m_directory);
        if (nearest != m_directory) {
            setDirectory(nearest);
            return;
        }
        readAgain(true);
        return;
    }
    default:
        QListWidget::keyPressEvent(event);
    }
}

void TDirectoryListBox::enter(QListWidgetItem* entry) {
    if (!entry)
        return;
    const std::string path = entry->data(kBytesRole).toByteArray().toStdString();
    if (!path.empty() && path != m_directory)
        setDirectory(path);
}

void TDirectoryListBox::goToParent() {
    // The list shows one volume; its root has no parent here.
    if (m_directory.size() <= drive().size())
        return;
    setDirectory(std::filesystem::path(m_directory).parent_path().string());
}

std::vector<TDirectoryListBox::Row>
TDirectoryListBox::rows(const std::vector<std::string>& subFolders) const {
    std::vector<Row> result;
    const std::string found = volumeOf(m_directory, m_volumes());
    const std::string volume = found.empty() ? std::string(1, '/') : found;
    result.push_back({volume, volume, 0, true});
    std::string path = volume;
    const std::string rest =
        m_directory.size() > volume.size() ? m_directory.substr(volume.size()) : "";
    int level = 0;
    for (const auto& part : std::filesystem::path(rest)) {
        const std::string name = part.string();
        if (name.empty() || name == "/")
            continue;
        path = joinPath(path, name);
        result.push_back({name, path, ++level, true});
    }
    for (const std::string& name : subFolders)
        result.push_back({name, joinPath(m_directory, name), level + 1, false});
    return result;
}

void TDirectoryListBox::fill(const std::vector<Row>& rows, const std::string& focused) {
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QListWidgetItem* current = nullptr;
    QListWidgetItem* fallback = nullptr;
    for (const Row& row : rows) {
        auto* entry = new QListWidgetItem(row.onPath ? open : closed, displayName(row.name), this);
        entry->setData(kBytesRole, QByteArray::fromStdString(row.path));
        entry->setData(kLevelRole, row.level);
        // Deep down the indent no longer shows the whole path; the tooltip does.
        entry->setToolTip(displayName(row.path));
        if (row.path == focused)
            current = entry;
        if (row.path == m_directory)
            fallback = entry;
    }
    setCurrentItem(current ? current : fallback);
}

} // namespace vcl
