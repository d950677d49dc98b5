#pragma once
// The user's language: the program's own catalogue and Qt's, so that the window and Qt's dialogs
// speak one language. Without a catalogue for the language, or with a damaged one, the texts
// stay in English and nothing is said about it.
#include <QLocale>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace app {

// The locale the user's messages are in: that of LC_ALL, LC_MESSAGES or LANG, with LANGUAGE's
// list of languages as Qt reads it. Under "C" or "POSIX" it is the C locale, whatever LANGUAGE
// says, as gettext has it.
QLocale messagesLocale();

// Where the program's catalogues are looked for, in order: the installed folder
// (share/lumvera-mp3/translations), then the copies compiled into the player.
QStringList catalogueFolders();

// Loads the first catalogue "<name>_<language>.qm" for the locale's languages from the folders,
// in order; a missing, damaged or empty file is passed over.
bool loadCatalogue(QTranslator& translator, const QLocale& locale, const QString& name,
                   const QStringList& folders);

// Installs, on the application object, the program's catalogue and Qt's own for the locale.
void installTranslations(QCoreApplication& application, const QLocale& locale = messagesLocale());

} // namespace app
