#pragma once
// Runs "<chain> ! filesink" to its end: how the media tests and benchmarks make their files.
// The path goes in as a property, so no character of it is read as pipeline syntax.
#include <gst/gst.h>
#include <string>

namespace testsupport {

inline bool encode(const std::string& chain, const std::string& out) {
    GstElement* p = gst_parse_launch((chain + " ! filesink name=out").c_str(), nullptr);
    if (!p)
        return false;
    GstElement* sink = gst_bin_get_by_name(GST_BIN(p), "out");
    g_object_set(sink, "location", out.c_str(), nullptr);
    gst_object_unref(sink);
    gst_element_set_state(p, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(p);
    GstMessage* m = gst_bus_timed_pop_filtered(bus, 300 * GST_SECOND,
                                               GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool ok = m && GST_MESSAGE_TYPE(m) == GST_MESSAGE_EOS;
    if (m)
        gst_message_unref(m);
    gst_object_unref(bus);
    gst_element_set_state(p, GST_STATE_NULL);
    gst_object_unref(p);
    return ok;
}

} // namespace testsupport
