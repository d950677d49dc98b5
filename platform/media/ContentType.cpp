/*
 * Lets GStreamer's type finders name up to 64 KiB of a file and accepts audio types and a fixed
 * list of containers.
 */
#include "ContentType.h"

#include "GstHandles.h"

#include <gst/base/gsttypefindhelper.h>

#include <string_view>
#include <vector>

namespace media {

bool looksLikeAudio(const ByteSource& bytes, int64_t start) {
    std::vector<uint8_t> head(64 * 1024);
    const int64_t got = bytes.readAt(start, head.data(), head.size());
    if (got <= 0)
        return false;
    GstTypeFindProbability probability = GST_TYPE_FIND_NONE;
    // The caps are owned here, and type below points into them, so they have to outlive it.
    CapsPtr caps(gst_type_find_helper_for_data(nullptr, head.data(), gsize(got), &probability));
    if (!caps || gst_caps_get_size(caps.get()) == 0)
        return false;
    // Only the first structure's name counts. The probability is not weighed, so even an unlikely
    // match is accepted.
    const std::string_view type = gst_structure_get_name(gst_caps_get_structure(caps.get(), 0));
    static const std::string_view containers[] = {
        "application/ogg",      "video/ogg",        "video/quicktime",
        "video/x-ms-asf",       "video/x-matroska", "video/webm",
        "application/x-3gp",    "audio/x-m4a",      "video/x-flv",
        "application/x-apetag", "application/x-id3"};
    if (type.starts_with("audio/"))
        return true;
    for (std::string_view c : containers)
        if (type == c)
            return true;
    return false;
}

} // namespace media
