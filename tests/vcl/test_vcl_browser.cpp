// How the browser lists look and answer the keyboard: deep folders keep their names readable,
// every row tells its full path, the focused row is marked, Return plays, Backspace goes up.
#include "BrowserFiles.h"
#include "FileBrowser.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The folder list's size in the player's window.
constexpr QSize kFolderListSize{185, 145};

// Where a row's drawing differs from the row's own background, sampled at its far right.
struct Ink {
    int left = -1;
    int right = -1;
    int width() const { return left < 0 ? 0 : right - left + 1; }
};

Ink inkOf(const QImage& image, const QRect& band) {
    Ink ink;
    const QRgb background = image.pixel(image.width() - 3, band.center().y());
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
    return ink;
}

QImage rowsOf(QListWidget& list, int width) {
    return list.viewport()->grab().toImage().copy(0, 0, width, list.viewport()->height());
}

QRect band(const QListWidget& list, int row) {
    const QRect r = list.visualItemRect(list.item(row));
    return QRect(0, r.top(), list.viewport()->width(), r.height());
}

// A window with the folder list and a second control to take the focus from it.
struct FocusWindow {
    QWidget window;
    vcl::TDirectoryListBox* folders = new vcl::TDirectoryListBox(&window);
    QLineEdit* other = new QLineEdit(&window);

    FocusWindow() {
        folders->setGeometry(QRect(QPoint(0, 0), kFolderListSize));
        other->setGeometry(0, 150, 185, 20);
        window.resize(185, 170);
    }
};

} // namespace

