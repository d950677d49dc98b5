#pragma once
// The mixer of the machine the program runs on, as the volume code is given it.
#include "Mixer.h"

#include <memory>

namespace mixer {

std::unique_ptr<IMixer> makeSystemMixer();

} // namespace mixer
