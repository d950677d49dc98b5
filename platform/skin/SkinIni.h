#pragma once
// A tiny INI reader for skin.ini: "[section]" lines open a section, "key = value" lines fill
// it, lines starting with ';' or '#' are comments. Section and key names are case-insensitive
// (kept in lower case); later keys replace earlier ones; lines that fit no form are skipped.
#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace skin {

using IniSection = QHash<QString, QString>;
using IniFile = QHash<QString, IniSection>;

// Nothing where the text holds more than maxSections different sections: reading stops at the
// first one too many.
std::optional<IniFile> parseIni(const QByteArray& text, int maxSections);

} // namespace skin
