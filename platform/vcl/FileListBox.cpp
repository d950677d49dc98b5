#include "FileBrowser.h"
#include "FileListModel.h"
#include "FileMask.h"
#include "FilePaths.h"
#include "ListItemDelegate.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace vcl {

TFileListBox::TFileListBox(QWidget* parent) : QListView(parent), m_model(new FileListModel(this)) {
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setItemDelegate(new ListItemDelegate(m_itemHeight, this));
    connect(this, &QListView::doubleClicked, this, [this] { emit fileActivated(filePath()); });
    connect(&m_watcher, &FolderWatcher::changed, this, &TFileListBox::followChange);
}

void TFileListBox::setDirectory(const std::string& folder) {
    if (folder == m_directory)
        return;
    m_directory = folder;
    m_watcher.watch(m_directory);
    reread();
}

void TFileListBox::showDirectory(const std::string& folder, const std::vector<std::string>& files) {
    if (folder == m_directory)
        return;
    m_reader.cancel(); // a reading of the folder before is no longer wanted
    m_directory = folder;
    m_watcher.watch(m_directory);
    showNames(files);
}

void TFileListBox::setMask(const QString& mask) {
    if (mask == m_mask)
        return;
    m_mask = mask;
    reread();
}

std::vector<std::string> TFileListBox::matching(const std::vector<std::string>& files) const {
    std::vector<std::string> result;
    const std::string mask = m_mask.toStdString();
    for (const std::string& name : files)
        if (matchesMask(name, mask))
            result.push_back(name);
    return result;
}

void TFileListBox::showNames(const std::vector<std::string>& files) {
    m_model->reset(m_directory, matching(files));
    setItemIndex(-1);
}

void TFileListBox::reread() {
    if (m_directory.empty()) {
        m_reader.cancel();
        showNames({});
        return;
    }
    m_reader.read(m_directory, [this](FolderContents contents) { showNames(contents.files); });
}

void TFileListBox::refresh() {
    if (m_directory.empty()) {
        refreshFrom({});
        return;
    }
    // A new reading that is still under way will show the folder as it is; a merge on top of
    // it would only undo its "nothing selected".
    if (m_reader.isLate())
        return;
    m_reader.read(m_directory, [this](FolderContents contents) { refreshFrom(contents.files); });
}

void TFileListBox::refreshFrom(const std::vector<std::string>& files) {
    const std::string selected = itemIndex() >= 0 ? fileNameAt(itemIndex()) : std::string();
    const QModelIndex current = currentIndex();
    const std::string focused = current.isValid() ? fileNameAt(current.row()) : std::string();
    const int scrolled = verticalScrollBar()->value();
    const int rows = count();
    m_model->merge(matching(files));
    if (selected.empty())
        return;
    const int row = m_model->rowOf(selected);
    if (row < 0) {
        // Taking out the selected row makes the view select its neighbour, a file no one chose.
        setItemIndex(-1);
    } else if (itemIndex() != row) {
        // The rows were made anew (many changed at once): the choice stays where it was.
        setItemIndex(row);
        const int focusRow = m_model->rowOf(focused);
        if (focusRow >= 0 && focusRow != row)
            selectionModel()->setCurrentIndex(m_model->index(focusRow),
                                              QItemSelectionModel::NoUpdate);
        if (count() == rows)
            verticalScrollBar()->setValue(scrolled);
    }
}

void TFileListBox::followChange(const FolderChange& change) {
    if (change.whole) {
        refresh();
        return;
    }
    if (m_reader.isLate())
        return; // the reading under way sees these names as they are
    // Only the names the watcher saw are looked at, each with one stat: a folder that changes
    // all the time is never read again as a whole for it.
    const std::string mask = m_mask.toStdString();
    const std::string selected = itemIndex() >= 0 ? fileNameAt(itemIndex()) : std::string();
    for (const std::string& name : change.names)
        m_model->setPresent(name, matchesMask(name, mask) &&
                                      entryKind(m_model->folder(), name) == EntryKind::File);
    if (!selected.empty() && m_model->rowOf(selected) < 0)
        setItemIndex(-1);
}

void TFileListBox::setItemHeight(int height) {
    m_itemHeight = height;
    doItemsLayout();
}

int TFileListBox::count() const {
    return m_model->count();
}

int TFileListBox::itemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void TFileListBox::setItemIndex(int index) {
    if (index < 0 || index >= count()) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
        clearSelection();
        return;
    }
    selectionModel()->setCurrentIndex(m_model->index(index), QItemSelectionModel::ClearAndSelect);
}

std::string TFileListBox::fileNameAt(int index) const {
    return index >= 0 && index < count() ? m_model->nameAt(index) : std::string();
}

std::string TFileListBox::filePath() const {
    // The rows' own folder: while the reading of a new folder is late they are the old one's.
    const int index = itemIndex();
    return index < 0 ? std::string() : joinPath(m_model->folder(), fileNameAt(index));
}

QRect TFileListBox::rowRect(int index) const {
    return index >= 0 && index < count() ? visualRect(m_model->index(index)) : QRect();
}

void TFileListBox::mousePressEvent(QMouseEvent* event) {
    QListView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit fileClicked(filePath());
}

void TFileListBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (itemIndex() >= 0)
            emit fileActivated(filePath());
        return;
    case Qt::Key_F5:
        refresh();
        return;
    default:
        break;
    }
    const int before = itemIndex();
    // With nothing selected the first arrow key selects the first entry, not the second.
    if (before < 0 && count() > 0 && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        setItemIndex(0);
        emit fileClicked(filePath());
        return;
    }
    QListView::keyPressEvent(event);
    if (itemIndex() >= 0 && itemIndex() != before)
        emit fileClicked(filePath());
}

} // namespace vcl
