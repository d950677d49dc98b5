/*
 * Runs a Qt file dialog set up from the stored filter, index, name and folder, and writes the
 * choice back. The dialog is built afresh for each execute, so what carries over to the next one
 * is in the members. These are written only after both early returns, which is why a cancelled
 * dialog leaves them alone.
 */
#include "TOpenDialog.h"

#include "FileFilter.h"
#include "FocusReturn.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>
#include <algorithm>

namespace vcl {

TOpenDialog::TOpenDialog(QWidget* parent) : QObject(parent), m_parentWidget(parent) {}

bool TOpenDialog::execute() {
    const FocusReturn focusBack(m_parentWidget);
    QFileDialog dialog(m_parentWidget);
    dialog.setObjectName(kOpenDialogName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The pattern stays out of the shown text, so each entry reads as its description.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setSizeGripEnabled(true);

    QStringList nameFilters, descriptions;
    for (const FilterEntry& entry : parseFilter(m_filter)) {
        // QDir's "*.*" wants a dot in the name; the platform's matches every name.
        QStringList patterns = entry.pattern.split(';', Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : p.trimmed();
        // Qt reads the patterns from the brackets, separated by spaces: "Music|*.mp3;*.wav"
        // becomes "Music (*.mp3 *.wav)". Both lists grow together, so one index fits either.
        nameFilters << entry.description + QStringLiteral(" (") + patterns.join(' ') + ')';
        descriptions << entry.description;
    }
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        // From 1-based to 0-based, held in range: with 3 entries, 9 gives 2 and 0 gives 0. The
        // clamp needs at least one entry, which the test above ensures.
        const int index = std::clamp(m_filterIndex, 1, int(nameFilters.size())) - 1;
        dialog.selectNameFilter(nameFilters[index]);
    }
    const QFileInfo last(QFile::decodeName(QByteArray::fromStdString(m_fileName)));
    // A set initial folder wins over the folder of the last name; with neither, Qt picks the
    // place.
    const QString folder = m_initialDir.empty()
                               ? (m_fileName.empty() ? QString() : last.absolutePath())
                               : QFile::decodeName(QByteArray::fromStdString(m_initialDir));
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    // Compared as QDir, not as strings, so a trailing slash makes no difference.
    if (!m_fileName.empty() && QDir(last.absolutePath()) == QDir(folder))
        dialog.selectFile(last.fileName());

    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return false;
    m_fileName = QFile::encodeName(files.front()).toStdString();
    // With the details hidden, Qt answers with the shown text: the description.
    const QString selected = dialog.selectedNameFilter();
    // Tries the full filter text first, then the description alone. If neither is found, the old
    // index stays.
    qsizetype chosen = nameFilters.indexOf(selected);
    if (chosen < 0)
        chosen = descriptions.indexOf(selected);
    if (chosen >= 0)
        m_filterIndex = int(chosen) + 1;
    return true;
}

} // namespace vcl
