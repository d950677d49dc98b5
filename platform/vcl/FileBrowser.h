#pragma once
// The browser controls of the main window: volumes, folders, files and file types.
// Paths are kept as the file system's bytes (std::string): names that are not valid UTF-8
// still open. Only the text on screen is decoded.
#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FilePaths.h"

namespace vcl {

class TFileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TFileListBox(QWidget* parent = nullptr);

    // Each reads the folder again when the value differs from the one the list has.
    void SetDirectory(const std::string& folder);
    const std::string& Directory() const { return m_directory; }
    void SetMask(const QString& mask);
    QString Mask() const { return m_mask; }
    // Reads the folder again; afterwards no entry is selected.
    void Update();

    void SetItemHeight(int height);
    int ItemHeight() const { return m_itemHeight; }

    int ItemIndex() const; // -1 when no entry is selected
    void SetItemIndex(int index);
    std::string Name(int index) const;
    // The selected file's path; empty with no entry selected.
    std::string FileName() const;

signals:
    // The user selected the entry of path, with the mouse or with the keyboard (also the one
    // that was selected already, when clicked).
    void fileClicked(const std::string& path);
    // A double-click on the entry of path; its first press has raised fileClicked already.
    void fileActivated(const std::string& path);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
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
    void SetDirectory(const std::string& folder);
    const std::string& Directory() const { return m_directory; }
    // Moves to the last folder visited on that volume (at first its root); nothing happens
    // when the current folder already lies on it.
    void SetDrive(const std::string& volume);
    std::string Drive() const;

    void SetFileList(TFileListBox* list) { m_fileList = list; }
    void SetItemHeight(int height);
    int ItemHeight() const { return m_itemHeight; }
    std::string ItemPath(int index) const;

    // Where the list learns which volumes exist; MountedVolumes unless told otherwise.
    using VolumeSource = std::function<std::vector<std::string>()>;
    void SetVolumeSource(VolumeSource source) { m_volumes = std::move(source); }

signals:
    // The current folder is now folder.
    void directoryChanged(const std::string& folder);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void enter(QListWidgetItem* item);
    void rebuild();

    std::string m_directory;
    std::map<std::string, std::string> m_lastFolder; // volume -> last folder visited there
    VolumeSource m_volumes = MountedVolumes;
    TFileListBox* m_fileList = nullptr;
    int m_itemHeight = 16;
};

class TDriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TDriveComboBox(QWidget* parent = nullptr);

    // Reads the mounted volumes again, keeping the one shown when it is still there.
    void Refresh();
    std::string Drive() const;
    void SetDrive(const std::string& volume);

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
    void SetFilter(const QString& filter);
    QString Filter() const { return m_filter; }
    QString Mask() const;
    // Choosing an entry sets this list's mask to the entry's pattern.
    void SetFileList(TFileListBox* list);

private:
    QString m_filter;
    QStringList m_masks;
    TFileListBox* m_fileList = nullptr;
};

} // namespace vcl
