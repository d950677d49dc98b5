#pragma once
// The file-type filter text that the browser's filter combo box and the open dialog both take:
// "description|pattern|description|pattern...", where a pattern may hold several masks
// separated by ";".
#include <QList>
#include <QString>

namespace vcl {

struct FilterEntry {
    QString description;
    QString pattern; // as written, e.g. "*.mp3" or "*.mp3;*.mpa"
};

// One entry per description and pattern pair; a description without a pattern is dropped.
QList<FilterEntry> parseFilter(const QString& filter);

} // namespace vcl
