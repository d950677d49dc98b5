// The window in the user's language, on the offscreen platform: the catalogue for a locale
// found and installed with Qt's own, the English texts under C and English locales and where no
// catalogue is, a missing or damaged catalogue passed over without a word, and every shipped
// language's captions within their places.
#include "FormTestSupport.h"
#include "LumveraMP3.h"
#include "ScriptedMixer.h"
#include "Translations.h"
#include "WindowLayout.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>

using testsupport::FormParts;
using testsupport::ModalWatcher;

namespace {

// What Qt's message handler was given while a test ran.
QStringList g_messages;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    g_messages << text;
}

// The places of the captions, by their object names, with the English text each shows.
constexpr std::pair<const layout::Place*, const char*> kCaptions[] = {
    {&layout::kTitleCaption, " Title    :"}, {&layout::kArtistCaption, " Artist  :"},
    {&layout::kAlbumCaption, " Album :"},    {&layout::kYearCaption, " Year   :"},
    {&layout::kGenreCaption, "Genre  :"},    {&layout::kCommentCaption, "Comment :"},
    {&layout::kTimeCaption, " Time   :"},    {&layout::kVolumeCaption, "  Volume :"}};

} // namespace

class TestAppL10n : public QObject {
    Q_OBJECT

    std::unique_ptr<ModalWatcher> m_boxes;

    // The translators installTranslations put on the application, taken off again.
    static void uninstallTranslations() {
        for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

    static std::unique_ptr<TForm1> window() {
        auto script = std::make_shared<testsupport::MixerScript>();
        TForm1Options options{
            "fakesink", [script] { return std::make_unique<testsupport::ScriptedMixer>(script); }};
        return std::make_unique<TForm1>(options);
    }

    static TspSkinLabel* caption(const TForm1& form, const layout::Place& place) {
        return testsupport::part<TspSkinLabel>(form, place.name);
    }

    // The texts a person sees and a screen reader hears, in the window's order.
    static QStringList shownTexts(const TForm1& form) {
        const FormParts parts(form);
        QStringList texts;
        for (const TspSkinButton* b : {parts.playButton, parts.pauseButton, parts.volumeUpButton,
                                       parts.volumeDownButton, parts.closeButton})
            texts << b->toolTip() << b->accessibleName();
        for (const auto& [place, english] : kCaptions)
            texts << caption(form, *place)->Caption();
        texts << parts.fileMenu->title() << parts.openAction->text() << parts.exitAction->text()
              << parts.filterCombo->itemText(0) << parts.filterCombo->itemText(4)
              << parts.fileList->accessibleName() << parts.folderList->accessibleName()
              << parts.volumeBar->accessibleName() << parts.homePageLink->Caption();
        return texts;
    }

    static QStringList englishTexts() {
        QStringList texts;
        for (const char* hint : {"Play", "Pause", "Volume Up", "Volume Down", "Close"})
            texts << hint << hint;
        for (const auto& [place, english] : kCaptions)
            texts << english;
        texts << "&File"
              << "Open"
              << "Exit"
              << "All files (*.*)"
              << "MIDI files(*.mid)"
              << "Files"
              << "Folders"
              << "Volume"
              << "Lumvera MP3 page :lumvera.org";
        return texts;
    }

private slots:
    void initTestCase() { m_boxes = std::make_unique<ModalWatcher>(); }
    void cleanup() {
        uninstallTranslations();
        qInstallMessageHandler(nullptr);
        g_messages.clear();
    }

    void catalogueForTheLocaleIsFound_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("found");
        for (const char* language : LUMVERA_LANGUAGES)
            QTest::newRow(language) << QLocale(QString::fromLatin1(language)) << true;
        QTest::newRow("de_AT, by its language") << QLocale(QStringLiteral("de_AT")) << true;
        QTest::newRow("C") << QLocale::c() << false;
        QTest::newRow("en_US") << QLocale(QStringLiteral("en_US")) << false;
        QTest::newRow("ja_JP, no catalogue") << QLocale(QStringLiteral("ja_JP")) << false;
    }
    void catalogueForTheLocaleIsFound() {
        QFETCH(QLocale, locale);
        QFETCH(bool, found);
        QTranslator translator;
        QCOMPARE(app::loadCatalogue(translator, locale, QStringLiteral("lumvera-mp3"),
                                    app::catalogueFolders()),
                 found);
    }

