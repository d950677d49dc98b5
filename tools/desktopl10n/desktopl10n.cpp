// Writes the translated lines of the desktop entry and the AppStream metainfo at build time,
// from the program's own catalogues: after each line whose English text is one of the texts
// below, the same line once per language (Key[ll]=... in the entry, <element xml:lang="ll">
// in the metainfo). Every other line is copied as it is, so the templates stay plain files
// that anyone can change.
//
// Usage: lumvera-desktop-l10n TEMPLATE OUTPUT CATALOGUE_FOLDER LANGUAGE...
// (TEMPLATE: a .desktop or .xml file; the catalogues are CATALOGUE_FOLDER/lumvera-mp3_LL.qm)
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Text {
    const char* context;
    const char* source;
};

// The window's own texts where the desktop shows the same thing (the name, the two actions),
// the others in contexts of their own.
constexpr Text kTexts[] = {
    {"TForm1", QT_TRANSLATE_NOOP("TForm1", "Lumvera MP3")},
    {"TForm1", QT_TRANSLATE_NOOP("TForm1", "Play")},
    {"TForm1", QT_TRANSLATE_NOOP("TForm1", "Pause")},
    //: The desktop entry's generic name, shown under or beside the program's name in menus.
    {"DesktopEntry", QT_TRANSLATE_NOOP("DesktopEntry", "Audio Player")},
    //: The desktop entry's comment, the menu's tooltip for the program.
    {"DesktopEntry",
     QT_TRANSLATE_NOOP("DesktopEntry",
                       "Browse, play and tag-view MP3, WMA, WAV, MIDI and other audio files")},
    //: Words a menu's search finds the program by: separated by semicolons and ending in one.
    //: Keep the English words that people of your language search with too.
    {"DesktopEntry", QT_TRANSLATE_NOOP("DesktopEntry", "music;audio;player;mp3;id3;tag;")},
    //: The software centre's one-line summary of the program.
    {"Metainfo", QT_TRANSLATE_NOOP("Metainfo", "Small, fast, skinned audio player")},
    //: A word the software centre's search finds the program by.
    {"Metainfo", QT_TRANSLATE_NOOP("Metainfo", "music")},
    //: A word the software centre's search finds the program by.
    {"Metainfo", QT_TRANSLATE_NOOP("Metainfo", "mp3")},
    //: A word the software centre's search finds the program by.
    {"Metainfo", QT_TRANSLATE_NOOP("Metainfo", "player")},
    //: The caption of the program's screenshot in the software centre.
    {"Metainfo", QT_TRANSLATE_NOOP("Metainfo", "The player with a track open")},
};

const Text* textOf(const QString& english) {
    for (const Text& text : kTexts)
        if (english == QLatin1String(text.source))
            return &text;
    return nullptr;
}

struct Language {
    QString code;
    std::unique_ptr<QTranslator> catalogue;
};

QString xmlUnescaped(QString s) {
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&apos;"), QLatin1String("'"));
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

// One line of the template and the translated lines that follow it.
QStringList translated(const QString& line, bool xml, const std::vector<Language>& languages) {
    static const QRegularExpression entry(
        QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
    static const QRegularExpression element(
        QStringLiteral("^(\\s*)<(name|summary|keyword|caption)>([^<]*)</\\2>\\s*$"));
    QStringList lines{line};
    const QRegularExpressionMatch m = (xml ? element : entry).match(line);
    if (!m.hasMatch())
        return lines;
    const Text* text = textOf(xml ? xmlUnescaped(m.captured(3)) : m.captured(2));
    if (!text)
        return lines;
    for (const Language& language : languages) {
        QString t = language.catalogue->translate(text->context, text->source);
        if (t.isEmpty())
            continue;
        if (xml) {
            lines << QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                         .arg(m.captured(1), m.captured(2), language.code, t.toHtmlEscaped());
        } else {
            // One line each: a line break would end the value.
            t.replace(u'\n', u' ');
            if (m.captured(1) == QLatin1String("Keywords") && !t.endsWith(u';'))
                t += u';';
            lines << QStringLiteral("%1[%2]=%3").arg(m.captured(1), language.code, t);
        }
    }
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5) {
        std::fputs("usage: lumvera-desktop-l10n TEMPLATE OUTPUT CATALOGUE_FOLDER LANGUAGE...\n",
                   stderr);
        return 2;
    }
    std::vector<Language> languages;
    for (const QString& code : args.mid(4)) {
        auto catalogue = std::make_unique<QTranslator>();
        const QString path = QStringLiteral("%1/lumvera-mp3_%2.qm").arg(args[3], code);
        if (!catalogue->load(path)) {
            std::fprintf(stderr, "lumvera-desktop-l10n: cannot read %s\n", qPrintable(path));
            return 1;
        }
        languages.push_back({code, std::move(catalogue)});
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "lumvera-desktop-l10n: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const bool xml = args[1].endsWith(QLatin1String(".xml"));
    QStringList out;
    for (const QString& line : QString::fromUtf8(in.readAll()).split(u'\n'))
        out << translated(line, xml, languages);
    QSaveFile file(args[2]);
    if (!file.open(QIODevice::WriteOnly) || file.write(out.join(u'\n').toUtf8()) < 0 ||
        !file.commit()) {
        std::fprintf(stderr, "lumvera-desktop-l10n: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
