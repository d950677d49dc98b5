#pragma once
// The text of the time label: the time that remains until the end of the track.
#include <QString>
#include <cstdint>

namespace playback {

// "MM:SS", from one hour on "H:MM:SS"; divisions truncate, a negative time shows "00:00".
QString remainingTimeText(int64_t milliseconds);

} // namespace playback
