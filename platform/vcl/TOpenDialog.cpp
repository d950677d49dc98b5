#include "TOpenDialog.h"

#include "FileFilter.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>
#include <algorithm>

namespace vcl {

TOpenDialog::TOpenDialog(QWidget* parent) : QObject(parent), m_parentWidget(parent) {}

bool TOpenDialog::Execute() {
    QFileDialog dialog(m_parentWidget);
    dialog.setObjectName(kOpenDialogName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The pattern stays out of the shown text, so each entry reads as its description.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setSizeGripEnabled(true);

    QStringList nameFilters, descriptions;
    for (const FilterEntry& entry : ParseFilter(Filter)) {
        // QDir's "*.*" wants a dot in the name; the platform's matches every name.
        QStringList patterns = entry.pattern.split(';', Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : p.trimmed();
        nameFilters << entry.description + QStringLiteral(" (") + patterns.join(' ') + ')';
        descriptions << entry.description;
    }
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        const int index = std::clamp(FilterIndex, 1, int(nameFilters.size())) - 1;
        dialog.selectNameFilter(nameFilters[index]);
    }
    if (!FileName.empty()) {
        const QString shown = QFile::decodeName(QByteArray::fromStdString(FileName));
        dialog.setDirectory(QFileInfo(shown).absolutePath());
        dialog.selectFile(QFileInfo(shown).fileName());
    }

    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return false;
    FileName = QFile::encodeName(files.front()).toStdString();
    // With the details hidden, Qt answers with the shown text: the description.
    const QString selected = dialog.selectedNameFilter();
    qsizetype chosen = nameFilters.indexOf(selected);
    if (chosen < 0)
        chosen = descriptions.indexOf(selected);
    if (chosen >= 0)
        FilterIndex = int(chosen) + 1;
    return true;
}

} // namespace vcl
