#include "Volume.h"

#include "MessageBoxes.h"
#include "Mixer.h"
#include "TProgressBar.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

namespace volume {

std::unique_ptr<mixer::IMixer> MixerHandle;
bool MixerReady = false;
uint32_t VolumeControlId = 0;
int32_t VolumeMin = 0;
int32_t VolumeMax = 0;
uint32_t VolumeDetailsValue = 0;
int32_t VolumeValue = 0;

namespace {
// A speakers destination can lack a usable volume control. The bar then keeps its form values
// and nothing is read or written: bounds that were never delivered must not be used.
bool g_volumeControlFound = false;

bool volumeUsable() {
    return MixerReady && g_volumeControlFound && MixerHandle;
}

void readVolume() {
    int32_t value = static_cast<int32_t>(VolumeDetailsValue);
    // A failed read leaves the last value in place, and that is what the bar then gets.
    if (MixerHandle->Read(value))
        VolumeDetailsValue = static_cast<uint32_t>(value);
    VolumeValue = static_cast<int32_t>(VolumeDetailsValue);
}

// Anything at or below the threshold goes out as silence,
// while the bar still shows the position it was given.
void writeVolume(vcl::TProgressBar* bar, int32_t tested) {
    VolumeDetailsValue = static_cast<uint32_t>(tested <= kWriteThreshold ? 0 : bar->Position());
    MixerHandle->Write(static_cast<int32_t>(VolumeDetailsValue));
}

int32_t clampToInt32(long long v) {
    return static_cast<int32_t>(std::clamp<long long>(v, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

void step(vcl::TProgressBar* bar, int direction) {
    if (!volumeUsable())
        return;
    // 64-bit so that a range or a position near the ends of 32 bits cannot wrap around.
    const long long min = bar->Min();
    const long long max = bar->Max();
    const long long stepSize = (max - min) / kStepDivisor;
    bar->SetPosition(clampToInt32(bar->Position() + direction * stepSize));
    if (direction > 0 && bar->Position() > bar->Max())
        bar->SetPosition(bar->Max());
    if (direction < 0 && bar->Position() < bar->Min())
        bar->SetPosition(bar->Min());
    writeVolume(bar, bar->Position());
}

void resetState() {
    if (MixerHandle)
        MixerHandle->Close();
    MixerHandle.reset();
    MixerReady = false;
    VolumeControlId = 0;
    VolumeMin = 0;
    VolumeMax = 0;
    VolumeDetailsValue = 0;
    VolumeValue = 0;
    g_volumeControlFound = false;
}
} // namespace

bool MixerSetup(QWidget* mainWindow, vcl::TProgressBar* VolumeBar,
                std::function<void()> onControlChange) {
    return MixerSetup(mainWindow, VolumeBar, std::move(onControlChange),
                      std::make_unique<mixer::AlsaMixer>());
}

bool MixerSetup(QWidget*, vcl::TProgressBar* VolumeBar, std::function<void()> onControlChange,
                std::unique_ptr<mixer::IMixer> mixer) {
    resetState();
    // The change notices reach the main window through onControlChange on the UI thread, so
    // no native window has to be forced into existence for them.
    MixerHandle = std::move(mixer);
    // A mixer that cannot be opened is not an error of its own: it simply offers no speakers.
    MixerHandle->Open(std::move(onControlChange));
    if (!MixerHandle->FindSpeakers()) {
        // The handle stays open: the set-up is not retried and nothing closes it before the end.
        vcl::ShowMessage(QString::fromLatin1(kNoSpeakersMessage));
        MixerReady = false;
        return false;
    }
    MixerReady = true;
    const std::optional<mixer::VolumeControl> control = MixerHandle->SpeakersVolume();
    if (!control)
        return MixerReady;
    g_volumeControlFound = true;
    VolumeControlId = control->id;
    VolumeMin = control->min;
    VolumeMax = control->max;
    readVolume();
    VolumeBar->SetMin(VolumeMin);
    VolumeBar->SetMax(VolumeMax);
    VolumeBar->SetPosition(VolumeValue);
    return MixerReady;
}

void MixerControlChange(QWidget* mainWindow, vcl::TProgressBar* VolumeBar) {
    if (!MixerReady || (mainWindow && mainWindow->isMinimized()))
        return;
    if (!volumeUsable())
        return;
    readVolume();
    VolumeBar->SetPosition(VolumeValue);
}

void VolumeUp(vcl::TProgressBar* VolumeBar) {
    step(VolumeBar, +1);
}

void VolumeDown(vcl::TProgressBar* VolumeBar) {
    step(VolumeBar, -1);
}

int32_t PressValue(int32_t min, int32_t max, int x, int width) {
    if (width <= 0)
        return min;
    const long double fraction = static_cast<long double>(x) / width;
    const long double range = static_cast<long double>(static_cast<long long>(max) - min);
    const long double sum = static_cast<long double>(min) + range * fraction;
    // The default rounding mode sends halves to the even neighbour: 2.5 -> 2, 3.5 -> 4.
    const long double rounded = std::nearbyintl(sum);
    if (std::isnan(rounded))
        return min;
    return static_cast<int32_t>(std::clamp<long double>(
        rounded, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void VolumeBarMouseDown(vcl::TProgressBar* VolumeBar, int X) {
    if (!MixerReady)
        return;
    if (!volumeUsable())
        return;
    // A bar without width has no place to be pressed.
    if (VolumeBar->Width() <= 0)
        return;
    const int32_t value = PressValue(VolumeBar->Min(), VolumeBar->Max(), X, VolumeBar->Width());
    VolumeBar->SetPosition(value);
    // The computed value decides the threshold, not the position the bar settled on.
    writeVolume(VolumeBar, value);
}

void MixerClose() {
    if (!MixerReady)
        return;
    if (MixerHandle)
        MixerHandle->Close();
    MixerHandle.reset();
    MixerReady = false;
}

} // namespace volume
