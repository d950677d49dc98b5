#pragma once
// A first look at the sound server, waited for: is there one, and what is its default output.
// It runs a main loop of its own, so nothing else of the program runs while it waits.
#include "PulseOutput.h"

#include <chrono>
#include <optional>

namespace mixer::pulse {

struct ProbeResult {
    bool reachable = false;
    std::optional<Output> output;
};

ProbeResult probeServer(std::chrono::milliseconds patience);

} // namespace mixer::pulse
