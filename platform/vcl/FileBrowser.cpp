/*
 * Connects a folder list, a file list, a drive box and a filter box so that the user can browse to
 * a file. Choosing a folder rebuilds the folder rows, then hands the folder to the file list;
 * choosing a filter hands it a mask, and either change makes it read the folder again. The drive
 * box just emits driveChosen and leaves the move to whoever listens. Rows carry raw bytes beside
 * their display text, and paths are built from those bytes.
 */
#include "FileBrowser.h"

#include "FileFilter.h"
#include "FileMask.h"
#include "FilePaths.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <memory>

namespace vcl {
namespace {

// Holds the bare file name in the file list but the full path in the folder list.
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
        // Moves only the left edge: level 3 starts 24 pixels in. File rows set no level, which
        // reads as 0, so they stay flush left.
        indented.rect.adjust(index.data(kLevelRole).toInt() * kIndentStep, 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }

private:
    // Refers to the owning list's own field, so setItemHeight needs only a new layout for the
    // delegate to pick up the changed height.
    const int& m_height;
};

} // namespace

// --- TFileListBox ---

TFileListBox::TFileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new ListItemDelegate(m_itemHeight, this));
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this] { emit fileActivated(filePath()); });
}

void TFileListBox::setDirectory(const std::string& folder) {
    // Setting the same folder again does not read the disk; reread() does that.
    if (folder == m_directory)
        return;
    m_directory = folder;
    reread();
}

void TFileListBox::setMask(const QString& mask) {
    if (mask == m_mask)
        return;
    m_mask = mask;
    reread();
}

void TFileListBox::reread() {
    clear();
    // A mask set before there is a folder is just stored and applies to the first reading.
    if (m_directory.empty())
        return;
    const std::string mask = m_mask.toStdString();
    for (const std::string& name : readFolder(m_directory).files) {
        if (!matchesMask(name, mask))
            continue;
        auto* item = new QListWidgetItem(displayName(name), this);
        item->setData(kBytesRole, QByteArray::fromStdString(name));
    }
    setCurrentRow(-1);
    clearSelection();
}

void TFileListBox::setItemHeight(int height) {
    m_itemHeight = height;
    doItemsLayout();
}

int TFileListBox::itemIndex() const {
    // Goes by the selection and not the current row, because a row can have the focus without
    // being selected.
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
    // The base class moves the selection first, so filePath() below already names the clicked row.
    // A press on the empty area under the rows emits nothing.
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit fileClicked(filePath());
}

void TFileListBox::keyPressEvent(QKeyEvent* event) {
    const int before = itemIndex();
    // With nothing selected the first arrow key selects the first entry, not the second.
    if (before < 0 && count() > 0 && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        setItemIndex(0);
        emit fileClicked(filePath());
        return;
    }
    QListWidget::keyPressEvent(event);
    // Keys that leave the selection where it was, such as Down on the last row, emit nothing.
    if (itemIndex() >= 0 && itemIndex() != before)
        emit fileClicked(filePath());
}

// --- TDirectoryListBox ---

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setIconSize(QSize(13, 13));
    setItemDelegate(new ListItemDelegate(m_itemHeight, this));
    connect(this, &QListWidget::itemDoubleClicked, this, &TDirectoryListBox::enter);
}

void TDirectoryListBox::setDirectory(const std::string& folder) {
    // The folder is stored first because rebuild() and drive() work from it. The signal comes
    // last, so listeners find both lists already on the new folder.
    m_directory = normalFolder(folder);
    m_lastFolder[volumeOf(m_directory, m_volumes())] = m_directory;
    rebuild();
    if (m_fileList)
        m_fileList->setDirectory(m_directory);
    emit directoryChanged(m_directory);
}

std::string TDirectoryListBox::drive() const {
    return volumeOf(m_directory, m_volumes());
}

void TDirectoryListBox::setDrive(const std::string& volume) {
    if (volume.empty() || volume == drive())
        return;
    const auto last = m_lastFolder.find(volume);
    // With volume "/mnt/usb" and remembered "/mnt/usb/a/b", a missing b gives "/mnt/usb/a". The
    // length test ends the climb at the volume's root, even if that is not a folder either.
    std::string target = last != m_lastFolder.end() ? last->second : volume;
    // A remembered folder may be gone since; its nearest existing parent on the volume stands in.
    while (target.size() > volume.size() && !isFolder(target))
        target = std::filesystem::path(target).parent_path().string();
    setDirectory(target);
}

