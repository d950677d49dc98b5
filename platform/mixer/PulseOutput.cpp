/*
 * Turns the server's description of a sink into an Output and does the channel arithmetic on its
 * volume. Equality covers every field, so a repeated answer can be told from a real change.
 */
#include "PulseOutput.h"

#include <algorithm>
#include <pulse/def.h>

namespace mixer::pulse {

bool Output::operator==(const Output& other) const {
    return name == other.name && index == other.index && muted == other.muted &&
           maximum == other.maximum && pa_cvolume_equal(&volume, &other.volume) != 0;
}

Output outputFromSink(const pa_sink_info& info) {
    Output out;
    out.name = info.name ? info.name : "";
    out.index = info.index;
    out.volume = info.volume;
    out.muted = info.mute != 0;
    out.maximum = (info.flags & PA_SINK_DECIBEL_VOLUME) ? PA_VOLUME_UI_MAX : PA_VOLUME_NORM;
    return out;
}

pa_volume_t loudest(const pa_cvolume& volume) {
    return pa_cvolume_max(&volume);
}

pa_cvolume scaledTo(const pa_cvolume& shape, pa_volume_t value) {
    pa_cvolume out = shape;
    // Scaling keeps the proportions: channels at 100 and 50 scaled to 200 become 200 and 100.
    pa_cvolume_scale(&out, std::min<pa_volume_t>(value, PA_VOLUME_MAX));
    return out;
}

} // namespace mixer::pulse
