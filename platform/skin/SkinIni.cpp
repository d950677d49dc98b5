/*
 * Reads the text line by line into nested hashes, with one pointer to the open section deciding
 * where each key goes.
 */
#include "SkinIni.h"

#include <QList>

namespace skin {

std::optional<IniFile> parseIni(const QByteArray& text, int maxSections) {
    IniFile file;
    IniSection* current = nullptr;
    QString content = QString::fromUtf8(text);
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);
    const QList<QStringView> lines = QStringView(content).split(u'\n');
    for (QStringView raw : lines) {
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']'))
                continue;
            const QString name = line.mid(1, line.size() - 2).trimmed().toString().toLower();
            // After "[]" keys are dropped until the next named section.
            if (name.isEmpty()) {
                current = nullptr;
                continue;
            }
            // A repeated name does not count: with a limit of 2, a, b, a passes and a following c
            // ends the reading.
            if (!file.contains(name) && file.size() >= maxSections)
                return std::nullopt;
            // Inserting may move a QHash's values, so the pointer is taken anew at each section
            // line.
            current = &file[name];
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!current || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toString().toLower();
        if (!key.isEmpty())
            current->insert(key, line.mid(eq + 1).trimmed().toString());
    }
    return file;
}

} // namespace skin
