// Plays one file through TMediaPlayer to its end and exits: the program whose CPU time and
// memory run-media-bench.sh compares with mpg123's and playbin's.
// Usage: lumvera-mediaplay FILE [GSTREAMER-SINK-DESCRIPTION]
#include "TMediaPlayer.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [SINK]\n", argv[0]);
        return 2;
    }
    TMediaPlayer player;
    if (argc > 2)
        player.setAudioSink(argv[2]);
    QObject::connect(&player, &TMediaPlayer::finished, &app, &QCoreApplication::quit);
    // A failed open or a break ends the run as a failure, never as a wait for ever.
    QObject::connect(&player, &TMediaPlayer::failed, &app, [](const MediaFailure& why) {
        std::fprintf(stderr, "%s\n", qPrintable(why.message));
        QCoreApplication::exit(1);
    });
    player.open(argv[1]);
    if (player.isOpen())
        player.play();
    // Like the window's timer: ask for the remaining time once a second.
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { (void)(player.length() - player.position()); });
    tick.start(1000);
    return app.exec();
}
