#include "AppIcon.h"
#include "Application.h"
#include "CommandLine.h"
#include "DesktopSession.h"
#include "LumveraMP3.h"
#include "MediaWarmUp.h"
#include "PlayerStart.h"
#include "Settings.h"
#include "SingleInstance.h"
#include "Translations.h"
#include "Utf8Locale.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

int main(int argc, char** argv) {
    app::preferUtf8CharacterType();
    // Read before the application object exists: --help and --version need no display.
    const std::vector<std::string> arguments(argv, argv + argc);
    app::CommandLine line = app::parseCommandLine(arguments);
    if (line.exitNow) {
        // The usage in the user's language: a core application carries the catalogues.
        QCoreApplication core(argc, argv);
        app::installTranslations(core);
        line = app::parseCommandLine(arguments);
        std::fputs(line.output.toLocal8Bit().constData(), stdout);
        std::fputs(line.errors.toLocal8Bit().constData(), stderr);
        return line.exitCode;
    }
    const std::string here = app::currentFolder();
    std::vector<std::string> files;
    for (const std::string& file : line.files)
        files.push_back(app::absolutePath(file, here));

    // A player that runs takes the request (the lumvera-mp3 command asked already when it
    // started this one): so far only the session bus is needed, no display, no fonts and no
    // skins.
    if (!app::takeNoPlayerAnswered()) {
        QCoreApplication core(argc, argv);
        if (app::handOverFirst(files, line.action))
            return 0;
    }

    // From here on this start is the player: GStreamer starts while the window is made.
    const app::MediaWarmUp media;
    QApplication application(argc, argv);
    app::installTranslations(application);
    QApplication::setOrganizationName(QStringLiteral("lumvera-mp3"));
    QApplication::setApplicationName(QStringLiteral("lumvera-mp3"));
    QApplication::setDesktopFileName(QStringLiteral("lumvera-mp3"));

    // Another start may have become the player of the session in the meantime. The name is
    // taken before the track starts, so that a start that lost the race hands over without a
    // sound; what comes for it waits in the queue until the window is up.
    app::SingleInstance instance;
    const bool listening = instance.listen();
    if (!listening && instance.handOver(files, line.action))
        return 0;

    QApplication::setWindowIcon(app::AppIcon());
    //: The program's name, the window's title at start; most languages keep it as it is.
    vcl::setApplicationTitle(QCoreApplication::translate("TForm1", "Lumvera MP3"));
    {
        TForm1Options options;
        if (!files.empty())
            options.firstTrack = files.front();
        TForm1 Form1(options);
        app::DesktopSession session(Form1, std::make_unique<app::Settings>(), here,
                                    QFile::encodeName(QDir::homePath()).toStdString());
        if (listening) {
            session.takeRequestsFrom(instance);
            session.publishMediaControls();
        }
        Form1.show();
        // Once the window is on the screen, so that an error box has it to stand over.
        if (!files.empty())
            QTimer::singleShot(0, &session, [&session, &files] { session.openFiles(files); });
        QApplication::exec();
    } // FormDestroy runs here, after the loop has ended
    return 0;
}
