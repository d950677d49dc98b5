/*
 * Turns remaining milliseconds into the second shown, its text, and the wait until that text
 * changes, all resting on shownSeconds so that they agree.
 */
#include "RemainingTime.h"

namespace playback {

int64_t shownSeconds(int64_t remainingMs) {
    if (remainingMs <= kEndSlackMs)
        return 0;
    // Adding 999 rounds up: 1100 ms gives 1999 / 1000 = 1, and 1101 ms gives 2.
    return (remainingMs - kEndSlackMs + 999) / 1000;
}

QString remainingTimeText(int64_t milliseconds) {
    const int64_t total = shownSeconds(milliseconds);
    const int64_t hours = total / 3600;
    const int64_t minutes = total / 60 % 60;
    const int64_t seconds = total % 60;
    const QString mmss = QStringLiteral("%1:%2")
                             .arg(minutes, 2, 10, QLatin1Char('0'))
                             .arg(seconds, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QString::number(hours) + ':' + mmss : mmss;
}

// At 1500 ms the label shows 2, and 1 begins at 1100 ms, so the result is 400.
int64_t untilNextChange(int64_t remainingMs) {
    const int64_t shown = shownSeconds(remainingMs);
    if (shown == 0)
        return 0;
    // The next lower second begins once no more than (shown - 1) s remain beyond the slack.
    return remainingMs - ((shown - 1) * 1000 + kEndSlackMs);
}

} // namespace playback
