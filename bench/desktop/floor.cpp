// The least a Qt 6 Widgets program costs that does what the player does at its lightest: a
// window with one line of text that plays a file through the same media layer and exits at
// its end. bench_desktop.py measures it beside the player and the peers, so that the table
// shows how much of the player's CPU and memory is its own and how much the toolkit's.
// Usage: lumvera-floor FILE
#include "TMediaPlayer.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    QLabel window(QStringLiteral("Lumvera MP3 floor: one line of text"));
    window.setFixedSize(417, 508);
    window.setAlignment(Qt::AlignTop | Qt::AlignLeft);
    window.show();

    TMediaPlayer player;
    QObject::connect(&player, &TMediaPlayer::finished, &app, &QApplication::quit);
    // Like the player: the track is opened from the running window's event loop.
    QObject::connect(&player, &TMediaPlayer::failed, &app, [](const MediaFailure& why) {
        std::fprintf(stderr, "%s\n", qPrintable(why.message));
        QApplication::exit(1);
    });
    QTimer::singleShot(0, [&] {
        player.open(argv[1]);
        if (player.isOpen())
            player.play();
    });
    QTimer tick; // the player's one-second tick
    QObject::connect(&tick, &QTimer::timeout, [&] { (void)(player.length() - player.position()); });
    tick.start(1000);
    return app.exec();
}
