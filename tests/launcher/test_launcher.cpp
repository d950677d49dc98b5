#include "InstallPaths.h"
#include "PlayerStart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

class LauncherTest : public QObject {
    Q_OBJECT

private slots:
    void installPrefix_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("prefix");
        const QString player = QStringLiteral(LUMVERA_PLAYER_DIR);
        QTest::newRow("installed player") << "/usr/" + player << "/usr";
        QTest::newRow("player under another prefix") << "/opt/lm/" + player << "/opt/lm";
        QTest::newRow("player in the build tree") << "/src/build/" + player << "/src/build";
        QTest::newRow("player folder with a slash") << "/usr/" + player + "/"
                                                    << "/usr";
        QTest::newRow("installed command") << "/usr/bin"
                                           << "/usr";
        QTest::newRow("command in the build tree") << "/src/build/bin"
                                                   << "/src/build";
        QTest::newRow("command at the top") << "/bin"
                                            << "/";
        // Only the whole player folder is taken off, not a folder that merely ends like it.
        QTest::newRow("a look-alike folder")
            << "/usr/x" + player << "/usr/x" + player.section('/', 0, -2);
    }
    void installPrefix() {
        QFETCH(QString, folder);
        QFETCH(QString, prefix);
        QCOMPARE(QString::fromStdString(app::installPrefix(folder.toStdString())), prefix);
    }

    // The command of the build tree finds the player of the build tree, as an installed one
    // finds the installed player.
    void theBuiltCommandFindsTheBuiltPlayer() {
        const QString command = QFileInfo(QStringLiteral(LUMVERA_COMMAND)).canonicalPath();
        const QString player =
            QString::fromStdString(app::playerProgram(QFile::encodeName(command).toStdString()));
        QCOMPARE(QFileInfo(player).canonicalFilePath(),
                 QFileInfo(QStringLiteral(LUMVERA_PLAYER)).canonicalFilePath());
        QCOMPARE(QString::fromStdString(app::playerProgram("/usr/bin")),
                 "/usr/" LUMVERA_PLAYER_DIR "/lumvera-mp3-player");
    }

    // A start that only hands over must not load what the window and the media need.
    void theCommandLoadsOnlyCoreAndDBus() {
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {QStringLiteral(LUMVERA_COMMAND)});
        QVERIFY(ldd.waitForFinished(20000));
        QCOMPARE(ldd.exitCode(), 0);
        const QString loaded = QString::fromLocal8Bit(ldd.readAllStandardOutput());
        QVERIFY2(loaded.contains(QLatin1String("libQt6DBus")), qPrintable(loaded));
        for (const char* library : {"libQt6Gui", "libQt6Widgets", "libgst", "libtag", "libpulse",
                                    "libasound", "libfontconfig", "libX", "libxcb"})
            QVERIFY2(!loaded.contains(QLatin1String(library)),
                     qPrintable(QStringLiteral("the command loads %1:\n%2")
                                    .arg(QLatin1String(library), loaded)));
    }

    // The command becomes the player in its own process: what the player prints comes out.
    void theCommandBecomesThePlayer() {
        QProcess command;
        command.start(QStringLiteral(LUMVERA_COMMAND), {QStringLiteral("--version")});
        QVERIFY(command.waitForFinished(20000));
        QCOMPARE(command.exitCode(), 0);
        QVERIFY(command.readAllStandardOutput().startsWith("lumvera-mp3 "));
    }

    // An installation that lacks the player says which program is missing, and ends as a shell
    // does for a command it cannot find.
    void aMissingPlayerIsNamed() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
        const QString copy = root.filePath(QStringLiteral("bin/lumvera-mp3"));
        QVERIFY(QFile::copy(QStringLiteral(LUMVERA_COMMAND), copy));
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("--version")}, QStringList{QStringLiteral("a.mp3")}}) {
            QProcess command;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // No session bus to ask: the command goes on to the player straight away.
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                               "unix:path=" + root.filePath(QStringLiteral("no-bus")));
            environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
            command.setProcessEnvironment(environment);
            command.start(copy, arguments);
            QVERIFY(command.waitForFinished(20000));
            const QString said = QString::fromLocal8Bit(command.readAllStandardError());
            QCOMPARE(command.exitCode(), 127);
            QVERIFY2(said.contains(
                         root.filePath(QStringLiteral(LUMVERA_PLAYER_DIR "/lumvera-mp3-player")) +
                         QLatin1String(" could not be started: ")),
                     qPrintable(said));
        }
    }

    void noPlayerAnsweredIsTakenOnce_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("answered");
        QTest::newRow("set by the command") << QByteArray("1") << true;
        QTest::newRow("not set") << QByteArray() << false;
        QTest::newRow("another value") << QByteArray("yes") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }
    void noPlayerAnsweredIsTakenOnce() {
        QFETCH(QByteArray, value);
        QFETCH(bool, answered);
        if (value.isNull())
            ::unsetenv(app::kNoPlayerAnswered);
        else
            ::setenv(app::kNoPlayerAnswered, value.constData(), 1);
        QCOMPARE(app::takeNoPlayerAnswered(), answered);
        // Gone for the programs the player starts, and for a second look.
        QVERIFY(!std::getenv(app::kNoPlayerAnswered));
        QVERIFY(!app::takeNoPlayerAnswered());
    }
};

QTEST_GUILESS_MAIN(LauncherTest)
#include "test_launcher.moc"
