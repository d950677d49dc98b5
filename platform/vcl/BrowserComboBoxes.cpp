/*
 * Two combo boxes for picking files: one lists the mounted volumes and reports the user's choice,
 * the other lists file filters and passes the chosen one's mask to a linked file list. Both
 * rebuild their items with signals blocked, so that filling a list isn't taken for a choice.
 */
#include "ComboAccessible.h"
#include "FileBrowser.h"
#include "FileFilter.h"
#include "FilePaths.h"

namespace vcl {

// --- TDriveComboBox ---

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
    installComboAccessibility();
    refresh();
    setDrive(volumeOf(currentFolder(), mountedVolumes()));
    // activated fires for the user's choice only, so setDrive and refresh don't emit driveChosen.
    connect(this, &QComboBox::activated, this, [this] { emit driveChosen(drive()); });
}

void TDriveComboBox::refresh() {
    const std::string shown = drive();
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
    // A volume that isn't listed leaves the selection as it is.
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
    installComboAccessibility();
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (m_fileList)
            m_fileList->setMask(mask());
    });
}

void TFilterComboBox::setFilter(const QString& filter) {
    m_filter = filter;
    // addItem makes the first entry current before its mask is in m_masks; unblocked, the file
    // list would get the fallback mask first.
    QSignalBlocker block(this);
    clear();
    m_masks.clear();
    for (const FilterEntry& entry : parseFilter(filter)) {
        addItem(entry.description);
        m_masks << entry.pattern;
    }
    setCurrentIndex(m_masks.isEmpty() ? -1 : 0);
    block.unblock();
    if (m_fileList)
        m_fileList->setMask(mask());
}

QString TFilterComboBox::mask() const {
    const int index = currentIndex();
    return (index >= 0 && index < m_masks.size()) ? m_masks[index] : QStringLiteral("*.*");
}

void TFilterComboBox::setFileList(TFileListBox* list) {
    m_fileList = list;
    if (m_fileList)
        m_fileList->setMask(mask());
}

} // namespace vcl
