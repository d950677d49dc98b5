// The main window on the offscreen platform: its components, start state, browser, track
// selection and closing, with real folders, real MP3 files and the real media player.
#include "Application.h"
#include "FormTestSupport.h"
#include "LumveraMP3.h"
#include "MessageBoxes.h"
#include "TOpenDialog.h"
#include "Volume.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <memory>

using testsupport::bytes;
using testsupport::entryIndex;
using testsupport::ModalWatcher;

namespace {

// A person's click on an entry of the file list.
bool clickEntry(TForm1& form, const std::string& name) {
    const int index = entryIndex(form, name);
    if (index < 0)
        return false;
    QListWidgetItem* item = form.FileListBox1->item(index);
    form.FileListBox1->scrollToItem(item);
    QTest::mouseClick(form.FileListBox1->viewport(), Qt::LeftButton, {},
                      form.FileListBox1->visualItemRect(item).center());
    return true;
}

QStringList tagLabels(const TForm1& form) {
    return {form.title->Caption(), form.artist->Caption(),  form.album->Caption(),
            form.year->Caption(),  form.comment->Caption(), form.genre->Caption()};
}

// The media layer's own text for a file that can't be opened.
QString openError(const std::string& path) {
    TMediaPlayer player;
    try {
        player.open(path);
    } catch (const EMCIDeviceError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

class TestApp : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_sound; // an untagged MP3 of 3 s
    std::unique_ptr<ModalWatcher> m_boxes;
    std::unique_ptr<TForm1> m_form;
    QList<QUrl> m_opened;

    std::string path(const char* name) const { return bytes(m_dir.filePath(name)); }

public slots:
    void openUrl(const QUrl& url) { m_opened << url; }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QDir().mkpath(m_dir.filePath("sub/inner"));
        QDir().mkpath(m_dir.filePath(".hidden"));
        m_sound = m_dir.filePath("sub/sound.mp3");
        QVERIFY(testsupport::MakeMp3(m_sound, 3.0));
        QVERIFY(QFile::copy(m_sound, m_dir.filePath("plain.mp3")));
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
        QFile broken(m_dir.filePath("broken.mp3"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(4096, 'x'));
        broken.close();
        for (const char* name : {"tune.mid", "notes.txt", ".hidden.mp3"}) {
            QFile f(m_dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir::setCurrent(m_dir.path()));
        QDesktopServices::setUrlHandler("https", this, "openUrl");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("https"); }

    void init() {
        vcl::SetApplicationTitle("Lumvera MP3");
        m_boxes = std::make_unique<ModalWatcher>();
        m_form = std::make_unique<TForm1>(TForm1Options{"fakesink sync=true"});
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    void cleanup() {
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
        row("spSkinPanel1", "TspSkinPanel", {0, 0, 417, 41}, "spSkinPanel1");
        row("spSkinButton1", "TspSkinButton", {1, 1, 75, 39}, "Play");
        row("spSkinButton2", "TspSkinButton", {76, 1, 75, 39}, "Pause");
        row("spSkinButton3", "TspSkinButton", {151, 1, 75, 39}, "Volume Up");
        row("spSkinButton4", "TspSkinButton", {226, 1, 75, 39}, "Volume Down");
        row("spSkinButton5", "TspSkinButton", {301, 1, 75, 39}, "Close");
        row("FileListBox1", "vcl::TFileListBox", {208, 128, 193, 145}, "");
        row("Dir", "vcl::TDirectoryListBox", {16, 128, 185, 145}, "");
        row("DriveC", "vcl::TDriveComboBox", {16, 80, 385, 19}, "");
        row("FilterComboBox1", "vcl::TFilterComboBox", {16, 104, 385, 21}, "All files (*.*)");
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
        QCOMPARE(QString(widget->metaObject()->className()), kind);
        if (widget == m_form->spSkinPanel1 && !m_form->sp->Empty()) {
            // A loaded skin places the tool bar at the top of its own client area.
            QCOMPARE(widget->height(), 41);
        } else {
            QCOMPARE(widget->geometry(), place);
        }
        QWidget* expectedParent =
            name.startsWith("spSkinButton") ? m_form->spSkinPanel1 : m_form->client;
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
        QCOMPARE(f.windowTitle(), QString("Lumvera MP3"));
        QCOMPARE(f.pos(), QPoint(266, 111));
        QCOMPARE(f.client->size(), QSize(417, 508));
        QCOMPARE(f.client->mapTo(&f, QPoint(0, 0)).x(), 0);
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!f.windowIcon().isNull());
        QCOMPARE(f.File1->title(), QString("&File"));
        QCOMPARE(f.File1->actions(), (QList<QAction*>{f.Open1, f.Exit1}));
        QCOMPARE(f.Open1->text(), QString("Open"));
        QCOMPARE(f.Exit1->text(), QString("Exit"));
        QVERIFY(f.Open1->shortcut().isEmpty());
        QVERIFY(f.Exit1->shortcut().isEmpty());
        QVERIFY(!f.Open1->icon().isNull());
        QVERIFY(!f.Exit1->icon().isNull());
        QCOMPARE(f.Timer1->interval(), 1000);
        QVERIFY(!f.Timer1->isActive());
        QCOMPARE(f.FileListBox1->ItemHeight(), 13);
        QCOMPARE(f.Dir->ItemHeight(), 16);
        for (const char* name : {"MediaPlayer1", "sp", "sp1", "spSkinForm1", "spSkinHint1",
                                 "OpenDialog1", "Timer1", "MainMenu1", "File1", "Open1", "Exit1"})
            QVERIFY2(f.findChild<QObject*>(name), name);
        QVERIFY(f.spSkinHint1->Active());
        QCOMPARE(f.spSkinLabel14->cursor().shape(), Qt::PointingHandCursor);
        // The link text fits its label in the window's font.
        QVERIFY(
            QFontMetrics(f.spSkinLabel14->font()).horizontalAdvance(f.spSkinLabel14->Caption()) <=
            193);
    }

    void startState() {
        TForm1& f = *m_form;
        const std::string cwd = bytes(m_dir.path());
        QCOMPARE(vcl::ApplicationTitle(), QString("Lumvera MP3"));
        QCOMPARE(f.DriveC->Drive(), vcl::VolumeOf(cwd, vcl::MountedVolumes()));
        QCOMPARE(f.Dir->Directory(), bytes(QDir::current().canonicalPath()));
        QCOMPARE(f.FileListBox1->Directory(), f.Dir->Directory());
        std::vector<std::string> names;
        for (int i = 0; i < f.FileListBox1->count(); ++i)
            names.push_back(f.FileListBox1->Name(i));
        QCOMPARE(names, (std::vector<std::string>{"broken.mp3", "notes.txt", "plain.mp3",
                                                  "tagged.mp3", "tune.mid"}));
        QCOMPARE(f.FileListBox1->ItemIndex(), -1);
        QCOMPARE(f.FilterComboBox1->currentIndex(), 0);
        QCOMPARE(f.FilterComboBox1->count(), 5);
        QCOMPARE(tagLabels(f), QStringList(6, QString()));
        QVERIFY(!f.CurrentTag);
        QVERIFY(!f.MediaPlayer1->isOpen());
        QVERIFY(m_boxes->seen().empty());
    }

    void tabOrderIsTheBrowserOnly() {
        TForm1& f = *m_form;
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.FileListBox1->setFocus();
        QList<QWidget*> visited{QApplication::focusWidget()};
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, (QList<QWidget*>{f.FileListBox1, f.Dir, f.DriveC, f.FilterComboBox1,
                                           f.FileListBox1}));
        // Nothing else takes the focus: the tool bar, the labels and the volume bar never do.
        const QList<QWidget*> browser{f.FileListBox1, f.Dir, f.DriveC, f.FilterComboBox1};
        for (QWidget* w : f.client->findChildren<QWidget*>()) {
            const bool inBrowser = std::any_of(browser.begin(), browser.end(), [w](QWidget* b) {
                return b == w || b->isAncestorOf(w);
            });
            if (!inBrowser)
                QVERIFY2(!(w->focusPolicy() & Qt::TabFocus), qPrintable(w->objectName()));
        }
    }

    void filtersAndFolders() {
        TForm1& f = *m_form;
        f.FilterComboBox1->setCurrentIndex(4); // MIDI files(*.mid)
        QCOMPARE(f.FilterComboBox1->currentText(), QString("MIDI files(*.mid)"));
        QCOMPARE(f.FileListBox1->count(), 1);
        QCOMPARE(f.FileListBox1->Name(0), std::string("tune.mid"));
        f.FilterComboBox1->setCurrentIndex(1);
        QCOMPARE(f.FileListBox1->count(), 3); // dot-files hidden
        f.FileListBox1->SetItemIndex(0);
        f.FilterComboBox1->setCurrentIndex(0);
        QCOMPARE(f.FileListBox1->count(), 5);
        QCOMPARE(f.FileListBox1->ItemIndex(), -1);

        // Entering a folder moves the file list there, nothing selected, the mask kept.
        f.FilterComboBox1->setCurrentIndex(1);
        int sub = -1;
        for (int i = 0; i < f.Dir->count(); ++i)
            if (f.Dir->ItemPath(i) == bytes(QDir::current().canonicalPath() + "/sub"))
                sub = i;
        QVERIFY(sub >= 0);
        testsupport::DoubleClick(f.Dir->viewport(),
                                 f.Dir->visualItemRect(f.Dir->item(sub)).center());
        QCOMPARE(f.FileListBox1->Directory(), bytes(QDir::current().canonicalPath() + "/sub"));
        QCOMPARE(f.FileListBox1->count(), 1);
        QCOMPARE(f.FileListBox1->ItemIndex(), -1);
        // Picking the volume already shown changes nothing.
        const std::string before = f.Dir->Directory();
        emit f.DriveC->Change();
        QCOMPARE(f.Dir->Directory(), before);
    }

    void taggedTrackFillsLabelsAndTitle() {
        TForm1& f = *m_form;
        QVERIFY(clickEntry(f, "tagged.mp3"));
        QVERIFY(m_boxes->seen().empty());
        QCOMPARE(f.FileListBox1->FileName(), path("tagged.mp3"));
        QVERIFY(f.MediaPlayer1->isOpen());
        QCOMPARE(f.MediaPlayer1->mode(), mpStopped);
        QCOMPARE(f.MediaPlayer1->fileName(), path("tagged.mp3"));
        QVERIFY(f.Timer1->isActive());
        QCOMPARE(tagLabels(f), (QStringList{u8"Caf\u00e9 Ol\u00e9", u8"Zo\u00eb \u00dcn\u00efcode",
                                            u8"\u00c5lbum \u2160", "2024", "Nice tune", "Rock"}));
        QCOMPARE(vcl::ApplicationTitle(), QString::fromStdString(path("tagged.mp3")));
        QCOMPARE(f.windowTitle(), vcl::ApplicationTitle());

        // A file without a tag empties the labels; the title still becomes its path.
        TID3v2* first = f.CurrentTag.get();
        QVERIFY(clickEntry(f, "plain.mp3"));
        QVERIFY(f.CurrentTag.get() != first || f.CurrentTag->Title.empty());
        QCOMPARE(tagLabels(f), QStringList(6, QString()));
        QCOMPARE(vcl::ApplicationTitle(), QString::fromStdString(path("plain.mp3")));
    }

    void failedOpenShowsTheErrorAndKeepsLabels() {
        TForm1& f = *m_form;
        QVERIFY(clickEntry(f, "tagged.mp3"));
        const QStringList labels = tagLabels(f);
        QVERIFY(f.Timer1->isActive());
        const QString message = openError(path("broken.mp3"));
        QVERIFY(!message.isEmpty());

        QVERIFY(clickEntry(f, "broken.mp3"));
        QCOMPARE(m_boxes->seen().size(), size_t(1));
        const ModalWatcher::Seen box = m_boxes->seen().front();
        QCOMPARE(box.name, QString(vcl::kErrorBoxName));
        QCOMPARE(box.caption, QString::fromStdString(path("tagged.mp3")));
        QCOMPARE(box.text, vcl::ErrorBoxText(message));
        QVERIFY(!f.MediaPlayer1->isOpen()); // the previous track is closed too
        QVERIFY(f.CurrentTag && f.CurrentTag->Title.empty());
        QCOMPARE(tagLabels(f), labels);
        QCOMPARE(vcl::ApplicationTitle(), QString::fromStdString(path("tagged.mp3")));
        QVERIFY(f.Timer1->isActive());
    }

    void failedFirstOpenLeavesTheTimerOff() {
        TForm1& f = *m_form;
        QVERIFY(clickEntry(f, "notes.txt"));
        QCOMPARE(m_boxes->seen().size(), size_t(1));
        QCOMPARE(m_boxes->seen().front().caption, QString("Lumvera MP3"));
        QVERIFY(!f.Timer1->isActive());
        QCOMPARE(vcl::ApplicationTitle(), QString("Lumvera MP3"));
    }

    void dialogCancelChangesNothing() {
        TForm1& f = *m_form;
        QVERIFY(clickEntry(f, "tagged.mp3"));
        QVERIFY(f.MediaPlayer1->isOpen());
        f.MediaPlayer1->play();
        TID3v2* tag = f.CurrentTag.get();
        const QStringList labels = tagLabels(f);
        QString firstFilter;
        m_boxes->Then([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            firstFilter = dialog->selectedNameFilter();
            dialog->reject();
        });
        f.Open1->trigger();
        QCOMPARE(m_boxes->seen().size(), size_t(1));
        QCOMPARE(firstFilter, QString("All files(*.*)"));
        QCOMPARE(f.CurrentTag.get(), tag);
        QCOMPARE(tagLabels(f), labels);
        QCOMPARE(f.MediaPlayer1->mode(), mpPlaying);
        QCOMPARE(vcl::ApplicationTitle(), QString::fromStdString(path("tagged.mp3")));
    }

    void dialogChoosesAndRejectsTypedMissingName() {
        TForm1& f = *m_form;
        const std::string folder = f.FileListBox1->Directory();
        m_boxes->Then(
            [&](QWidget* w) { testsupport::ChooseInDialog(w, m_dir.filePath("tagged.mp3")); });
        f.Open1->trigger();
        QCOMPARE(m_boxes->seen().size(), size_t(1));
        QVERIFY(f.MediaPlayer1->isOpen());
        QCOMPARE(f.title->Caption(), QString(u8"Caf\u00e9 Ol\u00e9"));
        QCOMPARE(f.FileListBox1->Directory(), folder); // the browser does not follow
        QCOMPARE(f.FileListBox1->ItemIndex(), -1);

        const std::string missing = path("missing.mp3");
        m_boxes->Then(
            [&](QWidget* w) { testsupport::ChooseInDialog(w, QString::fromStdString(missing)); });
        f.Open1->trigger();
        QCOMPARE(m_boxes->seen().size(), size_t(3));
        QCOMPARE(m_boxes->seen()[2].name, QString(vcl::kErrorBoxName));
        QCOMPARE(m_boxes->seen()[2].text, vcl::ErrorBoxText(openError(missing)));
        QVERIFY(!f.MediaPlayer1->isOpen());
        QCOMPARE(f.title->Caption(), QString(u8"Caf\u00e9 Ol\u00e9"));
        QCOMPARE(vcl::ApplicationTitle(), QString::fromStdString(path("tagged.mp3")));
        QCOMPARE(f.OpenDialog1->FileName, missing);
    }

    void reselectingTheOpenTrackReopensIt() {
        TForm1& f = *m_form;
        QVERIFY(clickEntry(f, "plain.mp3"));
        QVERIFY(f.MediaPlayer1->isOpen());
        f.MediaPlayer1->play();
        QTRY_VERIFY_WITH_TIMEOUT(f.MediaPlayer1->position() >= 400, 3000);
        QVERIFY(clickEntry(f, "plain.mp3"));
        QVERIFY(m_boxes->seen().empty());
        QCOMPARE(f.MediaPlayer1->mode(), mpStopped);
        QVERIFY(f.MediaPlayer1->position() < 100);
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
        TForm1* f = m_form.get();
        if (playing) {
            QVERIFY(clickEntry(*f, "plain.mp3"));
            QVERIFY(f->MediaPlayer1->isOpen());
            f->MediaPlayer1->play();
        }
        QSignalSpy destroying(f, &TForm1::Destroying);
        QTimer::singleShot(0, f, [f, viaButton] {
            if (viaButton)
                QTest::mouseClick(f->spSkinButton5, Qt::LeftButton);
            else
                f->Exit1->trigger();
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!f->isVisible());
        QCOMPARE(destroying.count(), 0); // the window is destroyed after the loop
        m_form.reset();
        QCOMPARE(destroying.count(), 1);
        QVERIFY(!volume::MixerReady);
    }

    void homePageLinkOpensTheAddress() {
        m_opened.clear();
        QTest::mouseClick(m_form->spSkinLabel14, Qt::LeftButton);
        QCOMPARE(m_opened, (QList<QUrl>{QUrl("https://lumvera.org")}));
        QVERIFY(m_boxes->seen().empty());
    }
};

QTEST_MAIN(TestApp)
#include "test_app.moc"
