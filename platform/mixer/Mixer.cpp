#include "Mixer.h"
