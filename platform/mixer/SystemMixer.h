#pragma once
// The mixer of the machine the program runs on, as the volume code is given it: the sound
// server's (PulseAudio, or PipeWire through pipewire-pulse) where one runs, else ALSA's.
#include "IMixer.h"

#include <memory>

namespace mixer {

std::unique_ptr<IMixer> makeSystemMixer();

} // namespace mixer
