// The browser controls, the open dialog, the boxes and the volume bar on real folders and files.
#include "Application.h"
#include "ChooseInDialog.h"
#include "FileBrowser.h"
#include "FileFilter.h"
#include "FileMask.h"
#include "FilePaths.h"
#include "Guard.h"
#include "MessageBoxes.h"
#include "TOpenDialog.h"
#include "TProgressBar.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a person's double-click sends: press, release, double-click, release.
void doubleClick(QWidget* widget, QPoint pos) {
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

// The lists and std::filesystem take paths as bytes, while QTemporaryDir gives a QString;
// encodeName turns it into the form the file system uses.
std::string bytes(const QTemporaryDir& dir) {
    return QFile::encodeName(dir.path()).toStdString();
}

void makeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // QVERIFY2 returns from this function alone. The failure is recorded, but the calling test
    // goes on without the file.
    QVERIFY2(fd >= 0, path.c_str());
    ::close(fd);
}

// Keeps the order of the list, so a comparison checks the sorting as well as the choice of files.
std::vector<std::string> names(const vcl::TFileListBox& list) {
    std::vector<std::string> result;
    for (int i = 0; i < list.count(); ++i)
        result.push_back(list.fileNameAt(i));
    return result;
}

// Runs action on the next modal widget that appears, from the event loop that the widget runs.
void onNextModal(std::function<void(QWidget*)> action) {
    // Call this before the call that opens the box, since that one blocks until the box closes.
    // The timer has no parent and frees itself once it has met a modal widget; until then it goes
    // on polling and would act on a later box.
    auto* timer = new QTimer;
    // action is copied into the timer's slot, but what it captured by reference is not: those
    // variables must live until the box has been handled.
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before action runs, because action may spin an event loop of its own, and
            // another tick there would run it a second time on the same box.
            timer->stop();
            // deleteLater, not delete, because this code runs inside the timer's own timeout
            // signal.
            timer->deleteLater();
            action(modal);
        }
    });
    // Polls every 10 ms, since the modal widget does not exist yet when the timer starts.
    timer->start(10);
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. The tests share no members, so each one
// builds its own folders and controls.
class TestVcl : public QObject {
    Q_OBJECT

private slots:
    // A mask has to cover the whole name: *.mp3 refuses song.mp3.bak. The exception is *.*, which
    // takes README too, though it has no dot. Patterns are split at semicolons with the blanks
    // around them dropped, and one match is enough. Case does not count, a question mark stands
    // for exactly one character, and an empty mask matches nothing.
    void masks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("matches");
        QTest::newRow("all, plain") << "song.mp3"
                                    << "*.*" << true;
        QTest::newRow("all, no dot") << "README"
                                     << "*.*" << true;
        QTest::newRow("extension") << "song.mp3"
                                   << "*.mp3" << true;
        QTest::newRow("extension, other case") << "SONG.MP3"
                                               << "*.mp3" << true;
        QTest::newRow("other extension") << "song.wav"
                                         << "*.mp3" << false;
        QTest::newRow("extension inside the name") << "song.mp3.bak"
                                                   << "*.mp3" << false;
        QTest::newRow("no extension") << "mp3"
                                      << "*.mp3" << false;
        QTest::newRow("second of two") << "tune.mid"
                                       << "*.mp3;*.mid" << true;
        QTest::newRow("blanks around patterns") << "tune.mid"
                                                << "*.mp3 ; *.mid" << true;
        QTest::newRow("neither of two") << "tune.wma"
                                        << "*.mp3;*.mid" << false;
        QTest::newRow("question mark") << "a1.wav"
                                       << "a?.wav" << true;
        QTest::newRow("question mark wants one") << "a.wav"
                                                 << "a?.wav" << false;
        QTest::newRow("star in the middle") << "track-01-live.mp3"
                                            << "track*live.mp3" << true;
        QTest::newRow("empty mask") << "song.mp3"
                                    << "" << false;
    }
    void masks() {
        QFETCH(QString, name);
        QFETCH(QString, mask);
        QFETCH(bool, matches);
        QCOMPARE(vcl::matchesMask(name.toStdString(), mask.toStdString()), matches);
    }

    // A slash is put in only where the folder does not end in one: "/" and "a.mp3" give "/a.mp3",
    // not "//a.mp3".
    void joinPath_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("root") << "/"
                              << "a.mp3"
                              << "/a.mp3";
        QTest::newRow("folder") << "/music"
                                << "a.mp3"
                                << "/music/a.mp3";
        QTest::newRow("volume root with slash") << "/media/usb/"
                                                << "a.mp3"
                                                << "/media/usb/a.mp3";
    }
    void joinPath() {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QCOMPARE(QString::fromStdString(vcl::joinPath(folder.toStdString(), name.toStdString())),
                 path);
    }

    // Ten entries are made and six are listed. The hidden file, the folder, the pipe and the link
    // to nothing are left out, and the link to a real file stays.
    void fileListShowsPlainFilesSortedAndFiltered() {
        QTemporaryDir dir;
        const std::string d = bytes(dir);
        for (const char* n : {"b.mp3", "A.MP3", "c.mid", "notes", ".hidden.mp3", "Zed.wav"})
            makeFile(d + "/" + n);
        std::filesystem::create_directory(d + "/folder.mp3");
        // Folder and pipe are named like songs on purpose: an entry is judged by its type, not by
        // its ending.
        QCOMPARE(mkfifo((d + "/pipe.mp3").c_str(), 0644), 0);
        std::filesystem::create_symlink(d + "/b.mp3", d + "/link.mp3");
        std::filesystem::create_symlink(d + "/missing", d + "/dangling.mp3");

        vcl::TFileListBox list;
        list.setDirectory(d);
        using V = std::vector<std::string>;
        // The order ignores case. Sorted by bytes, Zed.wav would come before b.mp3, because
        // capitals have the lower codes.
        QCOMPARE(names(list), (V{"A.MP3", "b.mp3", "c.mid", "link.mp3", "notes", "Zed.wav"}));
        // Without a selection the index is -1 and the path is empty, not the bare folder.
        QCOMPARE(list.itemIndex(), -1);
        QCOMPARE(list.filePath(), std::string());

        // Selects b.mp3, so that the next setMask has a selection to clear.
        list.setItemIndex(1);
        QCOMPARE(list.filePath(), d + "/b.mp3");
        list.setMask("*.mp3");
        QCOMPARE(names(list), (V{"A.MP3", "b.mp3", "link.mp3"}));
        QCOMPARE(list.itemIndex(), -1); // a new reading selects nothing
        list.setMask("*.mid;*.wav");
        QCOMPARE(names(list), (V{"c.mid", "Zed.wav"}));
        list.setMask("*.*");
        // All six are back, including notes, which has no dot.
        QCOMPARE(list.count(), 6);
    }

    void fileListKeepsNamesAsBytes() {
        QTemporaryDir dir;
        // E9 starts a sequence of three bytes in UTF-8, and the dot behind it can't continue one.
        // A trip through QString would lose this byte.
        const std::string latin1Name = "caf\xe9.mp3"; // not UTF-8
        makeFile(bytes(dir) + "/" + latin1Name);
        vcl::TFileListBox list;
        list.setDirectory(bytes(dir));
        QCOMPARE(list.count(), 1);
        list.setItemIndex(0);
        const std::string path = list.filePath();
        QCOMPARE(path, bytes(dir) + "/" + latin1Name);
        struct stat st {};
        // Shows that the path still names the file on disk: a single changed byte would make stat
        // fail.
        QCOMPARE(::stat(path.c_str(), &st), 0);
        // The display text is the one place where the name becomes a QString. The check stops at
        // "caf" because the odd byte has no exact counterpart there.
        QVERIFY(list.model()->index(0, 0).data().toString().startsWith("caf"));
        std::filesystem::remove(path); // Qt can't name it to clean up
    }

    void fileListOfAFolderThatCantBeReadIsEmpty() {
        QTemporaryDir dir;
        makeFile(bytes(dir) + "/a.mp3");
        vcl::TFileListBox list;
        // This folder was never made. A failed reading must give an empty list, not an error box
        // or an exception.
        list.setDirectory(bytes(dir) + "/gone");
        QCOMPARE(list.count(), 0);
        list.setDirectory(bytes(dir) + "/a.mp3"); // a file, not a folder
        QCOMPARE(list.count(), 0);
        // Root may read a folder whatever its permissions, so the check would fail under that
        // account.
        if (geteuid() != 0) {
            const std::string locked = bytes(dir) + "/locked";
            std::filesystem::create_directory(locked);
            makeFile(locked + "/x.mp3");
            chmod(locked.c_str(), 0);
            list.setDirectory(locked);
            QCOMPARE(list.count(), 0);
            // Gives the permissions back so that QTemporaryDir can remove the folder with its file
            // at the end.
            chmod(locked.c_str(), 0755);
        }
        // A good folder after three failures or two: the list has to recover. The count is 1
        // because the locked folder is not listed, only a.mp3.
        list.setDirectory(bytes(dir));
        QCOMPARE(list.count(), 1);
    }

    void fileListRaisesClickForMouseAndKeyboard() {
        QTemporaryDir dir;
        for (const char* n : {"1.mp3", "2.mp3", "3.mp3"})
            makeFile(bytes(dir) + "/" + n);
        vcl::TFileListBox list;
        // Tall enough that the point (5, 140) further down lies inside the list yet below its
        // three rows.
        list.resize(193, 145);
        list.setDirectory(bytes(dir));
        list.show();
        // Mouse and key events are sent to a window that is really shown, so the test waits for
        // it.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy clicks(&list, &vcl::TFileListBox::fileClicked);
        QSignalSpy doubles(&list, &vcl::TFileListBox::fileActivated);

        // rowRect gives viewport coordinates, hence the clicks go to list.viewport() and not to
        // the list itself.
        const QPoint second = list.rowRect(1).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(list.filePath(), bytes(dir) + "/2.mp3");
        // The signal carries the path as std::string, which the spy stores in a QVariant; it must
        // be the path of the row just chosen.
        QCOMPARE(clicks.last().at(0).value<std::string>(), bytes(dir) + "/2.mp3");
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second); // the same entry again
        // A click on the entry already selected is reported again, so the signal can't hang on a
        // change of selection.
        QCOMPARE(clicks.count(), 2);

        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Down);
        // Moving by key raises the same signal as a click, and by then filePath() already gives
        // the new row.
        QCOMPARE(clicks.count(), 3);
        QCOMPARE(list.filePath(), bytes(dir) + "/3.mp3");
        QCOMPARE(clicks.last().at(0).value<std::string>(), bytes(dir) + "/3.mp3");
        QTest::keyClick(&list, Qt::Key_Down); // at the end: nothing moves, no click
        QCOMPARE(clicks.count(), 3);

        const QPoint first = list.rowRect(0).center();
        doubleClick(list.viewport(), first);
        // One double-click raises fileActivated once, with the path of the row under the mouse.
        QCOMPARE(doubles.count(), 1);
        QCOMPARE(doubles.last().at(0).value<std::string>(), bytes(dir) + "/1.mp3");
        QCOMPARE(clicks.count(), 4); // the first press of the two
        QCOMPARE(list.filePath(), bytes(dir) + "/1.mp3");
        // Below the last entry nothing is chosen.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(5, 140));
        QCOMPARE(clicks.count(), 4);
    }

    void fileListItemHeight() {
        QTemporaryDir dir;
        makeFile(bytes(dir) + "/a");
        makeFile(bytes(dir) + "/b");
        vcl::TFileListBox list;
        // Set before the folder is read, so the height has to hold for rows added later. The
        // second row starts at 13, which shows that no space lies between rows.
        list.setItemHeight(13);
        list.setDirectory(bytes(dir));
        QCOMPARE(list.rowRect(0).height(), 13);
        QCOMPARE(list.rowRect(1).top(), 13);
    }

    void directoryListShowsPathThenSubFolders() {
        QTemporaryDir dir;
        const std::string top = bytes(dir);
        // The parent comes first in this list because create_directory makes one level and fails
        // if the folder above is missing.
        for (const char* n :
             {"/music", "/music/Zeta", "/music/alpha", "/music/.cache", "/music/beta"})
            std::filesystem::create_directory(top + n);
        makeFile(top + "/music/song.mp3");
        makeFile(top + "/top.mp3");

        // Declared before folders and so destroyed after it, since folders passes each change of
        // directory on to this list.
        vcl::TFileListBox files;
        vcl::TDirectoryListBox folders;
        folders.setFileList(&files);
        QSignalSpy changes(&folders, &vcl::TDirectoryListBox::directoryChanged);
        folders.setDirectory(top + "/music/");
        // The slash at the end of the path handed in is dropped, in both lists.
        QCOMPARE(folders.directory(), top + "/music");
        QCOMPARE(files.directory(), top + "/music");
        // Setting one directory gives one signal, even though the file list moves as well.
        QCOMPARE(changes.count(), 1);

        // The path from the volume root down, then the sub-folders by name.
        std::vector<std::string> paths;
        for (int i = 0; i < folders.count(); ++i)
            paths.push_back(folders.itemPath(i));
        const std::string volume = folders.drive();
        QVERIFY(!volume.empty());
        QCOMPARE(paths.front(), volume);
        // The last four rows are the open folder and its three visible sub-folders, sorted without
        // regard to case. The hidden .cache and the file song.mp3 do not appear.
        const std::vector<std::string> tail(paths.end() - 4, paths.end());
        QCOMPARE(tail, (std::vector<std::string>{top + "/music", top + "/music/alpha",
                                                 top + "/music/beta", top + "/music/Zeta"}));
        // The open folder stands fourth from the end, and the bound stops there. With "/", "/tmp",
        // "/tmp/x", "/tmp/x/music" and three sub-folders there are seven rows, and i runs from 1
        // to 3.
        for (size_t i = 1; i + 3 < paths.size(); ++i) // each line is the parent of the next
            QCOMPARE(std::filesystem::path(paths[i]).parent_path().string(),
                     i == 1 ? volume : paths[i - 1]);
        // The open folder is the current row, and a row shows the folder's name alone, not its
        // path.
        QCOMPARE(folders.currentItem()->text(), QString("music"));
        QCOMPARE(folders.visualItemRect(folders.item(0)).height(), 16);

        // A double-click enters a folder, up or down, and the file list follows.
        folders.resize(185, 400);
        folders.show();
        QVERIFY(QTest::qWaitForWindowExposed(&folders));
        // The third row from the end is alpha, the first of the sub-folders alpha, beta and Zeta.
        doubleClick(folders.viewport(),
                    folders.visualItemRect(folders.item(folders.count() - 3)).center());
        QCOMPARE(folders.directory(), top + "/music/alpha");
        QCOMPARE(files.directory(), top + "/music/alpha");
        // Moves the file list alone, so that the next setDirectory on folders has to bring it
        // back.
        files.setDirectory(top + "/music");
        QCOMPARE(files.count(), 1);
        folders.setDirectory(top);
        // Both folders hold one file, so the count can't tell them apart; the name checked next
        // does.
        QCOMPARE(files.count(), 1);
        QCOMPARE(files.fileNameAt(0), std::string("top.mp3"));
    }

    // Only one volume can be mounted here, so the second one is a folder handed in as a volume.
    void driveChangeMovesToTheVolumesLastFolder() {
        QTemporaryDir dir;
        const std::string a = bytes(dir) + "/a", b = bytes(dir) + "/b";
        for (const std::string& p : {a, a + "/deep", b, b + "/inner"})
            std::filesystem::create_directory(p);
        makeFile(b + "/inner/x.mp3");
        // "/" contains both other volumes, so the folders below have to be matched to the deepest
        // volume that holds them.
        std::vector<std::string> volumes{"/", a, b};

        vcl::TFileListBox files;
        vcl::TDirectoryListBox folders;
        folders.setFileList(&files);
        // Captures the vector by reference, so that the pop_back further down reaches the list. It
        // is set before the first setDirectory, which already needs the volumes to find the drive.
        folders.setVolumeSource([&volumes] { return volumes; });
        folders.setDirectory(a + "/deep");
        QCOMPARE(folders.drive(), a);
        QSignalSpy changes(&folders, &vcl::TDirectoryListBox::directoryChanged);
        folders.setDrive(a); // the volume already shown: nothing
        QCOMPARE(changes.count(), 0);

        folders.setDrive(b); // first visit: its root
        QCOMPARE(folders.directory(), b);
        QCOMPARE(folders.itemPath(0), b);
        folders.setDirectory(b + "/inner");
        folders.setDrive(a);
        // Each volume keeps its own last folder: a was left at deep, and b is left at inner when
        // the drive changes again.
        QCOMPARE(folders.directory(), a + "/deep");
        folders.setDrive(b);
        QCOMPARE(folders.directory(), b + "/inner");
        QCOMPARE(files.fileNameAt(0), std::string("x.mp3"));

        // The volume disappears: its folders are gone; the lists show what is left, empty.
        folders.setDrive(a);
        // The folders go while the volume is still on the list, as when a disk is pulled out
        // before the mount table is read again. Choosing it must give an empty file list.
        std::filesystem::remove_all(b);
        folders.setDrive(b);
        QCOMPARE(files.count(), 0);
        // Now the volume is off the list too, and going back to a must still find its remembered
        // folder.
        volumes.pop_back();
        folders.setDrive(a);
        QCOMPARE(folders.directory(), a + "/deep");
    }

    void mountedVolumesLeaveOutPseudoFileSystems() {
        const std::vector<std::string> volumes = vcl::mountedVolumes();
        QVERIFY(!volumes.empty());
        for (const std::string& v : volumes) {
            // rfind with position 0 looks at the start of the string alone, so != 0 means that the
            // path does not begin with this prefix.
            QVERIFY2(v.rfind("/proc", 0) != 0 && v.rfind("/sys", 0) != 0 && v.rfind("/dev", 0) != 0,
                     v.c_str());
        }
        vcl::TDriveComboBox drives;
        QCOMPARE(drives.count(), int(volumes.size()));
        const std::string cwd = QFile::encodeName(QDir::currentPath()).toStdString();
        // The box starts on the volume that holds the current directory.
        QCOMPARE(drives.drive(), vcl::volumeOf(cwd, volumes));
        QCOMPARE(drives.currentText().toStdString(), drives.drive());
        // The longest volume that holds the path wins, and it must end at a whole path part:
        // /media/usb2 is not inside /media/usb, so the last check falls back to "/".
        QCOMPARE(vcl::volumeOf("/media/usb/music", {"/", "/media/usb", "/media/usb2"}),
                 std::string("/media/usb"));
        QCOMPARE(vcl::volumeOf("/media/usb2", {"/", "/media/usb"}), std::string("/"));
    }

    void volumesAlwaysHoldTheRootFolder() {
        // In a chroot "/" is no mount point, and where /proc is missing none can be read: the
        // list still offers the root folder rather than nothing.
        const std::string real = QFile::encodeName(QDir::tempPath()).toStdString();
        // Each mount is a path and its file system type. The results start with "/" whether or not
        // it is mounted, and name a volume once even if it is mounted twice. The type tmpfs alone
        // does not rule a mount out: the temp folder is kept with it, while /run/user/0 is not. A
        // mount whose folder is missing is dropped, which is why the kept one must be a folder
        // that exists.
        const struct {
            const char* name;
            std::vector<vcl::MountPoint> mounts;
            std::vector<std::string> volumes;
        } cases[] = {
            {"none readable", {}, {"/"}},
            {"only pseudo ones",
             {{"/proc", "proc"}, {"/sys", "sysfs"}, {"/run/user/0", "tmpfs"}},
             {"/"}},
            {"chroot with a tmp", {{real, "tmpfs"}, {"/dev/pts", "devpts"}}, {"/", real}},
            {"usual machine", {{"/", "ext4"}, {real, "ext4"}, {"/", "ext4"}}, {"/", real}},
            {"gone folder", {{"/no/such/mount", "ext4"}}, {"/"}},
        };
        for (const auto& c : cases)
            QVERIFY2(vcl::volumesOf(c.mounts) == c.volumes, c.name);
    }

    // Text is cut at the bars and taken two pieces at a time, so a description left over at the
    // end gives no entry. Masks joined by a semicolon stay together as one pattern.
    void filterTextIsReadAsPairs_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("pairs"); // description, pattern, description, ...
        QTest::newRow("two") << "MP3 files(*.mp3)|*.mp3|All (*.*)|*.*"
                             << QStringList{"MP3 files(*.mp3)", "*.mp3", "All (*.*)", "*.*"};
        QTest::newRow("several masks")
            << "Music|*.mp3;*.wav" << QStringList{"Music", "*.mp3;*.wav"};
        QTest::newRow("description without pattern")
            << "MP3|*.mp3|Dangling" << QStringList{"MP3", "*.mp3"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void filterTextIsReadAsPairs() {
        QFETCH(QString, filter);
        QFETCH(QStringList, pairs);
        // The entries are laid out flat, description then pattern, so that one comparison covers
        // their number, order and content.
        QStringList read;
        for (const vcl::FilterEntry& e : vcl::parseFilter(filter))
            read << e.description << e.pattern;
        QCOMPARE(read, pairs);
    }

    void filterComboSetsTheMask() {
        QTemporaryDir dir;
        for (const char* n : {"a.mp3", "b.MID", "c.wav"})
            makeFile(bytes(dir) + "/" + n);
        vcl::TFileListBox files;
        files.setDirectory(bytes(dir));
        vcl::TFilterComboBox filter;
        filter.setFilter("All files (*.*)|*.*|MP3 files(*.mp3)|*.mp3|MIDI files(*.mid)|*.mid");
        // The list is attached after the filter is set, so attaching has to pass on the mask of
        // the current entry.
        filter.setFileList(&files);
        QVERIFY(!filter.isEditable());
        QCOMPARE(filter.count(), 3);
        QCOMPARE(filter.currentText(), QString("All files (*.*)"));
        QCOMPARE(filter.itemText(1), QString("MP3 files(*.mp3)"));
        QCOMPARE(files.count(), 3);
        // Changing the index is enough to set the mask and read the folder again: *.mid leaves the
        // one file b.MID, whatever its case.
        filter.setCurrentIndex(2);
        QCOMPARE(files.mask(), QString("*.mid"));
        QCOMPARE(files.count(), 1);
        QCOMPARE(files.fileNameAt(0), std::string("b.MID"));
        filter.setCurrentIndex(0);
        QCOMPARE(files.count(), 3);
    }

    void openDialogRemembersFilterAndName() {
        QTemporaryDir dir;
        makeFile(bytes(dir) + "/a.wav");
        vcl::TOpenDialog dialog;
        dialog.setFilter("All files(*.*)|*.*|Mp3 files(*.mp3)|*.mp3|WAV files(*.wav)|*.wav");
        // No such file is made. The dialog has to accept a typed name that does not exist, which
        // is why its mode is AnyFile.
        const QString missing = dir.filePath("missing.wav");

        QString firstFilter;
        // Set up before execute(), which does not return until the box is closed. The results go
        // to variables outside, because the box is not to be used after that.
        onNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QFileDialog*>(w);
            QVERIFY(box);
            QCOMPARE(box->objectName(), QString(vcl::kOpenDialogName));
            // A native dialog would have no Qt widgets inside for the test to read and fill in.
            QVERIFY(box->testOption(QFileDialog::DontUseNativeDialog));
            QCOMPARE(box->fileMode(), QFileDialog::AnyFile);
            QVERIFY(box->isSizeGripEnabled());
            firstFilter = box->selectedNameFilter();
            // Takes the third filter. The list counts from 0 and filterIndex() from 1, so index 2
            // here is 3 below.
            box->selectNameFilter(box->nameFilters().at(2));
            testsupport::ChooseInDialog(box, missing); // a typed name of a missing file
        });
        QVERIFY(dialog.execute());
        QVERIFY(firstFilter.startsWith("All files(*.*)"));
        QCOMPARE(dialog.fileName(), QFile::encodeName(missing).toStdString());
        QCOMPARE(dialog.filterIndex(), 3);

        QString secondFilter, secondName;
        // The second box must open with what the first one left: the WAV filter and the typed
        // name.
        onNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QFileDialog*>(w);
            secondFilter = box->selectedNameFilter();
            // fileNameEdit is the name Qt's own dialog gives its input line. If it is not found,
            // secondName stays empty and the comparison below fails.
            if (auto* edit = box->findChild<QLineEdit*>("fileNameEdit"))
                secondName = edit->text();
            box->reject();
        });
        QVERIFY(!dialog.execute()); // cancelled: nothing changes
        QVERIFY(secondFilter.startsWith("WAV files(*.wav)"));
        QCOMPARE(secondName, QString("missing.wav"));
        QCOMPARE(dialog.fileName(), QFile::encodeName(missing).toStdString());
        QCOMPARE(dialog.filterIndex(), 3);
    }

    // A full stop is added behind a letter or a digit. Text that already ends in a mark is left
    // alone, and an empty message stays empty and does not become a lone full stop.
    void errorBoxCaptionAndFullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "No MCI device open"
                                << "No MCI device open.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("exclamation mark") << "Done!"
                                          << "Done!";
        QTest::newRow("digit") << "Error 263"
                               << "Error 263.";
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorBoxCaptionAndFullStop() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // The error box takes its caption from the application title, so a title no other test
        // sets shows where it came from.
        vcl::setApplicationTitle("/music/a.mp3");
        QString name, caption, text;
        bool critical = false;
        // Copies what the box shows into variables while it is open; they are compared after
        // showErrorBox has returned.
        onNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            name = box->objectName();
            caption = box->windowTitle();
            text = box->text();
            critical = box->icon() == QMessageBox::Critical;
            // Ends the box's event loop. Without it showErrorBox would not return and the test
            // would hang.
            box->done(QMessageBox::Ok);
        });
        vcl::showErrorBox(message);
        QCOMPARE(name, QString(vcl::kErrorBoxName));
        QCOMPARE(caption, QString("/music/a.mp3"));
        QCOMPARE(text, shown);
        QVERIFY(critical);
    }

    void errorBoxOffersWhatTheErrorOffers() {
        // An error raised in a handler with an offer: the box has its button, and only that
        // button takes the offer.
        struct Offered : std::runtime_error, vcl::ErrorOffer {
            // The counter is held by reference because the thrown object is out of the test's
            // reach; the count has to land in the test's own variable.
            Offered(QString text, int& taken)
                : std::runtime_error("No decoder"), text(text), taken(taken) {}
            QString offerText() const override { return text; }
            // May count up although it is const, because constness covers the reference and not
            // the int it refers to.
            void takeOffer() const override { ++taken; }
            QString text;
            int& taken;
        };
        // An empty offer text means no extra button. When the box is closed with OK the offer is
        // shown but not taken, so taken stays 0.
        const struct {
            const char* name;
            QString offer;
            bool press; // the offer's button, else OK
            bool button;
            int taken;
        } cases[] = {
            {"pressed", "Install", true, true, 1},
            {"closed with OK", "Install", false, true, 0},
            {"nothing offered", "", false, false, 0},
        };
        for (const auto& c : cases) {
            int taken = 0;
            bool button = false;
            QString text;
            onNextModal([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                text = box->text();
                // Null when the box has no such button, which is what the last case expects;
                // button then stays false.
                auto* offer = box->findChild<QPushButton*>(vcl::kErrorOfferButtonName);
                button = offer && offer->text() == c.offer;
                // Either click closes the box, so guard returns in all three cases.
                if (c.press && offer)
                    offer->click();
                else
                    box->button(QMessageBox::Ok)->click();
            });
            // Throws inside guard, which has to catch the error, show the box and take the offer
            // if its button was pressed. The text gets the same full stop as in showErrorBox.
            vcl::guard([&] { throw Offered(c.offer, taken); });
            QCOMPARE(text, QString("No decoder."));
            QVERIFY2(button == c.button, c.name);
            QVERIFY2(taken == c.taken, c.name);
        }
    }

    void volumeBarClampsAndReportsX() {
        vcl::TProgressBar bar;
        // Wide enough that the press at x = 100 falls inside the bar.
        bar.resize(313, 17);
        bar.SetMax(65536);
        bar.SetPosition(70000);
        // Values past either end are pulled to it: 70000 becomes the maximum 65536, and -5 becomes
        // 0.
        QCOMPARE(bar.Position(), 65536);
        bar.SetPosition(-5);
        QCOMPARE(bar.Position(), 0);
        // A click on the bar must not take the keyboard focus away from another control.
        QCOMPARE(bar.focusPolicy(), Qt::NoFocus);
        QSignalSpy presses(&bar, &vcl::TProgressBar::mousePressed);
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(100, 8));
        QCOMPARE(presses.count(), 1);
        // The third argument is x in the bar's own pixels, not yet a position: 100 stays 100 even
        // though the range goes to 65536.
        QCOMPARE(presses.at(0).at(2).toInt(), 100);
    }
};

// Supplies main() with the QApplication that the widgets need. The include below brings in what
// moc writes for TestVcl, needed here because the class with Q_OBJECT stands in a source file and
// not in a header.
QTEST_MAIN(TestVcl)
#include "test_vcl.moc"
