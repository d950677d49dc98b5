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
    QString Filter;
    // 1-based, as the platform counts: the entry chosen when the dialog opens and, after
    // Execute, the one in use when a file was chosen.
    int FilterIndex = 1;
    // The chosen path as the file system's bytes; the name shown when the dialog opens.
    std::string FileName;

    // Shows the dialog modally; true when a file was chosen (FileName and FilterIndex set),
    // false when cancelled (nothing changed).
    bool Execute();

private:
    QWidget* m_parentWidget;
};

} // namespace vcl
