#pragma once
// What the mixer knows of the sound server's default output, and the arithmetic on its volume.
#include <cstdint>
#include <pulse/introspect.h>
#include <pulse/volume.h>
#include <string>

namespace mixer::pulse {

struct Output {
    std::string name;
    uint32_t index = PA_INVALID_INDEX;
    pa_cvolume volume{};
    bool muted = false;
    // The loudest volume the output offers: above 100 % where it is set in software and
    // counted in decibels, as the desktop's own volume controls allow.
    pa_volume_t maximum = PA_VOLUME_NORM;

    bool operator==(const Output& other) const;
};

Output outputFromSink(const pa_sink_info& info);
// The one number that stands for all channels: the loudest, which is what a listener hears.
pa_volume_t loudest(const pa_cvolume& volume);
// shape scaled so that its loudest channel is value; a silent shape becomes even.
pa_cvolume scaledTo(const pa_cvolume& shape, pa_volume_t value);

} // namespace mixer::pulse
