#include "FileBrowser.h"
#include "FileMask.h"
#include "FilePaths.h"
#include "ListItemDelegate.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <unordered_set>

namespace vcl {

TFileListBox::TFileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new ListItemDelegate(m_itemHeight, this));
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this] { emit fileActivated(filePath()); });
    connect(&m_watcher, &FolderWatcher::changed, this, &TFileListBox::refresh);
}

void TFileListBox::setDirectory(const std::string& folder) {
    if (folder == m_directory)
        return;
    m_directory = folder;
    m_watcher.watch(m_directory);
    reread();
}

void TFileListBox::setMask(const QString& mask) {
    if (mask == m_mask)
        return;
    m_mask = mask;
    reread();
}

std::vector<std::string> TFileListBox::matchingNames() const {
    std::vector<std::string> result;
    if (m_directory.empty())
        return result;
    const std::string mask = m_mask.toStdString();
    for (std::string& name : readFolder(m_directory).files)
        if (matchesMask(name, mask))
            result.push_back(std::move(name));
    return result;
}

QListWidgetItem* TFileListBox::makeItem(const std::string& name) const {
    auto* item = new QListWidgetItem(displayName(name));
    item->setData(kBytesRole, QByteArray::fromStdString(name));
    item->setToolTip(displayName(joinPath(m_directory, name)));
    return item;
}

void TFileListBox::reread() {
    clear();
    for (const std::string& name : matchingNames())
        addItem(makeItem(name));
    setCurrentRow(-1);
    clearSelection();
}

void TFileListBox::refresh() {
    // The rows are in the order of a new reading (the same sort), so one pass that takes out
    // the names that are gone and puts in the new ones leaves every other row as it was: its
    // selection, the focus and the scroll position stay.
    const std::vector<std::string> wanted = matchingNames();
    const std::unordered_set<std::string> kept(wanted.begin(), wanted.end());
    const std::string selected = itemIndex() >= 0 ? fileNameAt(itemIndex()) : std::string();
    int row = 0;
    for (const std::string& name : wanted) {
        while (row < count() && !kept.count(fileNameAt(row)))
            delete takeItem(row);
        if (row < count() && fileNameAt(row) == name) {
            ++row;
            continue;
        }
        insertItem(row++, makeItem(name));
    }
    while (count() > row)
        delete takeItem(row);
    // Taking out the selected row makes the view select its neighbour, a file no one chose.
    if (!selected.empty() && !kept.count(selected))
        setItemIndex(-1);
}

void TFileListBox::setItemHeight(int height) {
    m_itemHeight = height;
    doItemsLayout();
}

int TFileListBox::itemIndex() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

void TFileListBox::setItemIndex(int index) {
    if (index < 0 || index >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

std::string TFileListBox::fileNameAt(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(kBytesRole).toByteArray().toStdString() : std::string();
}

std::string TFileListBox::filePath() const {
    const int index = itemIndex();
    return index < 0 ? std::string() : joinPath(m_directory, fileNameAt(index));
}

void TFileListBox::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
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
    QListWidget::keyPressEvent(event);
    if (itemIndex() >= 0 && itemIndex() != before)
        emit fileClicked(filePath());
}

} // namespace vcl