class TestVclBrowser : public QObject {
    Q_OBJECT

private slots:
    void deepFolderNamesAreDrawnAndTellTheirPath() {
        // Thirty levels below a short temporary folder; at each level a name of the same size.
        QTemporaryDir dir(QDir::tempPath() + "/vcl-XXXXXX");
        std::string deepest = bytes(dir);
        std::vector<std::string> levels;
        for (int i = 1; i <= 30; ++i) {
            deepest += (i < 10 ? "/level0" : "/level") + std::to_string(i);
            levels.push_back(deepest);
            fs::create_directory(deepest);
        }
        const std::string longName(60, 'n');
        fs::create_directory(deepest + "/" + longName);

        vcl::TDirectoryListBox narrow, wide;
        narrow.resize(kFolderListSize.width(), 700); // every row at once; the width is the test
        wide.resize(900, 700);
        for (vcl::TDirectoryListBox* list : {&narrow, &wide}) {
            list->setDirectory(deepest);
            list->show();
            QVERIFY(QTest::qWaitForWindowExposed(list));
        }
        QCOMPARE(narrow.count(), wide.count());
        const int shown = narrow.viewport()->width();
        const QImage narrowRows = rowsOf(narrow, shown);
        const QImage wideRows = rowsOf(wide, wide.viewport()->width());
        const int last = narrow.count() - 1; // the long name, below the thirtieth level
        for (int row = 0; row < last; ++row) {
            const QString name = narrow.item(row)->text();
            const Ink ink = inkOf(wideRows, band(wide, row));
            // The whole name fits in the player's width without scrolling...
            QVERIFY2(ink.right < shown - 1, qPrintable(name));
            QVERIFY2(ink.width() >= narrow.fontMetrics().horizontalAdvance(name), qPrintable(name));
            // ...and is drawn there as it is with room to spare: not cut, not elided.
            const QRect inWide = band(wide, row);
            QVERIFY2(narrowRows.copy(band(narrow, row)) ==
                         wideRows.copy(0, inWide.top(), shown, inWide.height()),
                     qPrintable(name));
        }
        // A name too long for the width is there to scroll to, to its end.
        QScrollBar* sideways = narrow.horizontalScrollBar();
        QCOMPARE(sideways->value(), 0);
        sideways->setValue(sideways->maximum());
        const int scrolled = sideways->value();
        const QRect longRow = band(wide, last);
        const Ink longInk = inkOf(wideRows, longRow);
        qInfo("scrolled %d, long name ends at %d", scrolled, longInk.right);
        QVERIFY(longInk.right > shown); // it does not fit unscrolled
        QVERIFY(longInk.right < scrolled + shown - 1);
        QVERIFY(rowsOf(narrow, shown).copy(band(narrow, last)) ==
                wideRows.copy(scrolled, longRow.top(), shown, longRow.height()));

        // Every row tells its full path, also where the indent no longer does.
        for (int row = 0; row < narrow.count(); ++row)
            QCOMPARE(narrow.item(row)->toolTip(),
                     QFile::decodeName(QByteArray::fromStdString(narrow.itemPath(row))));
        const int deep = last - 1;
        QCOMPARE(narrow.itemPath(deep), levels.back());
        const QPoint at = narrow.visualItemRect(narrow.item(deep)).center();
        QHelpEvent help(QEvent::ToolTip, at, narrow.viewport()->mapToGlobal(at));
        QApplication::sendEvent(narrow.viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), QFile::decodeName(QByteArray::fromStdString(deepest)));
        QToolTip::hideText();
    }

    void theFocusedRowIsMarked() {
        QTemporaryDir dir;
        const std::string d = bytes(dir);
        for (const char* n : {"/a", "/b", "/c"})
            fs::create_directory(d + n);
        FocusWindow w;
        w.folders->setDirectory(d);
        w.window.show();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));

        w.folders->setFocus();
        QTRY_VERIFY(w.folders->hasFocus());
        const int opened = w.folders->currentRow();
        QTest::keyClick(w.folders, Qt::Key_Down);
        const int focused = w.folders->currentRow();
        QCOMPARE(focused, opened + 1);
        const QImage marked = w.folders->viewport()->grab().toImage();
        w.other->setFocus();
        QTRY_VERIFY(w.other->hasFocus());
        const QImage unmarked = w.folders->viewport()->grab().toImage();

        for (int row = 0; row < w.folders->count(); ++row) {
            const QRect r = band(*w.folders, row);
            QCOMPARE(marked.copy(r) != unmarked.copy(r), row == focused);
        }

        // Screen readers are told the same row.
        w.folders->setFocus();
        QTRY_VERIFY(w.folders->hasFocus());
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(w.folders);
        QVERIFY(access);
        QAccessibleInterface* current = access->focusChild();
        QVERIFY(current);
        QCOMPARE(current->text(QAccessible::Name), w.folders->item(focused)->text());
        QVERIFY(current->state().focused);
    }

    void returnAndEnterPlayTheSelectedFile_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void returnAndEnterPlayTheSelectedFile() {
        QFETCH(int, key);
        QTemporaryDir dir;
        const std::string d = bytes(dir);
        for (const char* n : {"a.mp3", "b.mp3"})
            makeFile(d + "/" + n);
        vcl::TFileListBox list;
        list.setDirectory(d);
        QSignalSpy plays(&list, &vcl::TFileListBox::fileActivated);
        QSignalSpy clicks(&list, &vcl::TFileListBox::fileClicked);

        QTest::keyClick(&list, Qt::Key(key)); // nothing selected: nothing to play
        QCOMPARE(plays.count(), 0);
        list.setItemIndex(1);
        QTest::keyClick(&list, Qt::Key(key));
        QCOMPARE(plays.count(), 1);
        QCOMPARE(plays.front().at(0).value<std::string>(), d + "/b.mp3");
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(list.filePath(), d + "/b.mp3"); // the selection stays
    }

    void backspaceGoesUpToTheVolumeRoot() {
        QTemporaryDir dir;
        const std::string root = bytes(dir);
        fs::create_directories(root + "/a/b");
        makeFile(root + "/a/song.mp3");
        vcl::TFileListBox files;
        vcl::TDirectoryListBox folders;
        folders.setVolumeSource([root] { return std::vector<std::string>{"/", root}; });
        folders.setFileList(&files);
        folders.setDirectory(root + "/a/b");
        QSignalSpy moves(&folders, &vcl::TDirectoryListBox::directoryChanged);

        QTest::keyClick(&folders, Qt::Key_Backspace);
        QCOMPARE(folders.directory(), root + "/a");
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.front().at(0).value<std::string>(), root + "/a");
        QCOMPARE(files.directory(), root + "/a");
        QCOMPARE(names(files), std::vector<std::string>{"song.mp3"});
        QCOMPARE(folders.currentItem()->text(), QString("a"));
        QCOMPARE(paths(folders).back(), root + "/a/b");

        QTest::keyClick(&folders, Qt::Key_Backspace);
        QCOMPARE(folders.directory(), root);
        QTest::keyClick(&folders, Qt::Key_Backspace); // the volume's root has no parent here
        QCOMPARE(folders.directory(), root);
        QCOMPARE(moves.count(), 2);
        QCOMPARE(folders.itemPath(0), root);
    }
};

QTEST_MAIN(TestVclBrowser)
#include "test_vcl_browser.moc"
