#pragma once
// The master volume of the machine, shown and set with the main window's volume bar.
// The mixer state is module-level, one instance per run, as the main window expects it.
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
namespace vcl {
class TProgressBar;
}
namespace mixer {
class IMixer;
}

namespace volume {

// The open mixer (the system mixer's handle); empty before the set-up and after the close.
extern std::unique_ptr<mixer::IMixer> MixerHandle;
extern bool MixerReady;
extern uint32_t VolumeControlId;
extern int32_t VolumeMin;
extern int32_t VolumeMax;
// The value every read delivers into and every write sends, as the mixer sees it.
extern uint32_t VolumeDetailsValue;
extern int32_t VolumeValue;

// Values the set-up message and the write rule use.
inline constexpr const char* kNoSpeakersMessage = "?????? ?? ?????? !";
inline constexpr int32_t kWriteThreshold = 4000;
inline constexpr int32_t kStepDivisor = 10;

// First step of FormCreate. Opens the system mixer (its change notices call onControlChange on
// the UI thread), finds the speakers destination and gives the bar its range and value. When
// there is none, shows the set-up message and returns false. Returns MixerReady.
bool MixerSetup(QWidget* mainWindow, vcl::TProgressBar* VolumeBar,
                std::function<void()> onControlChange);
// The same on the given mixer instead of the system's. The set-up starts from the state of a
// fresh run; a mixer left open by an earlier set-up is released first.
bool MixerSetup(QWidget* mainWindow, vcl::TProgressBar* VolumeBar,
                std::function<void()> onControlChange, std::unique_ptr<mixer::IMixer> mixer);
// The main window's handler of the mixer's change notice.
void MixerControlChange(QWidget* mainWindow, vcl::TProgressBar* VolumeBar);
void VolumeUp(vcl::TProgressBar* VolumeBar);
void VolumeDown(vcl::TProgressBar* VolumeBar);
void VolumeBarMouseDown(vcl::TProgressBar* VolumeBar, int X);
// The whole of FormDestroy: closes the mixer when the set-up succeeded.
void MixerClose();

// The volume a press at x on a bar of the given range and width stands for:
// min + (max - min) * (x / width), rounded to the nearest integer, halves to the even one.
int32_t PressValue(int32_t min, int32_t max, int x, int width);

} // namespace volume
