#pragma once
// The master volume of the machine, shown and set with the main window's volume bar.
// The mixer state is module-level, one instance per run, as the main window expects it.
#include <cstdint>
#include <functional>

class QWidget;
namespace vcl {
class TProgressBar;
}

namespace volume {

extern bool MixerReady;
extern uint32_t VolumeControlId;
extern int32_t VolumeMin;
extern int32_t VolumeMax;
extern int32_t VolumeValue;

// First step of FormCreate. Opens the system mixer (its change notices call onControlChange on
// the UI thread), finds the speakers destination and gives the bar its range and value. When
// there is none, shows the set-up message and returns false. Returns MixerReady.
bool MixerSetup(QWidget* mainWindow, vcl::TProgressBar* VolumeBar,
                std::function<void()> onControlChange);
// The main window's handler of the mixer's change notice.
void MixerControlChange(QWidget* mainWindow, vcl::TProgressBar* VolumeBar);
void VolumeUp(vcl::TProgressBar* VolumeBar);
void VolumeDown(vcl::TProgressBar* VolumeBar);
void VolumeBarMouseDown(vcl::TProgressBar* VolumeBar, int X);
// The whole of FormDestroy: closes the mixer when the set-up succeeded.
void MixerClose();

} // namespace volume
