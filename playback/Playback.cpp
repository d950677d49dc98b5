/*
 * Formats the remaining time, passes play and pause on to the player, and refreshes the time label
 * on each tick.
 */
#include "Playback.h"

#include "SkinControls.h"
#include "TMediaPlayer.h"

namespace playback {

// 3,725,999 ms gives 1 hour, 62 % 60 = 2 minutes and 3725 % 60 = 5 seconds, so "1:02:05"; the
// hours are not padded.
QString RemainingTimeText(int64_t milliseconds) {
    if (milliseconds < 0)
        milliseconds = 0;
    const int64_t hours = milliseconds / 3600000;
    const int64_t minutes = milliseconds / 60000 % 60;
    const int64_t seconds = milliseconds / 1000 % 60;
    const QString mmss = QStringLiteral("%1:%2")
                             .arg(minutes, 2, 10, QLatin1Char('0'))
                             .arg(seconds, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QString::number(hours) + ':' + mmss : mmss;
}

void PlayCommand(TMediaPlayer& MediaPlayer1) {
    MediaPlayer1.play();
}

void PauseCommand(TMediaPlayer& MediaPlayer1) {
    MediaPlayer1.pause();
}

void TimerTick(TMediaPlayer& MediaPlayer1, TspSkinLabel& spSkinLabel13) {
    if (!MediaPlayer1.isOpen())
        return;
    // The label is written only after both reads succeed, so an exception from either leaves the
    // old text standing.
    int64_t remaining = 0;
    try {
        const int64_t length = MediaPlayer1.length();
        remaining = length - MediaPlayer1.position();
    } catch (const EMCIDeviceError&) {
        return;
    }
    spSkinLabel13.SetCaption(RemainingTimeText(remaining));
}

} // namespace playback
