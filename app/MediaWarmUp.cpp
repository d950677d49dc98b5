#include "MediaWarmUp.h"

#include "Pipeline.h"
#include "TypeFindWarmUp.h"

#include <gst/gst.h>

namespace app {
namespace {

// The elements of an MP3 played to the sound server; the others load when a track needs them.
constexpr const char* kCommonElements[] = {"fdsrc",          "filesrc",          "id3demux",
                                           "mpegaudioparse", "mpg123audiodec",   "audioconvert",
                                           "audioresample",  "audiobuffersplit", "pulsesink"};

void warmUp() {
    if (!media::gstreamerReady())
        return; // the first open says why
    for (const char* name : kCommonElements) {
        GstElementFactory* factory = gst_element_factory_find(name);
        if (!factory)
            continue;
        if (GstPluginFeature* loaded = gst_plugin_feature_load(GST_PLUGIN_FEATURE(factory)))
            gst_object_unref(loaded);
        gst_object_unref(factory);
    }
    media::loadMpegTypeFinders();
}

} // namespace

MediaWarmUp::MediaWarmUp() : m_thread(warmUp) {}

MediaWarmUp::~MediaWarmUp() {
    m_thread.join();
}

} // namespace app
