#pragma once
// The text of the time label: the time that remains until the end of the track, and when the
// label next changes while the track plays.
#include <QString>
#include <cstdint>

namespace playback {

// The time left that already counts as the end: a length a few milliseconds over a whole
// second (an encoder's last frame) still starts the count-down at that second.
inline constexpr int64_t kEndSlackMs = 100;

// The whole seconds shown for the time that remains: rounded up, so that a track of N s starts
// at N, shows every second down to 1 for a second each, and shows 0 only at its end (within
// kEndSlackMs of it).
int64_t shownSeconds(int64_t remainingMs);

// "MM:SS" of shownSeconds, from one hour on "H:MM:SS"; a negative time shows "00:00".
QString remainingTimeText(int64_t milliseconds);

// How much further the track must play, from remainingMs, before the text changes; 0 when it
// shows 00:00 already.
int64_t untilNextChange(int64_t remainingMs);

} // namespace playback
