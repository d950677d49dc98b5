// Placeholder until the system mixer lands: a ready mixer that changes nothing.
#include "Volume.h"

namespace volume {
bool MixerReady = false;
uint32_t VolumeControlId = 0;
int32_t VolumeMin = 0;
int32_t VolumeMax = 0;
int32_t VolumeValue = 0;

bool MixerSetup(QWidget*, vcl::TProgressBar*, std::function<void()>) {
    MixerReady = true;
    return MixerReady;
}
void MixerControlChange(QWidget*, vcl::TProgressBar*) {}
void VolumeUp(vcl::TProgressBar*) {}
void VolumeDown(vcl::TProgressBar*) {}
void VolumeBarMouseDown(vcl::TProgressBar*, int) {}
void MixerClose() {}
} // namespace volume
