// The main window on the offscreen platform: its components, start state, browser, track
// selection and closing, with real folders, real MP3 files and the real media player.
#include "Application.h"
#include "FormTestSupport.h"
#include "LumveraMP3.h"
#include "MessageBoxes.h"
#include "ScriptedMixer.h"
#include "TOpenDialog.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <memory>

using testsupport::becomesReady;
using testsupport::bytes;
using testsupport::entryIndex;
using testsupport::FormParts;
using testsupport::ModalWatcher;

using testsupport::clickEntry;
using testsupport::openError;
using testsupport::tagLabels;

// Runs each test on a fresh window over one shared set of files. initTestCase makes the files once
// and makes their folder the current one, where the browser starts; init then builds a watcher and
// a window for each test, and cleanup destroys them. The files stay for the whole run, so a test
// that changed them would disturb the exact lists and counts checked in startState and
// filtersAndFolders. Qt Test runs only private slots that take no parameters and return nothing,
// so makeForm and parts can stand among the tests without being run.
class TestApp : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_sound; // an untagged MP3 of 3 s
    std::unique_ptr<ModalWatcher> m_boxes;
    std::unique_ptr<TForm1> m_form;
    QList<QUrl> m_opened;

    std::string path(const char* name) const { return bytes(m_dir.filePath(name)); }