void TDirectoryListBox::setItemHeight(int height) {
    m_itemHeight = height;
    doItemsLayout();
}

std::string TDirectoryListBox::itemPath(int index) const {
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
    // The path is copied out before the move, since rebuild() clears the list and deletes entry
    // with it.
    const std::string path = entry->data(kBytesRole).toByteArray().toStdString();
    if (!path.empty() && path != m_directory)
        setDirectory(path);
}

void TDirectoryListBox::rebuild() {
    clear();
    const std::string found = volumeOf(m_directory, m_volumes());
    const std::string volume = found.empty() ? std::string(1, '/') : found;
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int level = 0;
    QListWidgetItem* current = nullptr;
    // Takes level by reference, so a row gets the depth that holds when add is called; raise level
    // before adding the row it is for.
    const auto add = [&](const std::string& text, const std::string& path, const QIcon& icon) {
        auto* entry = new QListWidgetItem(icon, displayName(text), this);
        entry->setData(kBytesRole, QByteArray::fromStdString(path));
        entry->setData(kLevelRole, level);
        return entry;
    };
    current = add(volume, volume, open);
    std::string path = volume;
    // For "/mnt/usb/a/b" on "/mnt/usb" the rest is "/a/b"; its leading "/" part is skipped. The
    // root gets level 0, a level 1, b level 2, and the sub-folders of b level 3.
    std::string rest = m_directory.size() > volume.size() ? m_directory.substr(volume.size()) : "";
    for (const auto& part : std::filesystem::path(rest)) {
        const std::string name = part.string();
        if (name.empty() || name == "/")
            continue;
        path = joinPath(path, name);
        ++level;
        current = add(name, path, open);
    }
    ++level;
    for (const std::string& name : readFolder(m_directory).folders)
        add(name, joinPath(m_directory, name), closed);
    // current was last set by the path rows, so the focus lands on the open folder and not on a
    // sub-folder.
    setCurrentItem(current);
}

// --- TDriveComboBox ---

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
    refresh();
    setDrive(volumeOf(currentFolder(), mountedVolumes()));
    // activated comes from the user's choice alone, so setDrive() and refresh() do not raise
    // driveChosen.
    connect(this, &QComboBox::activated, this, [this] { emit driveChosen(drive()); });
}

void TDriveComboBox::refresh() {
    const std::string shown = drive();
    // Emptying and refilling moves the current index, which listeners should not take for a change
    // of drive.
    QSignalBlocker block(this);
    clear();
    for (const std::string& root : mountedVolumes())
        addItem(displayName(root), QByteArray::fromStdString(root));
    setDrive(shown);
}

std::string TDriveComboBox::drive() const {
    return currentData().toByteArray().toStdString();
}

void TDriveComboBox::setDrive(const std::string& volume) {
    const int index = findData(QByteArray::fromStdString(volume));
    // An unknown volume leaves the choice as it is; after a refresh that lost the shown volume,
    // that is the first entry.
    if (index >= 0)
        setCurrentIndex(index);
}

void TDriveComboBox::showPopup() {
    // Volumes come and go while the program runs; the list shows those mounted now.
    refresh();
    QComboBox::showPopup();
}

// --- TFilterComboBox ---

TFilterComboBox::TFilterComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    // Unlike activated, this signal also follows changes of the index made by code.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (m_fileList)
            m_fileList->setMask(mask());
    });
}

void TFilterComboBox::setFilter(const QString& filter) {
    m_filter = filter;
    // The first addItem makes its entry current while m_masks is still empty, so without the block
    // the file list would be read with the "*.*" fallback.
    QSignalBlocker block(this);
    clear();
    m_masks.clear();
    for (const FilterEntry& entry : parseFilter(filter)) {
        addItem(entry.description);
        m_masks << entry.pattern;
    }
    setCurrentIndex(m_masks.isEmpty() ? -1 : 0);
    block.unblock();
    // The blocked signals told the file list nothing, so it gets the new mask here, once.
    if (m_fileList)
        m_fileList->setMask(mask());
}

QString TFilterComboBox::mask() const {
    const int index = currentIndex();
    return (index >= 0 && index < m_masks.size()) ? m_masks[index] : QStringLiteral("*.*");
}

void TFilterComboBox::setFileList(TFileListBox* list) {
    m_fileList = list;
    // Applies the current mask at once, so the list need not wait for the next choice; null
    // detaches it.
    if (m_fileList)
        m_fileList->setMask(mask());
}

} // namespace vcl
