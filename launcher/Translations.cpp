#include "Translations.h"

#include "InstallPaths.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

namespace {

bool isCLocale(const QByteArray& name) {
    return name == "C" || name == "POSIX" || name.startsWith("C.");
}

} // namespace

QLocale messagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty())
            continue;
        if (isCLocale(value))
            return QLocale::c();
        break;
    }
    return QLocale::system();
}

QStringList catalogueFolders() {
    return {dataFolder() + QStringLiteral("/translations"), QStringLiteral(":/i18n")};
}

bool loadCatalogue(QTranslator& translator, const QLocale& locale, const QString& name,
                   const QStringList& folders) {
    // The C locale's texts are the English ones in the source: no catalogue to look for.
    if (locale.language() == QLocale::C)
        return false;
    for (const QString& folder : folders) {
        // A cut-off file can load as a catalogue with nothing in it.
        if (translator.load(locale, name, QStringLiteral("_"), folder) && !translator.isEmpty())
            return true;
    }
    return false;
}

void installTranslations(QCoreApplication& application, const QLocale& locale) {
    // Qt's first, ours over it: a text of ours that Qt also has is ours.
    const std::pair<QString, QStringList> catalogues[] = {
        {QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)}},
        {QStringLiteral("lumvera-mp3"), catalogueFolders()}};
    for (const auto& [name, folders] : catalogues) {
        auto* translator = new QTranslator(&application);
        if (loadCatalogue(*translator, locale, name, folders))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

} // namespace app