public slots:
    // QDesktopServices calls this by its name through the meta-object, so it must stay a slot with
    // a single QUrl parameter.
    void openUrl(const QUrl& url) { m_opened << url; }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QDir().mkpath(m_dir.filePath("sub/inner"));
        QDir().mkpath(m_dir.filePath(".hidden"));
        m_sound = m_dir.filePath("sub/sound.mp3");
        QVERIFY(testsupport::MakeMp3(m_sound, 3.0));
        QVERIFY(QFile::copy(m_sound, m_dir.filePath("plain.mp3")));
        // The first byte of each frame is the encoding: 0 for single-byte text, 1 for UTF-16 with
        // a mark. The lengths are given because a literal that starts with a zero would otherwise
        // end there; the 10 of the title also takes in the literal's closing zero. The year is
        // split into two literals because "\02024" would be read as the octal escape \020 followed
        // by "24". Artist and album differ in byte order, so both orders are covered.
        const std::string tag = testsupport::Tag({
            testsupport::Frame("TIT2", std::string("\0Caf\xe9 Ol\xe9", 10)),
            testsupport::Frame("TPE1",
                               std::string(1, '\x01') +
                                   testsupport::Utf16(u8"Zo\u00eb \u00dcn\u00efcode", true)),
            testsupport::Frame("TALB", std::string(1, '\x01') +
                                           testsupport::Utf16(u8"\u00c5lbum \u2160", false)),
            testsupport::Frame("TYER", std::string("\0"
                                                   "2024",
                                                   5)),
            testsupport::Frame("TCON", std::string("\0Rock", 5)),
            testsupport::Frame("COMM", std::string("\0eng\0Nice tune", 14)),
        });
        QVERIFY(testsupport::WriteTagged(m_dir.filePath("tagged.mp3"), tag, m_sound));
        // 4096 equal bytes hold no audio, so this file is listed like a track but fails to open.
        QFile broken(m_dir.filePath("broken.mp3"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(4096, 'x'));
        broken.close();
        // Empty files are enough here, since they serve the file list and its masks. The dot-file
        // must not show up in any list, even though its ending fits the MP3 mask.
        for (const char* name : {"tune.mid", "notes.txt", ".hidden.mp3"}) {
            QFile f(m_dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // This has to happen before init builds the first window, because startState expects the
        // browser to begin in the current folder.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        // Sends https addresses to openUrl, so a click on the link is recorded and no browser is
        // started.
        QDesktopServices::setUrlHandler("https", this, "openUrl");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("https"); }

    void init() {
        // The title belongs to the whole process and a selected track replaces it with its path,
        // so every test has to set it back.
        vcl::setApplicationTitle("Lumvera MP3");
        m_boxes = std::make_unique<ModalWatcher>();
        makeForm({});
    }
    // A window on the system's mixer, or on the scripted one when it is given.
    void makeForm(std::shared_ptr<testsupport::MixerScript> script) {
        // The old window goes before the new one is built, so that two never exist together when a
        // test calls this again after init.
        m_form.reset();
        // fakesink throws the sound away, so no audio device is needed; sync=true holds it to the
        // clock, so the position still advances in real time.
        TForm1Options options{"fakesink sync=true", {}};
        if (script)
            options.makeMixer = [script] {
                // The mixer shares the script with the test, which can therefore read the recorded
                // calls even after the window and its mixer are gone.
                return std::make_unique<testsupport::ScriptedMixer>(script);
            };
        m_form = std::make_unique<TForm1>(options);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    // Looks every part up again on each call. The pointers are good only as long as the present
    // window lives, so they must not be kept across makeForm.
    FormParts parts() const { return FormParts(*m_form); }
    void cleanup() {
        // The window goes first, so the watcher is still there to close a box that comes up
        // meanwhile.
        m_form.reset();
        m_boxes.reset();
    }

    void componentsInTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, const char* kind, QRect place, const char* text) {
            QTest::newRow(name) << name << kind << place << text;
        };
        // Places are relative to the parent widget: the five buttons count from the tool panel and
        // follow each other in steps of their width, 1, 76, 151, 226, 301, while the other rows
        // count from the client area.
        row("spSkinPanel1", "TspSkinPanel", {0, 0, 417, 41}, "spSkinPanel1");
        row("spSkinButton1", "TspSkinButton", {1, 1, 75, 39}, "Play");
        row("spSkinButton2", "TspSkinButton", {76, 1, 75, 39}, "Pause");
        row("spSkinButton3", "TspSkinButton", {151, 1, 75, 39}, "Volume Up");
        row("spSkinButton4", "TspSkinButton", {226, 1, 75, 39}, "Volume Down");
        row("spSkinButton5", "TspSkinButton", {301, 1, 75, 39}, "Close");
        row("FileListBox1", "vcl::TFileListBox", {208, 128, 193, 145}, "");
        row("Dir", "vcl::TDirectoryListBox", {16, 128, 185, 145}, "");
        // An empty text leaves a combo box's text unchecked; which volume is shown here depends on
        // the machine.
        row("DriveC", "vcl::TDriveComboBox", {16, 80, 385, 19}, "");
        row("FilterComboBox1", "vcl::TFilterComboBox", {16, 104, 385, 21}, "All files (*.*)");
        // Blanks inside the captions count, because they are compared exactly.
        row("spSkinLabel1", "TspSkinLabel", {16, 304, 41, 21}, " Title    :");
        row("spSkinLabel2", "TspSkinLabel", {16, 328, 41, 21}, " Artist  :");
        row("spSkinLabel3", "TspSkinLabel", {16, 352, 41, 21}, " Album :");
        row("spSkinLabel4", "TspSkinLabel", {16, 376, 41, 21}, " Year   :");
        row("slin", "TspSkinLabel", {16, 424, 57, 21}, "Comment :");
        row("title", "TspSkinLabel", {64, 304, 329, 21}, "");
        row("artist", "TspSkinLabel", {64, 328, 329, 21}, "");
        row("album", "TspSkinLabel", {64, 352, 329, 21}, "");
        row("year", "TspSkinLabel", {64, 376, 329, 21}, "");
        row("comment", "TspSkinLabel", {80, 424, 313, 21}, "");
        row("VolumeBar", "vcl::TProgressBar", {80, 448, 313, 17}, "");
        row("spSkinLabel11", "TspSkinLabel", {16, 448, 57, 21}, "  Volume :");
        row("spSkinLabel12", "TspSkinLabel", {160, 280, 41, 21}, " Time   :");
        row("spSkinLabel13", "TspSkinLabel", {208, 280, 41, 21}, "  00:00");
        row("spSkinLabel14", "TspSkinLabel", {104, 480, 193, 21}, "Lumvera MP3 page :lumvera.org");
        row("spSkinLabel5", "TspSkinLabel", {16, 400, 41, 21}, "Genre  :");
        row("genre", "TspSkinLabel", {64, 400, 329, 21}, "");
    }
    void componentsInTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        auto* widget = m_form->findChild<QWidget*>(name);
        QVERIFY(widget);
        // The meta-object gives the class name with its namespace, hence "vcl::" in the rows.
        QCOMPARE(QString(widget->metaObject()->className()), kind);
        if (widget == parts().toolPanel && !parts().skin->Empty()) {
            // A loaded skin places the tool bar at the top of its own client area.
            QCOMPARE(widget->height(), 41);
        } else {
            QCOMPARE(widget->geometry(), place);
        }
        // The panel's own name starts with "spSkinPanel", so it falls to the client area like the
        // labels and lists.
        QWidget* expectedParent =
            name.startsWith("spSkinButton") ? parts().toolPanel : parts().client;
        QCOMPARE(widget->parentWidget(), expectedParent);
        if (auto* label = qobject_cast<TspSkinLabel*>(widget))
            QCOMPARE(label->Caption(), text);
        else if (auto* button = qobject_cast<TspSkinButton*>(widget))
            QCOMPARE(button->Hint(), text);
        else if (auto* panel = qobject_cast<TspSkinPanel*>(widget))
            QCOMPARE(panel->Caption(), text);
        else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !text.isEmpty())
            QCOMPARE(combo->currentText(), text);
        QCOMPARE(widget->font().pixelSize(), 11);
    }

    void windowAndMenu() {
        TForm1& f = *m_form;
        const FormParts p(f);
        QCOMPARE(f.windowTitle(), QString("Lumvera MP3"));
        QCOMPARE(f.pos(), QPoint(266, 111));
        QCOMPARE(p.client->size(), QSize(417, 508));
        QCOMPARE(p.client->mapTo(&f, QPoint(0, 0)).x(), 0);
        // Equal minimum and maximum sizes mean that the user can't resize the window.
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!f.windowIcon().isNull());
        QCOMPARE(p.fileMenu->title(), QString("&File"));
        // Compares the whole list in order, so an extra entry, even a separator, would fail here.
        QCOMPARE(p.fileMenu->actions(), (QList<QAction*>{p.openAction, p.exitAction}));
        QCOMPARE(p.openAction->text(), QString("Open"));
        QCOMPARE(p.exitAction->text(), QString("Exit"));
        QCOMPARE(p.openAction->shortcut(), QKeySequence(QKeySequence::Open));
        QVERIFY(p.exitAction->shortcut().isEmpty());
        QVERIFY(!p.openAction->icon().isNull());
        QVERIFY(!p.exitAction->icon().isNull());
        QCOMPARE(p.timer->interval(), 1000);
        QVERIFY(!p.timer->isActive());
        QCOMPARE(p.fileList->itemHeight(), 13);
        QCOMPARE(p.folderList->itemHeight(), 16);
        // Some of these are not widgets, so they are looked up as plain QObjects; the second
        // argument makes a failure tell which name is missing.
        for (const char* name : {"MediaPlayer1", "sp", "sp1", "spSkinForm1", "spSkinHint1",
                                 "OpenDialog1", "Timer1", "MainMenu1", "File1", "Open1", "Exit1"})
            QVERIFY2(f.findChild<QObject*>(name), name);
        QVERIFY(p.hint->Active());
        QCOMPARE(p.homePageLink->cursor().shape(), Qt::PointingHandCursor);
        // The link text fits its label in the window's font.
        QVERIFY(QFontMetrics(p.homePageLink->font()).horizontalAdvance(p.homePageLink->Caption()) <=
                193);
    }

    void startState() {
        TForm1& f = *m_form;
        const FormParts p(f);
        const std::string cwd = bytes(m_dir.path());
        QCOMPARE(vcl::applicationTitle(), QString("Lumvera MP3"));
        QCOMPARE(p.driveCombo->drive(), vcl::volumeOf(cwd, vcl::mountedVolumes()));
        // The browser holds the path with symbolic links resolved, and the temporary folder may
        // lie behind one, so the canonical path is compared.
        QCOMPARE(p.folderList->directory(), bytes(QDir::current().canonicalPath()));
        QCOMPARE(p.fileList->directory(), p.folderList->directory());
        std::vector<std::string> names;
        for (int i = 0; i < p.fileList->count(); ++i)
            names.push_back(p.fileList->fileNameAt(i));
        // The order matters too: the list is sorted by name. The folder "sub" and the dot-file are
        // absent.
        QCOMPARE(names, (std::vector<std::string>{"broken.mp3", "notes.txt", "plain.mp3",
                                                  "tagged.mp3", "tune.mid"}));
        QCOMPARE(p.fileList->itemIndex(), -1);
        QCOMPARE(p.filterCombo->currentIndex(), 0);
        QCOMPARE(p.filterCombo->count(), 5);
        QCOMPARE(tagLabels(f), QStringList(6, QString()));
        QVERIFY(!p.currentTag());
        QVERIFY(!p.player->isOpen());
        QVERIFY(m_boxes->seen().empty());
    }

    void filtersAndFolders() {
        TForm1& f = *m_form;
        const FormParts p(f);
        p.filterCombo->setCurrentIndex(4); // MIDI files(*.mid)
        QCOMPARE(p.filterCombo->currentText(), QString("MIDI files(*.mid)"));
        QCOMPARE(p.fileList->count(), 1);
        QCOMPARE(p.fileList->fileNameAt(0), std::string("tune.mid"));
        // The MP3 mask leaves broken.mp3, plain.mp3 and tagged.mp3 of the five visible files; the
        // list goes by names, not by content.
        p.filterCombo->setCurrentIndex(1);
        QCOMPARE(p.fileList->count(), 3); // dot-files hidden
        // Selects a row first, so that the -1 below shows that a change of mask drops the
        // selection.
        p.fileList->setItemIndex(0);
        p.filterCombo->setCurrentIndex(0);
        QCOMPARE(p.fileList->count(), 5);
        QCOMPARE(p.fileList->itemIndex(), -1);

        // Entering a folder moves the file list there, nothing selected, the mask kept.
        p.filterCombo->setCurrentIndex(1);
        // The row is searched by its full path, because its number depends on what else the folder
        // list shows.
        int sub = -1;
        for (int i = 0; i < p.folderList->count(); ++i)
            if (p.folderList->itemPath(i) == bytes(QDir::current().canonicalPath() + "/sub"))
                sub = i;
        QVERIFY(sub >= 0);
        // The clicks go to the viewport, which is the widget that receives mouse events in an item
        // view and the one visualItemRect measures from.
        testsupport::DoubleClick(p.folderList->viewport(),
                                 p.folderList->visualItemRect(p.folderList->item(sub)).center());
        QCOMPARE(p.fileList->directory(), bytes(QDir::current().canonicalPath() + "/sub"));
        // Only sound.mp3 counts; "inner" beside it is a folder.
        QCOMPARE(p.fileList->count(), 1);
        QCOMPARE(p.fileList->itemIndex(), -1);
        // Picking the volume already shown changes nothing.
        const std::string before = p.folderList->directory();
        // The signal is emitted by hand to stand for the user picking the same volume again.
        emit p.driveCombo->driveChosen(p.driveCombo->drive());
        QCOMPARE(p.folderList->directory(), before);
    }

    void taggedTrackFillsLabelsAndTitle() {
        TForm1& f = *m_form;
        const FormParts p(f);
        QVERIFY(clickEntry(f, "tagged.mp3"));
        QVERIFY(m_boxes->seen().empty());
        QCOMPARE(p.fileList->filePath(), path("tagged.mp3"));
        // The player counts as open right after the click, but its mode may still be mpNotReady,
        // so the mode is compared only after becomesReady has waited.
        QVERIFY(p.player->isOpen());
        QVERIFY(becomesReady(*p.player));
        // Selecting a track opens it without playing it.
        QCOMPARE(p.player->mode(), mpStopped);
        QCOMPARE(p.player->fileName(), path("tagged.mp3"));
        QVERIFY(p.timer->isActive());
        // The order is that of tagLabels: title, artist, album, year, comment, genre. The byte
        // 0xE9 of the title has become U+00E9, and both UTF-16 byte orders come out right.
        QCOMPARE(tagLabels(f), (QStringList{u8"Caf\u00e9 Ol\u00e9", u8"Zo\u00eb \u00dcn\u00efcode",
                                            u8"\u00c5lbum \u2160", "2024", "Nice tune", "Rock"}));
        QCOMPARE(vcl::applicationTitle(), QString::fromStdString(path("tagged.mp3")));
        QCOMPARE(f.windowTitle(), vcl::applicationTitle());

        // A file without a tag empties the labels; the title still becomes its path.
        const TID3v2* first = p.currentTag();
        QVERIFY(clickEntry(f, "plain.mp3"));
        // The new reader may have been given the address of the old one, so an equal pointer is
        // accepted when the title is empty. The old pointer is only compared, never followed,
        // since its object may be gone.
        QVERIFY(p.currentTag() != first || p.currentTag()->Title.empty());
        QCOMPARE(tagLabels(f), QStringList(6, QString()));
        QCOMPARE(vcl::applicationTitle(), QString::fromStdString(path("plain.mp3")));
    }

    void failedOpenShowsTheErrorAndKeepsLabels() {
        TForm1& f = *m_form;
        const FormParts p(f);
        QVERIFY(clickEntry(f, "tagged.mp3"));
        const QStringList labels = tagLabels(f);
        QVERIFY(p.timer->isActive());
        // A separate player opens the same file to learn the wording of the error, which comes
        // from the media layer and is not fixed here.
        const QString message = openError(path("broken.mp3"));
        QVERIFY(!message.isEmpty());

        QVERIFY(clickEntry(f, "broken.mp3"));
        // The failure arrives through the event loop, so the test waits for the box. No action is
        // queued, so the watcher closes it at once.
        QTRY_COMPARE(m_boxes->seen().size(), size_t(1));
        const ModalWatcher::Seen box = m_boxes->seen().front();
        QCOMPARE(box.name, QString(vcl::kErrorBoxName));
        // The caption is still the path of the track before, because a failed open does not change
        // the application title.
        QCOMPARE(box.caption, QString::fromStdString(path("tagged.mp3")));
        QCOMPARE(box.text,
                 vcl::errorBoxText(playback::openFailureText(path("broken.mp3"), message)));
        QVERIFY(!p.player->isOpen()); // the previous track is closed too
        // By now the reader belongs to the broken file and has no title, while the labels still
        // show the track before. After a failed open the two disagree, so the labels must not be
        // taken for the current tag.
        QVERIFY(p.currentTag() && p.currentTag()->Title.empty());
        QCOMPARE(tagLabels(f), labels);
        QCOMPARE(vcl::applicationTitle(), QString::fromStdString(path("tagged.mp3")));
        QVERIFY(p.timer->isActive());
    }

    void failedFirstOpenLeavesTheTimerOff() {
        TForm1& f = *m_form;
        const FormParts p(f);
        QVERIFY(clickEntry(f, "notes.txt"));
        QTRY_COMPARE(m_boxes->seen().size(), size_t(1));
        QCOMPARE(m_boxes->seen().front().caption, QString("Lumvera MP3"));
        // The timer starts with the first track that opens; the failure in the test above leaves
        // it running only because a track had opened before.
        QVERIFY(!p.timer->isActive());
        QCOMPARE(vcl::applicationTitle(), QString("Lumvera MP3"));
    }

    void dialogCancelChangesNothing() {
        TForm1& f = *m_form;
        const FormParts p(f);
        QVERIFY(clickEntry(f, "tagged.mp3"));
        QVERIFY(p.player->isOpen());
        // Playing makes the last checks stronger: a cancelled dialog that stopped or reopened the
        // track would change the mode.
        p.player->play();
        const TID3v2* tag = p.currentTag();
        const QStringList labels = tagLabels(f);
        QString firstFilter;
        QString selectedFilter;
        // The action must be queued before the trigger, because the dialog runs its own event loop
        // and trigger returns only after it has closed. For the same reason the action may use the
        // local variables by reference.
        m_boxes->Then([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            firstFilter = dialog->nameFilters().value(0);
            selectedFilter = dialog->selectedNameFilter();
            dialog->reject();
        });
        p.openAction->trigger();
        QCOMPARE(m_boxes->seen().size(), size_t(1));
        // The dialog starts on the first filter, all files. Qt answers with the shown text
        // (the description alone) or with the whole filter, depending on its version.
        QVERIFY2(firstFilter.startsWith("All files(*.*) ("), qPrintable(firstFilter));
        QVERIFY2(selectedFilter == firstFilter || firstFilter.startsWith(selectedFilter + " ("),
                 qPrintable(selectedFilter));
        // The same pointer means that no new reader was made for the cancelled dialog.
        QCOMPARE(p.currentTag(), tag);
        QCOMPARE(tagLabels(f), labels);
        QCOMPARE(p.player->mode(), mpPlaying);
        QCOMPARE(vcl::applicationTitle(), QString::fromStdString(path("tagged.mp3")));
    }

    void dialogChoosesAndRejectsTypedMissingName() {
        TForm1& f = *m_form;
        const FormParts p(f);
        const std::string folder = p.fileList->directory();
        m_boxes->Then(
            [&](QWidget* w) { testsupport::ChooseInDialog(w, m_dir.filePath("tagged.mp3")); });
        p.openAction->trigger();
        QCOMPARE(m_boxes->seen().size(), size_t(1));
        QVERIFY(p.player->isOpen());
        QCOMPARE(p.titleValue->Caption(), QString(u8"Caf\u00e9 Ol\u00e9"));
        QCOMPARE(p.fileList->directory(), folder); // the browser does not follow
        QCOMPARE(p.fileList->itemIndex(), -1);

        const std::string missing = path("missing.mp3");
        m_boxes->Then(
            [&](QWidget* w) { testsupport::ChooseInDialog(w, QString::fromStdString(missing)); });
        p.openAction->trigger();
        // Three in all: the first dialog, the second dialog and the error box, which is therefore
        // number 2 counted from 0.
        QTRY_COMPARE(m_boxes->seen().size(), size_t(3));
        QCOMPARE(m_boxes->seen()[2].name, QString(vcl::kErrorBoxName));
        QCOMPARE(m_boxes->seen()[2].text,
                 vcl::errorBoxText(playback::openFailureText(missing, openError(missing))));
        QVERIFY(m_boxes->seen()[2].text.startsWith(QString::fromStdString(missing) + '\n'));
        // The failed open closes the track chosen before, although its title stays in the label
        // and its path in the application title.
        QVERIFY(!p.player->isOpen());
        QCOMPARE(p.titleValue->Caption(), QString(u8"Caf\u00e9 Ol\u00e9"));
        QCOMPARE(vcl::applicationTitle(), QString::fromStdString(path("tagged.mp3")));
        // The dialog keeps the name that was typed last, even when opening it failed.
        QCOMPARE(p.openDialog->fileName(), missing);
    }

    // File > Open starts in the folder the browser shows, wherever the name chosen last lies;
    // that name is offered again only in its own folder.
    void dialogStartsInTheBrowsersFolder() {
        TForm1& f = *m_form;
        const FormParts p(f);
        QString shown, offered;
        // Runs File > Open once and notes the folder and the name it starts with before anything
        // is chosen. An empty argument cancels the dialog.
        const auto open = [&](const QString& choose) {
            m_boxes->Then([&, choose](QWidget* w) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                QVERIFY(dialog);
                shown = dialog->directory().absolutePath();
                // "fileNameEdit" is the object name of the name field in Qt's own file dialog;
                // without such a field the offered name counts as empty.
                const auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                offered = name ? name->text() : QString();
                if (choose.isEmpty())
                    dialog->reject();
                else
                    testsupport::ChooseInDialog(w, choose);
            });
            p.openAction->trigger();
        };
        // Given a folder, openFile moves the browser there and opens no track.
        f.openFile(path("sub"));
        open(m_dir.filePath("tagged.mp3"));
        QCOMPARE(shown, m_dir.filePath("sub"));
        QVERIFY(p.player->isOpen());
        open({}); // tagged.mp3 lies above the browser's folder
        QCOMPARE(shown, m_dir.filePath("sub"));
        QCOMPARE(offered, QString());
        // Back in the folder of the track chosen last, so the dialog offers its name again.
        f.openFile(bytes(m_dir.path()));
        open({});
        QCOMPARE(shown, m_dir.path());
        QCOMPARE(offered, QStringLiteral("tagged.mp3"));
        // One for each dialog, so no error box came up in between.
        QCOMPARE(m_boxes->seen().size(), size_t(3));
    }

    // A folder from the desktop (an argument, a second start, OpenUri) is shown in the browser,
    // with no box and no change of the track.
    void openingAFolderShowsIt_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::addRow("folder") << "sub"
                                << "sub";
        // The slash at the end is gone from the folder the browser reports.
        QTest::addRow("with a slash") << "sub/inner/"
                                      << "sub/inner";
        // A hidden folder can be shown when it is asked for by its path.
        QTest::addRow("hidden") << ".hidden"
                                << ".hidden";
    }

    void openingAFolderShowsIt() {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        TForm1& f = *m_form;
        const FormParts p(f);
        // A track is opened first, so that the test can see it survive the change of folder.
        QVERIFY(clickEntry(f, "tagged.mp3"));
        f.openFile(bytes(m_dir.filePath(given)));
        QVERIFY(m_boxes->seen().empty());
        QCOMPARE(p.folderList->directory(), bytes(m_dir.filePath(shown)));
        QCOMPARE(p.fileList->directory(), bytes(m_dir.filePath(shown)));
        QCOMPARE(p.player->fileName(), path("tagged.mp3"));
        QCOMPARE(vcl::applicationTitle(), QString::fromStdString(path("tagged.mp3")));
        // A file still opens and plays.
        f.openFile(m_sound.toStdString());
        // Unlike a file chosen in the dialog, one given to openFile takes the browser to its
        // folder, and it plays at once where a click only opens it.
        QCOMPARE(p.fileList->directory(), path("sub"));
        QCOMPARE(p.player->mode(), mpPlaying);
    }

    void reselectingTheOpenTrackReopensIt() {
        TForm1& f = *m_form;
        const FormParts p(f);
        QVERIFY(clickEntry(f, "plain.mp3"));
        QVERIFY(p.player->isOpen());
        p.player->play();
        // Waits until the track is well past its start, so that a position below 100 afterwards
        // can only come from opening it anew. The file lasts 3 s, which leaves enough sound to get
        // there.
        QTRY_VERIFY_WITH_TIMEOUT(p.player->position() >= 400, 3000);
        QVERIFY(clickEntry(f, "plain.mp3"));
        QVERIFY(m_boxes->seen().empty());
        QVERIFY(becomesReady(*p.player));
        QCOMPARE(p.player->mode(), mpStopped);
        QVERIFY(p.player->position() < 100);
    }

    void exitAndCloseEndTheLoopWithOneFormDestroy_data() {
        QTest::addColumn<bool>("viaButton");
        QTest::addColumn<bool>("playing");
        QTest::newRow("File > Exit") << false << false;
        QTest::newRow("Close button, track playing") << true << true;
    }
    void exitAndCloseEndTheLoopWithOneFormDestroy() {
        QFETCH(bool, viaButton);
        QFETCH(bool, playing);
        auto script = std::make_shared<testsupport::MixerScript>();
        // Replaces the window from init with one on the scripted mixer, whose calls can be read
        // afterwards.
        makeForm(script);
        TForm1* f = m_form.get();
        const FormParts p(*f);
        if (playing) {
            QVERIFY(clickEntry(*f, "plain.mp3"));
            QVERIFY(p.player->isOpen());
            p.player->play();
        }
        QSignalSpy destroying(f, &TForm1::destroying);
        // Fires once exec is running. Quitting before that would have no effect, and the loop
        // would then never end.
        QTimer::singleShot(0, f, [&p, viaButton] {
            if (viaButton)
                QTest::mouseClick(p.closeButton, Qt::LeftButton);
            else
                p.exitAction->trigger();
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!f->isVisible());
        QCOMPARE(destroying.count(), 0); // the window is destroyed after the loop
        // Forgets the calls made while the window was in use, so that what remains comes from its
        // destruction alone: exactly one "Close".
        script->calls.clear();
        m_form.reset();
        QCOMPARE(destroying.count(), 1);
        QCOMPARE(script->calls, std::vector<std::string>{"Close"});
    }

    void homePageLinkOpensTheAddress() {
        // The list lives as long as the test object and not just for one test, so it is emptied
        // first.
        m_opened.clear();
        QTest::mouseClick(parts().homePageLink, Qt::LeftButton);
        QCOMPARE(m_opened, (QList<QUrl>{QUrl("https://lumvera.org")}));
        QVERIFY(m_boxes->seen().empty());
    }
};

// Makes the QApplication and runs the slots above. The generated file has to be included after it
// because a class with Q_OBJECT is declared in a source file here.
QTEST_MAIN(TestApp)
#include "test_app.moc"
