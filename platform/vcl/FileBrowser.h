#pragma once
// The browser controls of the main window: volumes, folders, files and file types.
// Paths are kept as the file system's bytes (std::string): names that are not valid UTF-8
// still open. Only the text on screen is decoded.
#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FilePaths.h"
#include "FolderReader.h"
#include "FolderWatcher.h"

namespace vcl {

class FileListModel;

// The plain files of one folder that match a mask. Its rows are a model (FileListModel) that
// holds only the names; the view draws the rows on the screen and nothing else.
class TFileListBox : public QListView {
    Q_OBJECT
public:
    explicit TFileListBox(QWidget* parent = nullptr);

    // Each reads the folder again when the value differs from the one the list has.
    void setDirectory(const std::string& folder);
    // As setDirectory, with a reading of the folder made by the caller (the folder list reads
    // it once for both lists): the plain files in it, sorted by name.
    void showDirectory(const std::string& folder, const std::vector<std::string>& files);
    const std::string& directory() const { return m_directory; }
    void setMask(const QString& mask);
    QString mask() const { return m_mask; }
    // Reads the folder again; afterwards no entry is selected.
    void reread();
    // Reads the folder again as it is now, keeping the selection of a file that is still
    // there. The list does this by itself when names in its folder change, and on F5.
    void refresh();
    // As refresh, with a reading of the folder made by the caller.
    void refreshFrom(const std::vector<std::string>& files);

    void setItemHeight(int height);
    int itemHeight() const { return m_itemHeight; }

    int count() const;
    int itemIndex() const; // -1 when no entry is selected
    void setItemIndex(int index);
    std::string fileNameAt(int index) const;
    // The selected file's path; empty with no entry selected.
    std::string filePath() const;
    // Where the row is drawn, in the viewport's coordinates (empty when there is no such row).
    QRect rowRect(int index) const;
    // How the list reads its folder (its own thread; a test's slow disk can stand in).
    FolderReader& reader() { return m_reader; }

signals:
    // The user selected the entry of path, with the mouse or with the keyboard (also the one
    // that was selected already, when clicked).
    void fileClicked(const std::string& path);
    // A double-click on the entry of path (its first press has raised fileClicked already),
    // or Return while it is selected.
    void fileActivated(const std::string& path);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<std::string> matching(const std::vector<std::string>& files) const;
    void showNames(const std::vector<std::string>& files);
    void followChange(const FolderChange& change);

    FileListModel* m_model;
    FolderReader m_reader;
    FolderWatcher m_watcher;
    std::string m_directory;
    QString m_mask = QStringLiteral("*.*");
    int m_itemHeight = 13;
};

class TDirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TDirectoryListBox(QWidget* parent = nullptr);

    // Makes folder current (remembered as the last folder of its volume), lists it and passes
    // it to the file list.
    void setDirectory(const std::string& folder);
    const std::string& directory() const { return m_directory; }
    // Moves to the last folder visited on that volume (at first its root); nothing happens
    // when the current folder already lies on it.
    void setDrive(const std::string& volume);
    std::string drive() const;

    void setFileList(TFileListBox* list) { m_fileList = list; }
    void setItemHeight(int height);
    int itemHeight() const { return m_itemHeight; }
    std::string itemPath(int index) const;
    // Lists the folder again as it is now, keeping the row that has the focus when it is still
    // there; a current folder that is gone gives way to its nearest parent that exists. The
    // list does this by itself when the folder's names change, and on F5 (which reads the file
    // list again too).
    void refresh();

    // Where the list learns which volumes exist; mountedVolumes unless told otherwise.
    using VolumeSource = std::function<std::vector<std::string>()>;
    void setVolumeSource(VolumeSource source) { m_volumes = std::move(source); }
    // How the list reads its folder, for both lists (its own thread; a test's slow disk can
    // stand in).
    FolderReader& reader() { return m_reader; }

signals:
    // The current folder is now folder.
    void directoryChanged(const std::string& folder);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Row {
        std::string name;
        std::string path;
        int level = 0;
        bool onPath = false; // the volume root, a folder above the current one or that one
    };
    void enter(QListWidgetItem* item);
    void goToParent();
    std::string nearestFolder(std::string folder) const;
    // The rows for the current folder with these sub-folders.
    std::vector<Row> rows(const std::vector<std::string>& subFolders) const;
    void fill(const std::vector<Row>& rows, const std::string& focused);
    // Shows the sub-folders, keeping the focused row where it is still there.
    void showSubFolders(std::vector<std::string> subFolders);
    void followChange(const FolderChange& change);
    // Reads the folder again and shows its sub-folders; with files, its files too.
    void readAgain(bool withFiles);

    FolderReader m_reader;
    FolderWatcher m_watcher;
    std::string m_directory;
    std::vector<std::string> m_subFolders;           // as shown, sorted by name
    std::map<std::string, std::string> m_lastFolder; // volume -> last folder visited there
    VolumeSource m_volumes = mountedVolumes;
    TFileListBox* m_fileList = nullptr;
    int m_itemHeight = 16;
};

class TDriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TDriveComboBox(QWidget* parent = nullptr);

    // Reads the mounted volumes again, keeping the one shown when it is still there.
    void refresh();
    std::string drive() const;
    void setDrive(const std::string& volume);

signals:
    // The user picked volume from the list (also the one already shown).
    void driveChosen(const std::string& volume);

protected:
    void showPopup() override;
};

class TFilterComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TFilterComboBox(QWidget* parent = nullptr);

    // "description|pattern|description|pattern...": one entry per pair, the first chosen.
    void setFilter(const QString& filter);
    QString filter() const { return m_filter; }
    QString mask() const;
    // Choosing an entry sets this list's mask to the entry's pattern.
    void setFileList(TFileListBox* list);

private:
    QString m_filter;
    QStringList m_masks;
    TFileListBox* m_fileList = nullptr;
};

} // namespace vcl