    // A catalogue that cannot be read, or holds nothing, is passed over for the next folder's,
    // or for English, and nothing is said about it.
    void damagedOrMissingCatalogueIsPassedOverSilently_data() {
        QTest::addColumn<QByteArray>("bytes"); // of the file in the first folder; null: no file
        QTest::addColumn<bool>("fallsToTheCompiledIn");
        QTest::newRow("no file") << QByteArray() << true;
        QTest::newRow("empty file") << QByteArray("") << true;
        QTest::newRow("not a catalogue") << QByteArray("<TS>not compiled</TS>\n") << true;
        // The magic number of a .qm file, then a block that runs past the end.
        QTest::newRow("cut off") << QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd42ff")
                                 << true;
        QTest::newRow("only folder, no file") << QByteArray() << false;
        QTest::newRow("only folder, damaged") << QByteArray("\x00\x01garbage", 9) << false;
    }
    void damagedOrMissingCatalogueIsPassedOverSilently() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, fallsToTheCompiledIn);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (!bytes.isNull()) {
            QFile file(dir.filePath(QStringLiteral("lumvera-mp3_de.qm")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QStringList folders{dir.path()};
        if (fallsToTheCompiledIn)
            folders << QStringLiteral(":/i18n");
        qInstallMessageHandler(keepMessage);
        QTranslator translator;
        const bool loaded = app::loadCatalogue(translator, QLocale(QStringLiteral("de_DE")),
                                               QStringLiteral("lumvera-mp3"), folders);
        qInstallMessageHandler(nullptr);
        QCOMPARE(loaded, fallsToTheCompiledIn);
        QCOMPARE(translator.translate("TForm1", "Play"),
                 fallsToTheCompiledIn ? QStringLiteral("Wiedergabe") : QString());
        QCOMPARE(g_messages, QStringList());
    }

    void englishWhereNoCatalogueSpeaks_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("en_US") << QLocale(QStringLiteral("en_US"));
        QTest::newRow("en_GB") << QLocale(QStringLiteral("en_GB"));
        QTest::newRow("ja_JP") << QLocale(QStringLiteral("ja_JP"));
    }
    void englishWhereNoCatalogueSpeaks() {
        QFETCH(QLocale, locale);
        qInstallMessageHandler(keepMessage);
        app::installTranslations(*qApp, locale);
        const auto form = window();
        qInstallMessageHandler(nullptr);
        QCOMPARE(shownTexts(*form), englishTexts());
        QCOMPARE(g_messages, QStringList());
    }

    void germanWindow() {
        app::installTranslations(*qApp, QLocale(QStringLiteral("de_DE")));
        const auto form = window();
        QStringList german;
        for (const char* hint :
             {"Wiedergabe", "Pause", "Lautstärke erhöhen", "Lautstärke verringern", "Schließen"})
            german << QString::fromUtf8(hint) << QString::fromUtf8(hint);
        for (const char* text : {"Titel :", "Interpr.:", "Album :", "Jahr :", "Genre :", "Notiz:",
                                 "Zeit :", "Lautstärke"})
            german << QString::fromUtf8(text);
        german << "&Datei" << QString::fromUtf8("Öffnen") << "Beenden"
               << "Alle Dateien (*.*)"
               << "MIDI-Dateien (*.mid)"
               << "Dateien"
               << "Ordner" << QString::fromUtf8("Lautstärke") << "Lumvera-MP3-Seite: lumvera.org";
        QCOMPARE(shownTexts(*form), german);
    }

    // Qt's own catalogue comes with ours: the open dialog's buttons and labels are German too.
    void germanOpenDialog() {
        app::installTranslations(*qApp, QLocale(QStringLiteral("de_DE")));
        const auto form = window();
        form->show();
        QStringList buttons, labels;
        m_boxes->Then([&](QWidget* w) {
            for (const QPushButton* b : w->findChildren<QPushButton*>())
                if (b->isVisible())
                    buttons << b->text();
            for (const QLabel* l : w->findChildren<QLabel*>())
                if (l->isVisible() && !l->text().isEmpty())
                    labels << l->text();
            ModalWatcher::Close(w);
        });
        FormParts(*form).openAction->trigger();
        buttons.sort();
        QCOMPARE(buttons, QStringList({QString::fromUtf8("&Öffnen"), "Abbrechen"}));
        QVERIFY2(labels.contains(QStringLiteral("Suchen in:")), qPrintable(labels.join('|')));
        QVERIFY2(labels.contains(QStringLiteral("Datei&name:")), qPrintable(labels.join('|')));
    }

    // Each caption of each language fits its place in the skin's font, as the English ones do,
    // and so does the home-page link with its address.
    void captionsFitTheirPlaces_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : LUMVERA_LANGUAGES)
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void captionsFitTheirPlaces() {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/lumvera-mp3_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        const auto form = window();
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(!FormParts(*form).secondSkin->Empty());
        for (const auto& [place, english] : kCaptions) {
            const TspSkinLabel* label = caption(*form, *place);
            QVERIFY2(label->Caption() != QLatin1String(english), place->name);
            const skin::SkinElement* element = label->Element();
            QVERIFY(element);
            const QFontMetrics metrics(element->Font(QStringLiteral("font"), label->font()));
            const int width = metrics.horizontalAdvance(label->Caption());
            QVERIFY2(width <= place->width,
                     qPrintable(QStringLiteral("%1 \"%2\" is %3 px wide in a place of %4 px")
                                    .arg(QLatin1String(place->name), label->Caption())
                                    .arg(width)
                                    .arg(place->width)));
        }
        // The link may end in "..." with its whole text in the hint, but its address is what
        // a reader wants from it: each language's words leave it room.
        const TspSkinLabel* link = FormParts(*form).homePageLink;
        QCOMPARE(link->shownText(), link->Caption());
    }
};

QTEST_MAIN(TestAppL10n)
#include "test_app_l10n.moc"
