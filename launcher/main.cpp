// lumvera-mp3, the command. A start that finds the player of the session running hands its files
// or its action over and ends, with only QtCore and QtDBus loaded: the player's libraries
// (widgets, GStreamer, TagLib, ...) would take longer to load than the call itself. Any other
// start becomes the player, which also prints the usage and the version.
#include "CommandLine.h"
#include "HandOver.h"
#include "InstallPaths.h"
#include "PlayerStart.h"
#include "Translations.h"
#include "Utf8Locale.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    app::preferUtf8CharacterType(); // the player, started from here, inherits the switch
    // The arguments as given, for the player: an application object may take some out of argv.
    std::vector<char*> given(argv, argv + argc);
    given.push_back(nullptr);
    const std::vector<std::string> arguments(argv, argv + argc);
    const app::CommandLine line = app::parseCommandLine(arguments);
    bool noPlayerAnswered = false;
    if (!line.exitNow) {
        const std::string here = app::currentFolder();
        std::vector<std::string> files;
        for (const std::string& file : line.files)
            files.push_back(app::absolutePath(file, here));
        QCoreApplication core(argc, argv);
        if (app::handOverFirst(files, line.action))
            return 0;
        noPlayerAnswered = true;
    }
    const std::string player = app::playerProgram(app::programFolder());
    const int error = app::becomePlayer(player, given.data(), noPlayerAnswered);

    QCoreApplication core(argc, argv);
    app::installTranslations(core);
    const QString text =
        //: On standard error when the player's program is missing from the installation; %1 is
        //: its path, %2 the system's reason.
        QCoreApplication::translate("app::Launcher",
                                    "lumvera-mp3: the player %1 could not be started: %2")
            .arg(QString::fromLocal8Bit(player.c_str()),
                 QString::fromLocal8Bit(std::strerror(error)));
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    return 127;
}
