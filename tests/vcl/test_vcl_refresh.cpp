// The browser lists follow their folder: names added, removed and renamed by others show
// within a second, the selection of a file that is still there stays, F5 reads again, and a
// burst of changes or a folder that is gone costs no endless re-reading.
#include "BrowserFiles.h"
#include "FileBrowser.h"
#include "FolderWatcher.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

Q_DECLARE_METATYPE(std::function<void(const std::string&)>)

namespace {

using Names = std::vector<std::string>;
using Change = std::function<void(const std::string&)>;
namespace fs = std::filesystem;

// Within a second of a change, as a person looking at the list would expect.
constexpr int kShowsWithinMs = 1000;

} // namespace

class TestVclRefresh : public QObject {
    Q_OBJECT

private slots:
    void fileListFollowsItsFolder_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<Names>("shown");
        QTest::newRow("created") << Change([](const std::string& d) { makeFile(d + "/a0.mp3"); })
                                 << Names{"a.mp3", "a0.mp3", "b.mp3", "c.mp3"};
        QTest::newRow("removed") << Change([](const std::string& d) { fs::remove(d + "/a.mp3"); })
                                 << Names{"b.mp3", "c.mp3"};
        QTest::newRow("renamed") << Change([](const std::string& d) {
            fs::rename(d + "/c.mp3", d + "/0.mp3");
        }) << Names{"0.mp3", "a.mp3", "b.mp3"};
        QTest::newRow("moved in from elsewhere") << Change([](const std::string& d) {
            makeFile(d + "/../outside.mp3");
            fs::rename(d + "/../outside.mp3", d + "/z.mp3");
        }) << Names{"a.mp3", "b.mp3", "c.mp3", "z.mp3"};
        QTest::newRow("not UTF-8")
            << Change([](const std::string& d) { makeFile(d + "/caf\xe9.mp3"); })
            << Names{"a.mp3", "b.mp3", "c.mp3", "caf\xe9.mp3"};
        QTest::newRow("outside the mask") << Change([](const std::string& d) {
            makeFile(d + "/notes.txt");
            makeFile(d + "/d.mp3");
        }) << Names{"a.mp3", "b.mp3", "c.mp3", "d.mp3"};
        QTest::newRow("a folder is no file") << Change([](const std::string& d) {
            fs::create_directory(d + "/aa.mp3");
            makeFile(d + "/e.mp3");
        }) << Names{"a.mp3", "b.mp3", "c.mp3", "e.mp3"};
    }

    void fileListFollowsItsFolder() {
        QFETCH(Change, change);
        QFETCH(Names, shown);
        QTemporaryDir top;
        const std::string d = bytes(top) + "/music";
        fs::create_directory(d);
        for (const char* n : {"a.mp3", "b.mp3", "c.mp3"})
            makeFile(d + "/" + n);
        vcl::TFileListBox list;
        list.setMask("*.mp3");
        list.setDirectory(d);
        list.setItemIndex(1);
        QSignalSpy clicks(&list, &vcl::TFileListBox::fileClicked);

        change(d);
        QElapsedTimer since;
        since.start();
        QTRY_VERIFY_WITH_TIMEOUT(names(list) == shown, kShowsWithinMs);
        qInfo("shown after %lld ms", static_cast<long long>(since.elapsed()));
        QCOMPARE(list.filePath(), d + "/b.mp3"); // still there, still selected
        QCOMPARE(list.selectionModel()->selectedIndexes().size(), 1);
        QCOMPARE(clicks.count(), 0); // the player's own choice is not touched
        const QString name = QFile::decodeName("b.mp3");
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&list);
        QVERIFY(access && access->tableInterface());
        const QList<QAccessibleInterface*> selected = access->tableInterface()->selectedCells();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.front()->text(QAccessible::Name), name);
        for (const std::string& n : shown)
            if (n.find('\xe9') != std::string::npos)
                fs::remove(d + "/" + n); // Qt can't name it to clean up
    }

    void removingTheSelectedFileSelectsNoOther() {
        QTemporaryDir dir;
        const std::string d = bytes(dir);
        for (const char* n : {"a.mp3", "b.mp3", "c.mp3"})
            makeFile(d + "/" + n);
        vcl::TFileListBox list;
        list.setDirectory(d);
        list.setItemIndex(1);
        fs::remove(d + "/b.mp3");
        QTRY_COMPARE_WITH_TIMEOUT(list.count(), 2, kShowsWithinMs);
        QCOMPARE(list.itemIndex(), -1);
        QCOMPARE(list.filePath(), std::string());
        QVERIFY(list.selectionModel()->selectedIndexes().isEmpty());
    }

    void f5ReadsBothListsAtOnce() {
        QTemporaryDir dir;
        const std::string d = bytes(dir);
        makeFile(d + "/a.mp3");
        fs::create_directory(d + "/x");
        vcl::TFileListBox files;
        vcl::TDirectoryListBox folders;
        folders.setFileList(&files);
        folders.setDirectory(d);
        files.setItemIndex(0);

        // No event is handled between the change and the key: only the key can show it.
        makeFile(d + "/b.mp3");
        fs::create_directory(d + "/y");
        QTest::keyClick(&files, Qt::Key_F5);
        QCOMPARE(names(files), (Names{"a.mp3", "b.mp3"}));
        QCOMPARE(files.filePath(), d + "/a.mp3");
        QCOMPARE(paths(folders).back(), d + "/x");
        makeFile(d + "/c.mp3");
        QTest::keyClick(&folders, Qt::Key_F5);
        QCOMPARE(paths(folders).back(), d + "/y");
        QCOMPARE(names(files), (Names{"a.mp3", "b.mp3", "c.mp3"}));
        QCOMPARE(files.filePath(), d + "/a.mp3");
        QCOMPARE(folders.currentItem()->text(), dir.path().section(u'/', -1));
    }

    void folderListFollowsItsFolderAndKeepsItsRow() {
        QTemporaryDir dir;
        const std::string d = bytes(dir);
        for (const char* n : {"/m", "/m/b", "/m/d"})
            fs::create_directory(d + n);
        vcl::TFileListBox files;
        vcl::TDirectoryListBox folders;
        folders.setFileList(&files);
        folders.setDirectory(d + "/m");
        folders.setCurrentRow(folders.count() - 1); // "d", as the arrow keys leave it
        QSignalSpy moves(&folders, &vcl::TDirectoryListBox::directoryChanged);

        fs::create_directory(d + "/m/a");
        fs::rename(d + "/m/b", d + "/m/c\xe9"); // to a name that is not UTF-8
        const Names wanted{d + "/m", d + "/m/a", d + "/m/c\xe9", d + "/m/d"};
        const auto tail = [&] {
            const Names all = paths(folders);
            return all.size() < 4 ? all : Names(all.end() - 4, all.end());
        };
        QTRY_VERIFY_WITH_TIMEOUT(tail() == wanted, kShowsWithinMs);
        QCOMPARE(folders.itemPath(folders.currentRow()), d + "/m/d");
        QCOMPARE(moves.count(), 0);

        // The folder shown is taken away: the list goes up to what is left, and so do the files.
        makeFile(d + "/top.mp3");
        fs::remove_all(d + "/m");
        QTRY_COMPARE_WITH_TIMEOUT(folders.directory(), d, kShowsWithinMs);
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.front().at(0).value<std::string>(), d);
        QCOMPARE(names(files), Names{"top.mp3"});
    }

    void aBurstOfChangesIsToldOnce() {
        QTemporaryDir dir;
        const std::string d = bytes(dir);
        vcl::FolderWatcher watcher;
        watcher.watch(d);
        QVERIFY(watcher.isNotified());
        QSignalSpy changes(&watcher, &vcl::FolderWatcher::changed);
        // All of them before the watcher gets a turn, as a copy of a whole album comes in.
        for (int i = 0; i < 300; ++i)
            makeFile(d + "/" + std::to_string(i) + ".mp3");
        QVERIFY(changes.wait(kShowsWithinMs));
        QTest::qWait(400); // well beyond the time it takes to settle
        QCOMPARE(changes.count(), 1);
    }

    void aBurstTellsTheNamesItTouched() {
        // The lists look at just these names; a burst too large to be worth it, and dot-names,
        // which no list shows, are told as such.
        QTemporaryDir dir;
        const std::string d = bytes(dir);
        makeFile(d + "/old.mp3");
        vcl::FolderWatcher watcher;
        watcher.watch(d);
        QSignalSpy changes(&watcher, &vcl::FolderWatcher::changed);
        makeFile(d + "/new.mp3");
        fs::rename(d + "/old.mp3", d + "/renamed.mp3");
        makeFile(d + "/.partial");
        fs::create_directory(d + "/sub");
        fs::remove(d + "/new.mp3");
        QVERIFY(changes.wait(kShowsWithinMs));
        auto change = changes.takeFirst().at(0).value<vcl::FolderChange>();
        QVERIFY(!change.whole);
        std::sort(change.names.begin(), change.names.end());
        QCOMPARE(change.names, (Names{"new.mp3", "old.mp3", "renamed.mp3", "sub"}));

        makeFile(d + "/.only-hidden");
        QTest::qWait(300);
        QCOMPARE(changes.count(), 0);

        for (int i = 0; i < 3000; ++i)
            makeFile(d + "/" + std::to_string(i) + ".mp3");
        QVERIFY(changes.wait(kShowsWithinMs));
        change = changes.takeFirst().at(0).value<vcl::FolderChange>();
        QVERIFY(change.whole);
        QVERIFY(change.names.empty());
    }

    void aChurnedFolderIsFollowedNameByName() {
        // Files come and go all the time while the lists look: what they show in the end is
        // what is there, the selection of a file that stays stays, and a folder among the
        // names reaches the folder list only.
        QTemporaryDir dir;
        const std::string d = bytes(dir);
        makeFile(d + "/keep.mp3");
        vcl::TFileListBox files;
        vcl::TDirectoryListBox folders;
        folders.setFileList(&files);
        folders.setDirectory(d);
        files.setItemIndex(0);
        QElapsedTimer churn;
        churn.start();
        int round = 0;
        while (churn.elapsed() < 500) {
            const std::string name = d + "/t" + std::to_string(round++ % 50) + ".mp3";
            makeFile(name);
            fs::remove(name);
            if (round % 97 == 0)
                QCoreApplication::processEvents();
        }
        makeFile(d + "/t7.mp3");
        fs::create_directory(d + "/t8.mp3");
        QTRY_COMPARE_WITH_TIMEOUT(names(files), (Names{"keep.mp3", "t7.mp3"}), kShowsWithinMs);
        QTRY_COMPARE_WITH_TIMEOUT(paths(folders).back(), d + "/t8.mp3", kShowsWithinMs);
        QCOMPARE(files.filePath(), d + "/keep.mp3");
    }

    void aSlowDiskDoesNotHoldTheWindow() {
        // A reading that takes longer than the lists wait for: the call returns, both lists
        // show what they showed (and paths of it) until the reading comes, and a reading given
        // up for a newer one is never shown.
        QTemporaryDir dir;
        const std::string d = bytes(dir);
        for (const char* n : {"/old", "/slow", "/slow/sub", "/fast"})
            fs::create_directory(d + n);
        makeFile(d + "/old/a.mp3");
        makeFile(d + "/slow/s.mp3");
        makeFile(d + "/fast/f.mp3");
        vcl::TFileListBox files;
        vcl::TDirectoryListBox folders;
        folders.setFileList(&files);
        folders.setDirectory(d + "/old");
        files.setItemIndex(0);
        folders.reader().setReading([](const std::string& folder) {
            if (folder.ends_with("/slow"))
                std::this_thread::sleep_for(std::chrono::milliseconds(800));
            return vcl::readFolder(folder);
        });
        folders.reader().setWaitMs(50);

        QElapsedTimer call;
        call.start();
        folders.setDirectory(d + "/slow");
        QVERIFY2(call.elapsed() < 400, "setDirectory waited for the slow disk");
        QCOMPARE(folders.directory(), d + "/slow");
        QCOMPARE(names(files), Names{"a.mp3"});
        QCOMPARE(files.filePath(), d + "/old/a.mp3");
        QTRY_COMPARE_WITH_TIMEOUT(names(files), Names{"s.mp3"}, 3000);
        QCOMPARE(paths(folders).back(), d + "/slow/sub");
        QCOMPARE(files.itemIndex(), -1);

        // Given up: the slow reading of "slow" comes after "fast" is shown and changes nothing.
        folders.setDirectory(d + "/old");
        folders.setDirectory(d + "/slow");
        folders.setDirectory(d + "/fast");
        QTRY_COMPARE_WITH_TIMEOUT(names(files), Names{"f.mp3"}, 3000);
        QTest::qWait(1200);
        QCOMPARE(names(files), Names{"f.mp3"});
        QCOMPARE(folders.directory(), d + "/fast");
        QCOMPARE(paths(folders).back(), d + "/fast");
    }

    void aFolderThatIsGoneIsNotReadOverAndOver() {
        QTemporaryDir dir;
        const std::string d = bytes(dir) + "/album";
        fs::create_directory(d);
        vcl::FolderWatcher watcher;
        watcher.watch(d);
        QSignalSpy changes(&watcher, &vcl::FolderWatcher::changed);
        fs::remove(d);
        QVERIFY(changes.wait(kShowsWithinMs)); // it is gone: the list empties
        QVERIFY(!watcher.isNotified());
        QTest::qWait(1200); // more than two looks at where it was
        QCOMPARE(changes.count(), 1);

        // Made again (a new folder of the old name): the watcher follows it from then on.
        fs::create_directory(d);
        QVERIFY(changes.wait(kShowsWithinMs));
        QTRY_VERIFY(watcher.isNotified());
        const qsizetype seen = changes.count();
        makeFile(d + "/back.mp3");
        QTRY_COMPARE_WITH_TIMEOUT(changes.count(), seen + 1, kShowsWithinMs);
    }

    void readingTheFolderAndItsFilesIsNoChange() {
        // The lists read the folder on every change, the player reads its files: were either
        // taken for a change, the list would read the folder for ever.
        QTemporaryDir dir;
        const std::string d = bytes(dir);
        makeFile(d + "/a.mp3");
        vcl::TFileListBox list;
        list.setDirectory(d);
        vcl::FolderWatcher watcher;
        watcher.watch(d);
        QSignalSpy changes(&watcher, &vcl::FolderWatcher::changed);
        list.refresh();
        QFile track(QFile::decodeName(QByteArray::fromStdString(d + "/a.mp3")));
        QVERIFY(track.open(QIODevice::ReadOnly));
        track.readAll();
        track.close();
        QTest::qWait(300);
        QCOMPARE(changes.count(), 0);
    }

    void anotherFolderIsFollowedAndTheFirstNoLonger() {
        QTemporaryDir dir;
        const std::string first = bytes(dir) + "/1", second = bytes(dir) + "/2";
        fs::create_directory(first);
        fs::create_directory(second);
        vcl::FolderWatcher watcher;
        watcher.watch(first);
        watcher.watch(second);
        QSignalSpy changes(&watcher, &vcl::FolderWatcher::changed);
        makeFile(first + "/a.mp3");
        QTest::qWait(300);
        QCOMPARE(changes.count(), 0);
        makeFile(second + "/a.mp3");
        QVERIFY(changes.wait(kShowsWithinMs));
        watcher.watch({});
        makeFile(second + "/b.mp3");
        QTest::qWait(300);
        QCOMPARE(changes.count(), 1);
    }
};

QTEST_MAIN(TestVclRefresh)
#include "test_vcl_refresh.moc"
