#include "RemainingTime.h"

namespace playback {

QString remainingTimeText(int64_t milliseconds) {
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

} // namespace playback
