#pragma once
// The playback commands and the remaining-time display.
#include <QString>
#include <cstdint>

class TMediaPlayer;
class TspSkinLabel;

namespace playback {

// "MM:SS", from one hour on "H:MM:SS"; divisions truncate, a negative time shows "00:00".
QString RemainingTimeText(int64_t milliseconds);

// Both raise EMCIDeviceError("No MCI device open") with no track open; the media layer's
// refusals are not reported.
void PlayCommand(TMediaPlayer& MediaPlayer1);
void PauseCommand(TMediaPlayer& MediaPlayer1);

// One tick: the label shows the length minus the position. With no track open it reads nothing
// and leaves the label as it is; a tick never reports an error (it comes every second, also
// while a modal box is open, so a report per tick would never end).
void TimerTick(TMediaPlayer& MediaPlayer1, TspSkinLabel& spSkinLabel13);

} // namespace playback
