/*
 * Cuts the filter text at its bars and pairs the pieces: "A|*.a|B" yields one entry.
 */
#include "FileFilter.h"

#include <QStringList>

namespace vcl {

QList<FilterEntry> parseFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QList<FilterEntry> entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries.append({parts[i], parts[i + 1]});
    return entries;
}

} // namespace vcl
