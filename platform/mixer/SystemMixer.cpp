#include "SystemMixer.h"

namespace mixer {

std::unique_ptr<IMixer> makeSystemMixer() {
    return std::make_unique<AlsaMixer>();
}

} // namespace mixer
