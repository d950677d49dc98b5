#include "TypeFindWarmUp.h"

#include "GstHandles.h"

#include <gst/base/gsttypefindhelper.h>

#include <array>

namespace media {

void loadMpegTypeFinders() {
    // Eight frames of MPEG-1 Layer III at 128 kbit/s and 44.1 kHz, each a header and 413 zero
    // bytes: enough in a row for the MPEG type finder to be sure, as it is of a real file.
    constexpr size_t kFrame = 417;
    std::array<guint8, kFrame * 8> frames{};
    for (size_t at = 0; at < frames.size(); at += kFrame) {
        frames[at] = 0xFF;
        frames[at + 1] = 0xFB;
        frames[at + 2] = 0x90;
        frames[at + 3] = 0x64;
    }
    CapsPtr caps(gst_type_find_helper_for_data(nullptr, frames.data(), frames.size(), nullptr));
}

} // namespace media
