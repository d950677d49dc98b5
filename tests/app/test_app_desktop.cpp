// The rules behind the player's place on the desktop: its command line, the paths it makes of
// file arguments, the folder it starts in, what it keeps between runs, the Tag encoding menu
// and the master volume as the media controls see it. The desktop tests run the same parts in
// the real binary; these tables reach the cases a person at the desktop rarely makes.
#include "CommandLine.h"
#include "DesktopSession.h"
#include "FileBrowser.h"
#include "FileUri.h"
#include "FormTestSupport.h"
#include "LumveraMP3.h"
#include "MasterVolume.h"
#include "MprisHost.h"
#include "MprisPlayer.h"
#include "ScriptedMixer.h"
#include "Settings.h"
#include "TagEncodingMenu.h"
#include "TrackController.h"
#include "WindowPlace.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using Args = std::vector<std::string>;
// Test tables carry their values through Qt's metatype system, so the column types are declared to
// it here. The arguments are byte strings and not QString because a file name on the command line
// may hold bytes that are no UTF-8.
Q_DECLARE_METATYPE(Args)
Q_DECLARE_METATYPE(std::optional<QPoint>)

namespace {

// The app functions take paths as byte strings; encodeName turns a QString path into the bytes the
// file system knows it by.
std::string bytes(const QString& s) {
    return QFile::encodeName(s).toStdString();
}

// A file that is missing or cannot be opened reads as empty, so a comparison with non-empty
// content also proves that the file is there.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed QVERIFY marks the test as failed but returns from this helper alone; the caller runs
// on. The file is closed on return, so the content is on its way out of the buffer before the code
// under test reads it.
void write(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// What the code under test writes to stderr while it lives.
class StderrCapture {
public:
    // The flush comes first so that text still buffered goes to the old stderr. The swap is made
    // on the descriptor, not on a stream object, so it also catches what another thread writes,
    // which the settings test relies on.
    StderrCapture() {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        m_file.open();
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    // Puts stderr back even where a failed check or a skip leaves the test early.
    ~StderrCapture() { restore(); }
    // Reading ends the capture: stderr is put back first, then the file is read by name. What is
    // written later goes to the real stderr, and a second call gives the same text again.
    QByteArray text() {
        restore();
        return readAll(m_file.fileName());
    }

private:
    // Runs once at most: text() and the destructor both call it, and the second call finds m_saved
    // at -1 and returns.
    void restore() {
        if (m_saved < 0)
            return;
        // Flushed while the descriptor still leads to the file; after the dup2 the buffered rest
        // would land on the real stderr and be lacking in text().
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    // Removed from the disk with this object, after the destructor's body has already put stderr
    // back.
    QTemporaryFile m_file;
    // The duplicate of the real stderr, owned here until restore() closes it; -1 when there is
    // none to put back.
    int m_saved = -1;
};

// Settings' mode of a path, without following a link.
QString kindOf(const QString& path) {
    // lstat describes the link and not its target, so a link to a FIFO is "link". If a save
    // replaced the link with a plain file, the word would change to "file". A failed lstat counts
    // as "missing", whatever its cause.
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("missing");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("fifo");
    if (S_ISCHR(st.st_mode))
        return QStringLiteral("device");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder");
    return QStringLiteral("file");
}

} // namespace

// QTest runs each private slot as a test, and a slot with a partner named _data once for each row
// of that table. The tests share no state but m_config, the configuration folder set in
// initTestCase(); those that need files of their own make a temporary folder, so the order of the
// tests does not matter.
class TestAppDesktop : public QObject {
    Q_OBJECT

private slots:
    // The default name is the one the player reads at start; set once, since QSettings keeps
    // the first configuration folder it saw for the rest of the run.
    void initTestCase() {
        QVERIFY(m_config.isValid());
        // Must come before the first Settings made without a file name. It leads the default name
        // into the temporary folder, so the run never touches the user's own settings.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        QCOMPARE(app::Settings::defaultFileName(),
                 m_config.filePath(QStringLiteral("lumvera-mp3/lumvera-mp3.ini")));
    }

    // Each row gives the arguments without the program name, then what the parser must answer.
    // "files" is empty in the rows that exit, even where a file was named before the option.
    void commandLine_data() {
        QTest::addColumn<Args>("args");
        QTest::addColumn<bool>("exits");
        QTest::addColumn<int>("code");
        QTest::addColumn<Args>("files");
        QTest::addColumn<QString>("printed"); // a part of the output or, with code 2, the errors
        QTest::addRow("none") << Args{} << false << 0 << Args{} << QString();
        QTest::addRow("files") << Args{"a.mp3", "/b c.wav"} << false << 0
                               << Args{"a.mp3", "/b c.wav"} << QString();
        QTest::addRow("a lone dash is a file") << Args{"-"} << false << 0 << Args{"-"} << QString();
        QTest::addRow("after --, names that look like options")
            << Args{"--", "-x.mp3", "--help"} << false << 0 << Args{"-x.mp3", "--help"}
            << QString();
        // 0xE9 alone is é in Latin-1 but an unfinished sequence in UTF-8, so a trip through
        // QString as UTF-8 would lose it. The file could then no longer be opened by that name.
        QTest::addRow("bytes that are no UTF-8 stay")
            << Args{"caf\xe9.mp3"} << false << 0 << Args{"caf\xe9.mp3"} << QString();
        // Shows three shapes of option: -platform takes the next argument with it, --style=fusion
        // holds its value itself and -reverse has none. Of the six arguments a.mp3 and b.mp3
        // remain; if xcb were not taken with -platform, it would be listed as a file.
        QTest::addRow("Qt's own options are left to Qt")
            << Args{"-platform", "xcb", "a.mp3", "--style=fusion", "-reverse", "b.mp3"} << false
            << 0 << Args{"a.mp3", "b.mp3"} << QString();
        QTest::addRow("help with Qt's options")
            << Args{"--help-all"} << true << 0 << Args{} << QStringLiteral("Usage: lumvera-mp3");
        QTest::addRow("help") << Args{"--help"} << true << 0 << Args{}
                              << QStringLiteral("Usage: lumvera-mp3 [options] [FILE...]");
        QTest::addRow("help among files")
            << Args{"a.mp3", "-h"} << true << 0 << Args{} << QStringLiteral("Usage: lumvera-mp3");
        QTest::addRow("version") << Args{"--version"} << true << 0 << Args{}
                                 << QStringLiteral("lumvera-mp3 ");
        QTest::addRow("unknown option")
            << Args{"--loud"} << true << 2 << Args{} << QStringLiteral("Unknown option 'loud'");
        // For a short option the row looks for the usage line in the errors, where code 2 puts it,
        // and not in the output.
        QTest::addRow("unknown short option")
            << Args{"a.mp3", "-q"} << true << 2 << Args{} << QStringLiteral("Usage: lumvera-mp3");
    }

    void commandLine() {
        QFETCH(Args, args);
        QFETCH(bool, exits);
        QFETCH(int, code);
        QFETCH(Args, files);
        QFETCH(QString, printed);
        // The parser expects argv as main() gets it, with the program's name first; the expected
        // files show that this name is not counted among them.
        args.insert(args.begin(), "/usr/bin/lumvera-mp3");
        const app::CommandLine line = app::parseCommandLine(args);
        QCOMPARE(line.exitNow, exits);
        QCOMPARE(line.exitCode, code);
        QCOMPARE(line.files, files);
        // An error fills only errors and a request for help or version only output, so each can go
        // to its own stream. With no exit neither text is checked.
        if (code == 2) {
            QVERIFY2(line.errors.contains(printed), qPrintable(line.errors));
            QVERIFY(line.output.isEmpty());
        } else if (exits) {
            QVERIFY2(line.output.contains(printed), qPrintable(line.output));
            QVERIFY(line.errors.isEmpty());
        }
    }

    void absolutePath_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("path");
        QTest::addRow("relative") << QByteArray("a.mp3") << QByteArray("/home/u/a.mp3");
        // Against /home/u this is /home/u/./x/../../b/./a.mp3: the first .. takes back x, the
        // second takes back u, and /home/b/a.mp3 is left.
        QTest::addRow("dots") << QByteArray("./x/../../b/./a.mp3") << QByteArray("/home/b/a.mp3");
        // The parent of the root is the root, so a .. with nothing left to take back is dropped.
        QTest::addRow("above the root") << QByteArray("/../../a.mp3") << QByteArray("/a.mp3");
        QTest::addRow("double slashes")
            << QByteArray("//srv//m/a.mp3") << QByteArray("/srv/m/a.mp3");
        // The escapes stand for bytes, not characters: %E9 becomes the single byte 0xE9, as the
        // file's name has it, and not the two bytes of é in UTF-8.
        QTest::addRow("file URI, escaped bytes")
            << QByteArray("file:///m/caf%E9%20x.mp3") << QByteArray("/m/caf\xe9 x.mp3");
        QTest::addRow("file URI with a host")
            << QByteArray("file://localhost/m/a.mp3") << QByteArray("/m/a.mp3");
        QTest::addRow("other URI stays")
            << QByteArray("http://example.org/a.mp3") << QByteArray("http://example.org/a.mp3");
        // A name is a URI by its scheme and colon, not by its first four letters, so this one is
        // joined to the current folder like other relative names.
        QTest::addRow("name beginning with file")
            << QByteArray("filemusic.mp3") << QByteArray("/home/u/filemusic.mp3");
    }

    void absolutePath() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, path);
        // Compared as bytes, since two of the expected paths would not have to survive a
        // conversion to text unchanged if they held 0xE9.
        QCOMPARE(QByteArray::fromStdString(app::absolutePath(file.toStdString(), "/home/u")), path);
    }

    // What an MPRIS client hands over: only a local file's absolute path is taken, and the
    // refusal says why.
    void localFileOfUri_data() {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QByteArray>("path"); // empty: refused
        QTest::addColumn<QString>("reason");  // a part of the refusal
        QTest::addRow("plain") << u"file:///m/a.mp3"_s << QByteArray("/m/a.mp3") << QString();
        QTest::addRow("localhost")
            << u"file://localhost/m/a.mp3"_s << QByteArray("/m/a.mp3") << QString();
        // Scheme and host are compared without regard to case, while the path keeps its own.
        QTest::addRow("LOCALHOST, FILE")
            << u"FILE://LocalHost/m/a.mp3"_s << QByteArray("/m/a.mp3") << QString();
        QTest::addRow("escaped bytes that are no UTF-8")
            << u"file:///m/caf%E9%20x.mp3"_s << QByteArray("/m/caf\xe9 x.mp3") << QString();
        // Characters that stand in the URI unescaped are taken as UTF-8: U+041C becomes the bytes
        // D0 9C, and U+00FC becomes C3 BC.
        QTest::addRow("left unescaped, as some clients send it")
            << u"file:///m/\u041c\u0443\u0437\u044b\u043a\u0430 \u00fcn\u00ef.mp3"_s
            << QByteArray("/m/\xd0\x9c\xd1\x83\xd0\xb7\xd1\x8b\xd0\xba\xd0\xb0 "
                          "\xc3\xbcn\xc3\xaf.mp3")
            << QString();
        // Unescaped once: %25 gives a plain percent sign, which is then part of the name.
        QTest::addRow("an escaped percent")
            << u"file:///m/100%25.mp3"_s << QByteArray("/m/100%.mp3") << QString();
        QTest::addRow("another host")
            << u"file://otherhost/m/a.mp3"_s << QByteArray() << u"otherhost"_s;
        // A C string ends at its first NUL, so the system would open /m/good.mp3 although the URI
        // ends in .wav. Such a name is refused whole and not shortened.
        QTest::addRow("a NUL cuts the name")
            << u"file:///m/good.mp3%00.wav"_s << QByteArray() << u"NUL"_s;
        QTest::addRow("relative") << u"file:a.mp3"_s << QByteArray() << u"not absolute"_s;
        QTest::addRow("no path") << u"file://"_s << QByteArray() << u"not absolute"_s;
        QTest::addRow("other scheme")
            << u"http://example.org/a.mp3"_s << QByteArray() << u"only file://"_s;
        // A bare path is refused here, though absolutePath() accepts one from the command line: a
        // client of the media controls has to send a URI.
        QTest::addRow("no scheme") << u"/m/a.mp3"_s << QByteArray() << u"only file://"_s;
    }

    void localFileOfUri() {
        QFETCH(QString, uri);
        QFETCH(QByteArray, path);
        QFETCH(QString, reason);
        const app::LocalFile file = app::localFileOf(uri);
        // For a refused URI the expected path is empty, so this line also checks that no part of a
        // path comes back along with the problem.
        QCOMPARE(QByteArray::fromStdString(file.path), path);
        if (path.isEmpty())
            QVERIFY2(file.problem.contains(reason), qPrintable(file.problem));
        else
            QVERIFY2(file.problem.isEmpty(), qPrintable(file.problem));
    }

    // H, R and O are folders the test makes in a temporary folder: home, the remembered folder and
    // some other place. Started from home or from the root, the player takes the remembered folder
    // if it can; from elsewhere the current folder wins.
    void startFolder_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("start"); // "R" the remembered folder, "C" the current one
        QTest::addRow("menu: home") << QStringLiteral("H") << QStringLiteral("H")
                                    << QStringLiteral("R") << QStringLiteral("R");
        // Home is recognised although the current folder is spelt with a slash at its end; a plain
        // comparison of the strings would take it for another place.
        QTest::addRow("menu: home with a slash") << QStringLiteral("H/") << QStringLiteral("H")
                                                 << QStringLiteral("R") << QStringLiteral("R");
        QTest::addRow("menu: root") << QStringLiteral("/") << QStringLiteral("H")
                                    << QStringLiteral("R") << QStringLiteral("R");
        QTest::addRow("terminal elsewhere") << QStringLiteral("O") << QStringLiteral("H")
                                            << QStringLiteral("R") << QStringLiteral("C");
        QTest::addRow("nothing remembered") << QStringLiteral("H") << QStringLiteral("H")
                                            << QStringLiteral("") << QStringLiteral("C");
        // R exists but R/gone is never made. A remembered folder that has been removed since the
        // last run must not be used as the start.
        QTest::addRow("remembered folder gone") << QStringLiteral("H") << QStringLiteral("H")
                                                << QStringLiteral("R/gone") << QStringLiteral("C");
        QTest::addRow("remembered is a file") << QStringLiteral("H") << QStringLiteral("H")
                                              << QStringLiteral("R/file") << QStringLiteral("C");
    }

    void startFolder() {
        QFETCH(QString, current);
        QFETCH(QString, home);
        QFETCH(QString, remembered);
        QFETCH(QString, start);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char* sub : {"H", "R", "O"})
            QVERIFY(QDir(dir.path()).mkdir(QLatin1String(sub)));
        write(dir.filePath(QStringLiteral("R/file")), "x");
        // Turns a row's short name into a real path: "H/" becomes the temporary folder, a slash
        // and "H/", with the last slash kept. The empty string and "/" pass as they are, since a
        // prefix would give them another meaning.
        const auto place = [&](const QString& p) {
            if (p.isEmpty() || p == QLatin1String("/"))
                return bytes(p);
            return bytes(dir.path() + QLatin1Char('/') + p);
        };
        const std::string got = app::startFolder(place(current), place(home), place(remembered));
        QCOMPARE(QString::fromStdString(got),
                 QString::fromStdString(start == QLatin1String("R") ? place(remembered)
                                                                    : place(current)));
    }

    // Each change is written by itself, as it is made: none waits for a later one to save it.
    void settingsAreKeptAcrossRuns() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("lumvera-mp3.ini"));
        // This folder is never made. Settings gives back the path it was told, bytes that are no
        // UTF-8 included; whether the folder is there is for startFolder() to ask.
        const std::string folder = bytes(dir.path()) + "/caf\xe9";
        app::Settings s(file);
        QVERIFY(s.lastFolder().empty());
        QVERIFY(!s.codePage());
        QVERIFY(!s.windowPosition());
        // A negative coordinate is a valid place, as on a screen to the left of the main one, and
        // must not be read as "nothing kept".
        s.setWindowPosition(QPoint(-20, 700));
        // A second Settings reads the file while s still lives, so the value cannot have waited
        // for the destructor of s. The same is done after each of the next three setters.
        QCOMPARE(app::Settings(file).windowPosition(), std::optional(QPoint(-20, 700)));
        s.setLastFolder(folder);
        QCOMPARE(app::Settings(file).lastFolder(), folder);
        s.setFilterMask(QStringLiteral("*.wav"));
        QCOMPARE(app::Settings(file).filterMask(), QStringLiteral("*.wav"));
        s.setCodePage(ID3v2::CodePage::Cp1251);
        QCOMPARE(app::Settings(file).codePage(), std::optional(ID3v2::CodePage::Cp1251));
        // Replaces the folder set before. The checks below show that the new value wins and that
        // the other three keys outlive the write.
        s.setLastFolder("/music");
        const app::Settings again(file);
        QCOMPARE(again.lastFolder(), std::string("/music"));
        QCOMPARE(again.filterMask(), QStringLiteral("*.wav"));
        QCOMPARE(again.codePage(), std::optional(ID3v2::CodePage::Cp1251));
        QCOMPARE(again.windowPosition(), std::optional(QPoint(-20, 700)));
        QVERIFY(again.isWritable());
    }

    // The folder the browser shows last is the one kept, with nothing else changed after it.
    void theFolderLastShownIsKept() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("first")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("second")));
        const QString file = dir.filePath(QStringLiteral("lumvera-mp3.ini"));
        auto script = std::make_shared<testsupport::MixerScript>();
        TForm1 window(TForm1Options{"fakesink sync=true", [script] {
                                        return std::make_unique<testsupport::ScriptedMixer>(script);
                                    }});
        // The new file remembers nothing, so the session begins in "first". It takes over its
        // Settings, which is why the checks open the file with others. Declared after the window,
        // it is also destroyed before it.
        app::DesktopSession session(window, std::make_unique<app::Settings>(file),
                                    bytes(dir.filePath(QStringLiteral("first"))), "/nowhere");
        // The folder shown at the start is already kept, before anyone has changed it.
        QCOMPARE(app::Settings(file).lastFolder(), bytes(dir.filePath(QStringLiteral("first"))));
        window.folderList().setDirectory(bytes(dir.filePath(QStringLiteral("second"))));
        QCOMPARE(app::Settings(file).lastFolder(), bytes(dir.filePath(QStringLiteral("second"))));
    }

    void settingsOfTheWrongKindAreNotUsed_data() {
        QTest::addColumn<QByteArray>("content");
        // A folder is used only if its path is absolute: "music" would mean another place with
        // each current folder. A code page name that is not known counts as none chosen.
        QTest::addRow("relative folder, unknown code page")
            << QByteArray("[browser]\nfolder=music\n[tags]\ncodepage=klingon\n");
        // QSettings reads a value with a bare comma as a list of strings, so these keys exist but
        // hold no single text.
        QTest::addRow("list instead of text")
            << QByteArray("[browser]\nfolder=/a, /b\n[tags]\ncodepage=a, b\n");
        // QSettings writes a point in a form of its own, @Point(x y). Two numbers with a comma are
        // a list to it, not a place.
        QTest::addRow("a place that is no point") << QByteArray("[window]\nposition=12, 40\n");
    }

    void settingsOfTheWrongKindAreNotUsed() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("lumvera-mp3.ini"));
        write(file, content);
        app::Settings s(file);
        // The three values are checked for each row, also those its content does not name: a key
        // that is wrong and a key that is absent look the same to the caller.
        QVERIFY(s.lastFolder().empty());
        QVERIFY(!s.codePage());
        QVERIFY(!s.windowPosition());
    }

    // The window at 417 x 508 on screens of 1366 x 768 at scales 1, 1.5 and 2 (the available
    // areas in device-independent pixels), with the usual place 266, 111.
    void windowPlace_data() {
        using Place = std::optional<QPoint>;
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<Place>("remembered");
        QTest::addColumn<QPoint>("placed");
        // The screen at the scales: 1366 / 1.5 gives 910 and 768 / 1.5 gives 512, both rounded
        // down; at scale 2 it is 683 by 384.
        const QRect one{0, 0, 1366, 768}, half{0, 0, 910, 512}, two{0, 0, 683, 384};
        const QRect panelled{0, 32, 1366, 736}; // a top panel
        const QRect right{1366, 0, 1280, 1024}; // a second screen on the right
        QTest::addRow("fits") << QList{one} << Place() << QPoint(266, 111);
        // The area is 140 high and the window 508, so it is centred on that axis: (140 - 508) / 2
        // = -184. The width fits, and x stays at 266.
        QTest::addRow("under a panel")
            << QList{QRect(0, 0, 1366, 140)} << Place() << QPoint(266, -184);
        // The usual place would end at 111 + 508 = 619, below the 512 available. The window itself
        // does fit, so it moves up just far enough: 512 - 508 = 4.
        QTest::addRow("1.5: moved up, inside") << QList{half} << Place() << QPoint(266, 4);
        // Across, 266 + 417 = 683 is exactly the screen's width and still fits. Down, 508 is more
        // than 384, which gives (384 - 508) / 2 = -62.
        QTest::addRow("2: centred on the axis it is too large for")
            << QList{two} << Place() << QPoint(266, -62);
        // Each axis is treated by itself; here both are too small. (300 - 417) / 2 is -58.5, which
        // whole numbers cut to -58.
        QTest::addRow("too wide too")
            << QList{QRect(0, 0, 300, 384)} << Place() << QPoint(-58, -62);
        // The area's right edge is 100 + 500 = 600, so x becomes 600 - 417 = 183. Its bottom is
        // 650, and 111 + 508 = 619 stays inside; using the size without the origin would move y as
        // well.
        QTest::addRow("screen not at the origin")
            << QList{QRect(100, 50, 500, 600)} << Place() << QPoint(183, 111);
        QTest::addRow("remembered, fits")
            << QList{one} << Place(QPoint(900, 200)) << QPoint(900, 200);
        QTest::addRow("remembered on the second screen")
            << QList{one, right} << Place(QPoint(2000, 400)) << QPoint(2000, 400);
        // From x 1200 the window would reach 1617, across the edge at 1366. Each screen holds a
        // part but neither the whole, so the remembered place is dropped for the usual one.
        QTest::addRow("remembered across both screens: not whole on one")
            << QList{one, right} << Place(QPoint(1200, 100)) << QPoint(266, 111);
        QTest::addRow("remembered, the second screen gone")
            << QList{one} << Place(QPoint(2000, 400)) << QPoint(266, 111);
        // The remembered place ends at 619 and is below the edge at 512. It is not mended itself:
        // the usual place is taken and fitted, which gives y = 4.
        QTest::addRow("remembered, no longer fits at 1.5")
            << QList{half} << Place(QPoint(266, 111)) << QPoint(266, 4);
        // The panel covers the top 32 rows, so y = 0 would put the title bar beneath it.
        QTest::addRow("remembered under the panel")
            << QList{panelled} << Place(QPoint(10, 0)) << QPoint(266, 111);
        // With no screen to fit the window to, the usual place is returned as it is, and the
        // remembered one is not used.
        QTest::addRow("no screen") << QList<QRect>{} << Place(QPoint(5, 5)) << QPoint(266, 111);
    }

    void windowPlace() {
        QFETCH(QList<QRect>, screens);
        QFETCH(std::optional<QPoint>, remembered);
        QFETCH(QPoint, placed);
        QCOMPARE(app::windowPlace(QSize(417, 508), remembered, QPoint(266, 111), screens), placed);
    }

    // What the player cannot read is not written over: it is kept beside, byte for byte, and
    // a fresh file takes its place.
    void aDamagedSettingsFileIsKeptAside_data() {
        QTest::addColumn<QByteArray>("content");
        // The length is given because the third byte is a NUL, where a plain string would end. The
        // 10 takes in the nine bytes written and the literal's closing NUL.
        QTest::addRow("binary junk") << QByteArray("\xff\xfe\x00\x01\x80\x81\n\x00\n", 10);
        // The semicolons are one long INI comment, so the content would parse and the filter in it
        // is well formed. Only the size of more than 100 KB makes the file one that is not used.
        QTest::addRow("far too large")
            << QByteArray("[browser]\nfilter=*.mp3\n" + QByteArray(100 * 1024, ';'));
    }

    void aDamagedSettingsFileIsKeptAside() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("lumvera-mp3.ini"));
        write(file, content);
        app::Settings s(file);
        QVERIFY(s.filterMask().isEmpty());
        QCOMPARE(readAll(file), content); // reading alone changes nothing
        // The first save is what moves the old content aside; until then a run that changes
        // nothing leaves the file where it is.
        s.setLastFolder("/music");
        QVERIFY(s.isWritable());
        QCOMPARE(readAll(file + QStringLiteral(".damaged")), content);
        QCOMPARE(app::Settings(file).lastFolder(), std::string("/music"));
    }

    // What stands at the default name is looked at before it is opened: the player starts at
    // once whatever it is, says once what it found and never writes over it.
    void whatStandsAtTheSettingsNameIsCheckedFirst_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("leftAlone"); // else set aside as .damaged at the first save
        QTest::addRow("a FIFO") << QStringLiteral("fifo") << true;
        QTest::addRow("a device") << QStringLiteral("device") << true;
        QTest::addRow("a folder") << QStringLiteral("folder") << true;
        QTest::addRow("a link to a FIFO") << QStringLiteral("link to fifo") << true;
        QTest::addRow("a link to a device") << QStringLiteral("link to device") << true;
        QTest::addRow("a link to a folder") << QStringLiteral("link to folder") << true;
        QTest::addRow("4 KB of random bytes") << QStringLiteral("random bytes") << false;
    }

    void whatStandsAtTheSettingsNameIsCheckedFirst() {
        QFETCH(QString, entry);
        QFETCH(bool, leftAlone);
        // The test needs the default name, as the Settings below is made without one. This makes
        // it share m_config between its rows, so each row first clears what the one before left.
        const QString file = m_config.filePath(QStringLiteral("lumvera-mp3/lumvera-mp3.ini"));
        const QString folder = QFileInfo(file).path();
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QDir().mkpath(folder));
        // For the link rows the real entry is made beside the settings folder and the default name
        // only points to it; otherwise the entry stands at the default name itself.
        const QString target = entry.startsWith(QLatin1String("link to "))
                                   ? m_config.filePath(QStringLiteral("target"))
                                   : file;
        // "link to " is 8 characters long, so "link to fifo" leaves "fifo", while "fifo" is taken
        // from 0 and stays whole.
        const QString kind = entry.mid(entry.startsWith(QLatin1String("link to ")) ? 8 : 0);
        // An earlier link row may have left a file, a FIFO or a folder here. One call removes the
        // first two and the other the third; the one with nothing to do has no effect, so neither
        // result is checked.
        QFile::remove(target);
        QDir(target).removeRecursively();
        const QByteArray where = QFile::encodeName(target);
        QByteArray noise(4096, Qt::Uninitialized);
        for (char& c : noise)
            c = char(std::rand());
        // Opening a FIFO to read waits until someone opens it to write, and here nobody does. Code
        // that opened it without a look first would never return.
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(where.constData(), 0600), 0);
        else if (kind == QLatin1String("device") &&
                 ::mknod(where.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("this account cannot make a device node");
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(target));
        else if (kind == QLatin1String("random bytes"))
            write(target, noise);
        if (target != file)
            QVERIFY(QFile::link(target, file));
        // Taken with lstat, so that for the link rows the link itself is compared after the saves.
        const QString before = kindOf(file);

        // Begins before the Settings is made, because the one report may come while loading or
        // while saving.
        StderrCapture errors;
        // Made on a second thread so that a start held by a FIFO can be noticed after five
        // seconds. Leaving the test would not be enough: the destructor of a future from
        // std::async waits for its thread.
        auto made =
            std::async(std::launch::async, [] { return std::make_unique<app::Settings>(); });
        if (made.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Let the reader in by opening the other end, so that the test itself can end.
            const int writer = ::open(where.constData(), O_WRONLY | O_NONBLOCK);
            // Opened with O_NONBLOCK, the writing end fails at once if no reader waits. If one
            // does, opening and closing it gives the reader an end of file, and the wait below can
            // finish.
            if (writer >= 0)
                ::close(writer);
            made.wait();
            QFAIL("the settings file held the start");
        }
        const std::unique_ptr<app::Settings> settings = made.get();
        QVERIFY(settings->lastFolder().empty());
        QVERIFY(settings->filterMask().isEmpty());
        // Two changes are saved, so a report made for each attempt would show up as a second line.
        settings->setLastFolder("/music");
        settings->setFilterMask(QStringLiteral("*.mp3"));
        const QList<QByteArray> lines = errors.text().split('\n');
        // A text that ends in a newline splits into that line and an empty rest, which makes two
        // parts for one report.
        QCOMPARE(lines.size(), 2); // one line, and the end of it
        QVERIFY2(lines[0].contains(QFile::encodeName(file)), lines[0].constData());

        QCOMPARE(kindOf(file), before);
        // An entry that is left alone makes Settings unwritable for the run. Random bytes in a
        // plain file do not: they are set aside and saving goes on.
        QCOMPARE(settings->isWritable(), !leftAlone);
        if (leftAlone) {
            QVERIFY(!QFileInfo::exists(file + QStringLiteral(".damaged")));
            if (kind == QLatin1String("folder"))
                QVERIFY(QDir(target).isEmpty());
        } else {
            QCOMPARE(readAll(file + QStringLiteral(".damaged")), noise);
            const app::Settings again(file);
            QCOMPARE(again.lastFolder(), std::string("/music"));
            QCOMPARE(again.filterMask(), QStringLiteral("*.mp3"));
        }
    }

    void aSettingsFileThatIsAFolderIsLeftAlone() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("lumvera-mp3.ini"));
        // A folder with something in it stands at the file's name, so a removal or a rename of it
        // would show in the listing below.
        QVERIFY(QDir().mkpath(file + QStringLiteral("/inside")));
        app::Settings s(file);
        s.setLastFolder("/music");
        QVERIFY(!s.isWritable());
        QCOMPARE(QDir(file).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("inside")});
        QCOMPARE(s.lastFolder(), std::string("/music")); // the run goes on with it
    }

    void anUnwritableSettingsFolderIsReportedOnce() {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("config"));
        // A plain file where a parent folder is needed stops the folder from being made for every
        // account, root included; taking away write permission would not stop root.
        write(blocker, "a file where the folder should be");
        app::Settings s(blocker + QStringLiteral("/lumvera-mp3/lumvera-mp3.ini"));
        s.setLastFolder("/music");
        QVERIFY(!s.isWritable());
        s.setFilterMask(QStringLiteral("*.mp3")); // no second attempt, no second report
        QCOMPARE(readAll(blocker), QByteArray("a file where the folder should be"));
    }

    void tagEncodingMenu() {
        QMenu file;
        QAction* open = file.addAction(QStringLiteral("Open"));
        QAction* exit = file.addAction(QStringLiteral("Exit"));
        // The submenu goes in just before the action passed second, here Exit; the last argument
        // is the page ticked at the start.
        app::TagEncodingMenu menu(&file, exit, ID3v2::CodePage::Cp1250);
        QCOMPARE(file.actions().size(), 3);
        QCOMPARE(file.actions()[0], open);
        QCOMPARE(file.actions()[1]->menu(), menu.menu());
        QCOMPARE(file.actions()[1]->text(), QStringLiteral("Tag encoding"));
        QCOMPARE(file.actions()[2], exit);

        const QList<QAction*> entries = menu.menu()->actions();
        const auto pages = ID3v2::CodePages();
        QCOMPARE(entries.size(), qsizetype(pages.size()));
        QCOMPARE(entries[0]->text(), QStringLiteral("Western (ISO-8859-1)"));
        std::vector<ID3v2::CodePage> chosen;
        connect(&menu, &app::TagEncodingMenu::chosen, this,
                [&chosen](ID3v2::CodePage page) { chosen.push_back(page); });
        // The entries follow ID3v2::CodePages() in order and wording, and the tick is on the page
        // given to the constructor and on no other.
        for (qsizetype i = 0; i < entries.size(); ++i) {
            QCOMPARE(entries[i]->text(), QString::fromUtf8(pages[size_t(i)].displayName));
            QCOMPARE(entries[i]->isChecked(), pages[size_t(i)].page == ID3v2::CodePage::Cp1250);
        }
        // One trigger has to give exactly one signal, with the page at the same index. The
        // neighbours are then unticked, as the entries exclude each other.
        entries[1]->trigger();
        QCOMPARE(chosen, std::vector<ID3v2::CodePage>{pages[1].page});
        QCOMPARE(entries[1]->isChecked(), true);
        QCOMPARE(entries[0]->isChecked() || entries[2]->isChecked(), false);
    }

    // What the desktop's media controls read as PlaybackStatus, spelt as MPRIS has it, through
    // a real track's play, pause, resume, stop and end.
    void mediaControlsPlaybackStatus() {
        QTemporaryDir dir;
        const QString sound = dir.filePath(QStringLiteral("tone.mp3"));
        // Long enough to be seen playing, short enough that the last check can wait for the end.
        QVERIFY(testsupport::MakeMp3(sound, 0.6));
        volume::MasterVolume volume(std::make_unique<testsupport::ScriptedMixer>(
            std::make_shared<testsupport::MixerScript>()));
        QVERIFY(volume.setUp());
        playback::TrackController tracks;
        // fakesink plays nothing aloud, and sync=true makes it keep to the clock. Without that the
        // track would run through at once and "Playing" could be missed.
        tracks.player().setAudioSink("fakesink sync=true");
        mpris::MprisHost host(nullptr);
        mpris::MprisPlayer player(&host, tracks, volume);
        const auto status = [&player] { return player.property("PlaybackStatus").toString(); };
        // The player changes its state some time after the call, so the status is polled while
        // events are handled, for five seconds at most.
        const auto becomes = [&status](const char* expected) {
            return QTest::qWaitFor([&] { return status() == QLatin1String(expected); }, 5000);
        };
        QCOMPARE(status(), QStringLiteral("Stopped")); // no track
        tracks.select(bytes(sound));
        QCOMPARE(status(), QStringLiteral("Stopped"));
        tracks.play();
        QVERIFY2(becomes("Playing"), qPrintable(status()));
        tracks.pause();
        QVERIFY2(becomes("Paused"), qPrintable(status()));
        // A second pause() on a paused track resumes it, so the status expected here is Playing.
        tracks.pause();
        QVERIFY2(becomes("Playing"), qPrintable(status()));
        tracks.stop();
        QVERIFY2(becomes("Stopped"), qPrintable(status()));
        tracks.play();
        QVERIFY2(becomes("Playing"), qPrintable(status()));
        QVERIFY2(becomes("Stopped"), "still playing after the end"); // at the end
    }

    // A track that opens and then fails before it is ready: the metadata goes back to the track
    // before it, with the same id, as the labels do; a track refused at once never moves it.
    void mediaControlsStayOnTheLastTrackThatOpened() {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.mp3"));
        const QString second = dir.filePath(QStringLiteral("second.mp3"));
        QVERIFY(testsupport::MakeMp3(first, 0.6));
        // The same sound under another name: the two tracks differ in their URL, which is what
        // tells below which one the metadata describes.
        QVERIFY(QFile::copy(first, second));
        volume::MasterVolume volume(std::make_unique<testsupport::ScriptedMixer>(
            std::make_shared<testsupport::MixerScript>()));
        QVERIFY(volume.setUp());
        playback::TrackController tracks;
        tracks.player().setAudioSink("fakesink");
        mpris::MprisHost host(nullptr);
        mpris::MprisPlayer player(&host, tracks, volume);
        const auto metadata = [&player] { return player.property("Metadata").toMap(); };
        const auto url = [&metadata] { return metadata().value("xesam:url").toString(); };
        tracks.select(bytes(first));
        QVERIFY(testsupport::becomesReady(tracks.player()));
        // The whole map is kept, id and length included, so the later comparisons would notice a
        // track that came back under a new id.
        const QVariantMap opened = metadata();
        QVERIFY(url().endsWith("/first.mp3"));
        QVERIFY(opened.value("mpris:length").toLongLong() > 0);

        QSignalSpy failed(&tracks, &playback::TrackController::failed);
        // A valve that drops everything lets no data reach the sink, so the track opens but never
        // gets ready. It is set only now, since the first track had to become ready.
        tracks.player().setAudioSink("valve drop=true ! fakesink"); // never ready
        // Ends the wait for readiness after 300 ms, well inside the three seconds given to the
        // signal below.
        tracks.player().setOpenTimeout(std::chrono::milliseconds(300));
        tracks.select(bytes(second));
        // The metadata moves to the new track as soon as it is selected, before it is known
        // whether it will play.
        QVERIFY(url().endsWith("/second.mp3"));
        QVERIFY(failed.wait(3000));
        QCOMPARE(metadata(), opened);
        // The metadata names the first track again, but that track is no longer open, so clients
        // are told that there is nothing to play.
        QCOMPARE(player.property("CanPlay").toBool(), false);

        tracks.select(bytes(dir.filePath(QStringLiteral("missing.mp3"))));
        // wait() counts only a signal that arrives while it waits, so the refusal has to be
        // reported from the event loop, after select() has returned.
        QVERIFY(failed.wait(3000));
        QCOMPARE(metadata(), opened);
    }

    // The volume as a share of the mixer's range, whatever its bounds, and what a client's
    // value sets; values outside 0..1 are held to it, a NaN changes nothing.
    // The volume reads back what the output has: a value at silence is written as silence and
    // reads 0, though the bar shows where it was set.
    void mediaControlsVolume_data() {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<double>("asked");
        QTest::addColumn<int>("written");
        QTest::addColumn<double>("shown");
        // The share is laid over the range from its minimum: 10000 + 0.5 * 10000 = 15000. Half of
        // the maximum alone would be 10000, the lowest value.
        QTest::addRow("half") << 10000 << 20000 << 0.5 << 15000 << 0.5;
        QTest::addRow("all") << 10000 << 20000 << 1.0 << 20000 << 1.0;
        QTest::addRow("above all") << 10000 << 20000 << 7.5 << 20000 << 1.0;
        QTest::addRow("below nothing") << 10000 << 20000 << -1.0 << 10000 << 0.0;
        // The -1 means that no write may happen; the volume shown stays at the 0.3 the test starts
        // from.
        QTest::addRow("NaN") << 10000 << 20000 << std::nan("") << -1 << 0.3;
        // 0.05 * 65536 is about 3277, which still counts as silence, so 0 is written. In the next
        // row 0.07 * 65536 = 4587.52 is rounded to 4588 and written as it is, so the limit lies
        // between the two.
        QTest::addRow("at silence") << 0 << 65536 << 0.05 << 0 << 0.0;
        QTest::addRow("just above silence") << 0 << 65536 << 0.07 << 4588 << 4588 / 65536.0;
    }

    void mediaControlsVolume() {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(double, asked);
        QFETCH(int, written);
        QFETCH(double, shown);
        auto script = std::make_shared<testsupport::MixerScript>();
        script->control = mixer::VolumeControl{1, minimum, maximum};
        // Starts at three tenths of the range: 13000 for 10000 to 20000, and 19660 for 0 to 65536,
        // where the division drops the rest.
        script->value = minimum + (maximum - minimum) * 3 / 10;
        volume::MasterVolume volume(std::make_unique<testsupport::ScriptedMixer>(script));
        QVERIFY(volume.setUp());
        playback::TrackController tracks;
        mpris::MprisHost host(nullptr);
        mpris::MprisPlayer player(&host, tracks, volume);
        // The expected share is worked out from the script's value and not written as 0.3, because
        // 19660 / 65536 is slightly less.
        QCOMPARE(player.volume(), double(script->value - minimum) / (maximum - minimum));
        player.setVolume(asked);
        if (written < 0)
            QVERIFY(script->writes.empty());
        else
            QCOMPARE(script->writes, std::vector<int32_t>{written});
        QCOMPARE(player.volume(), shown);
        // True of the "at silence" row alone. The output has 0 while MasterVolume still holds the
        // place asked for, so the volume told to clients and the bar may differ.
        if (written == 0)
            QVERIFY(volume.value() > 0); // the bar keeps the place set
    }

private:
    // Lives as long as the test object, so the folder named in XDG_CONFIG_HOME is there for each
    // test and is removed at the end.
    QTemporaryDir m_config;
};

// The form and the menus are widgets and need the application object this macro makes. The class
// stands in a .cpp file, so its moc output is included below; through it QTest finds the slots by
// name.
QTEST_MAIN(TestAppDesktop)
#include "test_app_desktop.moc"
