#pragma once
// The open-file dialog: Qt's own dialog (the same on every desktop), one file, typed names of
// missing files accepted. It remembers the file type and the name last chosen in it.
#include <QObject>
#include <QString>
#include <string>

class QWidget;

namespace vcl {

inline constexpr const char* kOpenDialogName = "OpenDialog";

class TOpenDialog : public QObject {
    Q_OBJECT
public:
    explicit TOpenDialog(QWidget* parent = nullptr);

    // "description|pattern|description|pattern..."; "*.*" means every file.
    void setFilter(const QString& filter) { m_filter = filter; }
    const QString& filter() const { return m_filter; }
    // 1-based, as the platform counts: the entry chosen when the dialog opens and, after
    // execute, the one in use when a file was chosen.
    int filterIndex() const { return m_filterIndex; }
    void setFilterIndex(int index) { m_filterIndex = index; }
    // The chosen path as the file system's bytes; the name shown when the dialog opens.
    const std::string& fileName() const { return m_fileName; }
    void setFileName(const std::string& path) { m_fileName = path; }
    // The folder the dialog opens in (the file system's bytes); the name last chosen is shown
    // only when it lies in that folder. Empty: the folder of the name last chosen.
    void setInitialDir(const std::string& folder) { m_initialDir = folder; }
    const std::string& initialDir() const { return m_initialDir; }

    // Shows the dialog modally; true when a file was chosen (fileName and filterIndex set),
    // false when cancelled (nothing changed).
    bool execute();

private:
    QWidget* m_parentWidget;
    QString m_filter;
    int m_filterIndex = 1;
    std::string m_fileName;
    std::string m_initialDir;
};

} // namespace vcl
