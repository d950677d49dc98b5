#include "Pipeline.h"

#include "MissingCodecs.h"
#include "ServerOutput.h"
#include "TMediaPlayer.h"

#include <gst/app/gstappsrc.h>
#include <gst/audio/gstaudiobasesink.h>
#include <gst/base/gstbasesink.h>
#include <gst/pbutils/pbutils.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace media {

namespace {

// decodebin's GstAutoplugSelectResult lives in a header GStreamer does not install.
constexpr int kAutoplugTry = 0;
constexpr int kAutoplugSkip = 2;

// A music player needs no low latency: the volume is set at the server, and Play and Pause
// uncork and cork the server's stream (Play on a stream made afresh, see renewOutputStream), so
// neither waits for the buffer to fill or drain. Long periods wake the sink (and the decoder)
// less often: 2 s in 500 ms periods took a sixth less CPU for a track than 1 s in 200 ms ones.
constexpr gint64 kSinkBufferUs = 2000000;
constexpr gint64 kSinkPeriodUs = 500000;
constexpr unsigned kSourceBlockSize = 64 * 1024;
// How long the server may take to say whether it has an output.
constexpr auto kServerAnswer = std::chrono::milliseconds(500);

void linkNewPad(GstElement*, GstPad* pad, gpointer next) {
    GstPtr<GstPad> sinkPad(gst_element_get_static_pad(GST_ELEMENT(next), "sink"));
    // A pad the next element cannot take (a video stream, another codec) stays unlinked.
    if (sinkPad && !gst_pad_is_linked(sinkPad.get()))
        gst_pad_link(pad, sinkPad.get());
}

int skipPictures(GstElement*, GstPad*, GstCaps*, GstElementFactory* factory, gpointer) {
    // Audio only: video and image streams are never decoded, so nothing can open a window.
    const gchar* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
    if (klass && (std::strstr(klass, "Video") || std::strstr(klass, "Image")) &&
        (std::strstr(klass, "Decoder") || std::strstr(klass, "Parser") ||
         std::strstr(klass, "Depayloader")))
        return kAutoplugSkip;
    return kAutoplugTry;
}

void checkAudioFound(GstElement* decodebin, gpointer convert) {
    GstPtr<GstPad> sinkPad(gst_element_get_static_pad(GST_ELEMENT(convert), "sink"));
    if (sinkPad && gst_pad_is_linked(sinkPad.get()))
        return;
    ErrorPtr err(g_error_new_literal(GST_STREAM_ERROR, GST_STREAM_ERROR_WRONG_TYPE,
                                     "The file has no audio stream."));
    gst_element_post_message(decodebin,
                             gst_message_new_error(GST_OBJECT(decodebin), err.get(), nullptr));
}

void linkOrDefer(GstElement* from, GstElement* to) {
    if (from->numsrcpads == 0) {
        // Demuxers and parsers make their source pad once they know the stream.
        g_signal_connect(from, "pad-added", G_CALLBACK(linkNewPad), to);
        return;
    }
    gst_element_link(from, to);
}

// The link to the sink checks the pads' templates only: a caps query of pulsesink before its
// stream is there asks the server what its output takes, a round trip the preroll makes again.
bool linkToSink(GstElement* from, GstElement* sink) {
    GstPtr<GstPad> src(gst_element_get_static_pad(from, "src"));
    GstPtr<GstPad> in(gst_element_get_static_pad(sink, "sink"));
    if (!src || !in)
        return gst_element_link(from, sink);
    return GST_PAD_LINK_SUCCESSFUL(
        gst_pad_link_full(src.get(), in.get(), GST_PAD_LINK_CHECK_TEMPLATE_CAPS));
}

bool isFrom(GstMessage* msg, GstElement* element) {
    GstObject* src = GST_MESSAGE_SRC(msg);
    return element && src &&
           (src == GST_OBJECT(element) || gst_object_has_as_ancestor(src, GST_OBJECT(element)));
}

// Whether decodebin asks for a decoder that is installed after all: one whose input matches the
// stream's type but not the figures the file states (a WMA of zero channels at 0 Hz), so the
// file is damaged, and no package would help.
bool installedDecoderRefused(GstMessage* msg) {
    if (!gst_is_missing_plugin_message(msg))
        return false;
    GstCaps* raw = nullptr;
    if (!gst_structure_get(gst_message_get_structure(msg), "detail", GST_TYPE_CAPS, &raw,
                           nullptr) ||
        !raw)
        return false;
    CapsPtr caps(gst_caps_make_writable(raw));
    for (guint i = 0; i < gst_caps_get_size(caps.get()); ++i)
        gst_structure_remove_fields(gst_caps_get_structure(caps.get(), i), "channels", "rate",
                                    "block_align", "bitrate", "depth", "width", "codec_data",
                                    "channel-mask", nullptr);
    GList* decoders = gst_element_factory_list_get_elements(
        GST_ELEMENT_FACTORY_TYPE_DECODER | GST_ELEMENT_FACTORY_TYPE_MEDIA_AUDIO, GST_RANK_MARGINAL);
    GList* taking = gst_element_factory_list_filter(decoders, caps.get(), GST_PAD_SINK, FALSE);
    const bool installed = taking != nullptr;
    gst_plugin_feature_list_free(taking);
    gst_plugin_feature_list_free(decoders);
    return installed;
}

// The file from skip on, read at random by offset: what a huge tag at the start holds (a 200 MB
// padding) never enters the pipeline, where id3demux would keep all of it to parse it.
struct SkippingRead {
    std::shared_ptr<const UniqueFd> fd;
    int64_t skip = 0;
    std::atomic<int64_t> offset{0};
};

void skippingNeedData(GstAppSrc* src, guint length, gpointer data) {
    auto* r = static_cast<SkippingRead*>(data);
    const guint want = std::max<guint>(std::min<guint>(length, kSourceBlockSize), 4096);
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, want, nullptr);
    GstMapInfo map;
    gst_buffer_map(buffer, &map, GST_MAP_WRITE);
    const int64_t at = r->offset.load();
    const ssize_t got = ::pread(r->fd->get().fd, map.data, want, off_t(r->skip + at));
    gst_buffer_unmap(buffer, &map);
    if (got <= 0) {
        gst_buffer_unref(buffer);
        gst_app_src_end_of_stream(src);
        return;
    }
    gst_buffer_set_size(buffer, gsize(got));
    GST_BUFFER_OFFSET(buffer) = guint64(at);
    r->offset.store(at + got);
    gst_app_src_push_buffer(src, buffer);
}

gboolean skippingSeekData(GstAppSrc*, guint64 offset, gpointer data) {
    static_cast<SkippingRead*>(data)->offset.store(int64_t(offset));
    return TRUE;
}

GstElement* skippingSource(const std::shared_ptr<const UniqueFd>& fd, int64_t skip) {
    struct stat st {};
    if (::fstat(fd->get().fd, &st) != 0 || st.st_size <= skip)
        return nullptr;
    GstElement* src = gst_element_factory_make("appsrc", nullptr);
    if (!src)
        return nullptr;
    g_object_set(src, "stream-type", GST_APP_STREAM_TYPE_RANDOM_ACCESS, "format", GST_FORMAT_BYTES,
                 "size", gint64(st.st_size - skip), nullptr);
    auto* read = new SkippingRead;
    read->fd = fd;
    read->skip = skip;
    GstAppSrcCallbacks callbacks{};
    callbacks.need_data = skippingNeedData;
    callbacks.seek_data = skippingSeekData;
    gst_app_src_set_callbacks(GST_APP_SRC(src), &callbacks, read,
                              [](gpointer p) { delete static_cast<SkippingRead*>(p); });
    return src;
}

// What the server's output takes, asked once for a preroll. While it has no stream, pulsesink
// asks the server anew for every caps query, and answers an accept-caps query by a probe stream
// made on the server and then the server's formats again; the negotiation before the first
// sample makes several of each, and the real stream comes after all that. The first caps query
// is the sink's own; the others, and whether raw audio is taken, are answered from it, as the
// sink would answer them. Once the stream is there, the sink answers again.
struct OutputCaps {
    std::mutex mutex;
    CapsPtr caps;
};

GstCaps* knownOutputCaps(GstPad* pad, OutputCaps& known) {
    if (!known.caps) {
        // The sink's own answer to an unfiltered query, past this probe.
        GstQuery* plain = gst_query_new_caps(nullptr);
        GstPtr<GstObject> parent(gst_pad_get_parent(pad));
        GstCaps* answer = nullptr;
        if (parent && GST_PAD_QUERYFUNC(pad)(pad, parent.get(), plain))
            gst_query_parse_caps_result(plain, &answer);
        if (answer)
            known.caps.reset(gst_caps_ref(answer));
        gst_query_unref(plain);
    }
    return known.caps.get();
}

bool isRawAudio(GstCaps* caps) {
    return gst_caps_get_size(caps) == 1 &&
           gst_structure_has_name(gst_caps_get_structure(caps, 0), "audio/x-raw");
}

GstPadProbeReturn answerCapsOnce(GstPad* pad, GstPadProbeInfo* info, gpointer data) {
    GstQuery* query = GST_PAD_PROBE_INFO_QUERY(info);
    if (GST_QUERY_TYPE(query) != GST_QUERY_CAPS && GST_QUERY_TYPE(query) != GST_QUERY_ACCEPT_CAPS)
        return GST_PAD_PROBE_OK;
    auto* known = static_cast<OutputCaps*>(data);
    std::lock_guard lock(known->mutex);
    GstCaps* output = knownOutputCaps(pad, *known);
    if (!output)
        return GST_PAD_PROBE_OK;
    if (GST_QUERY_TYPE(query) == GST_QUERY_ACCEPT_CAPS) {
        GstCaps* offered = nullptr;
        gst_query_parse_accept_caps(query, &offered);
        if (!offered || !isRawAudio(offered))
            return GST_PAD_PROBE_OK; // the sink's own check, for what it might pass through
        gst_query_set_accept_caps_result(query, gst_caps_is_subset(offered, output));
        return GST_PAD_PROBE_HANDLED;
    }
    GstCaps* filter = nullptr;
    gst_query_parse_caps(query, &filter);
    CapsPtr result(filter ? gst_caps_intersect_full(filter, output, GST_CAPS_INTERSECT_FIRST)
                          : gst_caps_ref(output));
    gst_query_set_caps_result(query, result.get());
    return GST_PAD_PROBE_HANDLED;
}

// A sink of the sound server, or of ALSA, that could open its output; nullptr otherwise.
GstElement* openedSink(const char* factory) {
    GstElement* sink = gst_element_factory_make(factory, nullptr);
    if (!sink)
        return nullptr;
    gst_object_ref_sink(sink);
    g_object_set(sink, "buffer-time", kSinkBufferUs, "latency-time", kSinkPeriodUs, nullptr);
    if (gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_SUCCESS) {
        gst_element_set_state(sink, GST_STATE_NULL);
        gst_object_unref(sink);
        return nullptr;
    }
    return sink;
}

// pulsesink's own pause of its stream: the stream corked (a round trip to the server), its
// writes stopped. Taken again by hand where the sink's state change would leave it out; even
// when its ring buffer is started (the thread that holds the sink in a state change goes on to
// pause it properly) unless started is false.
void corkStream(GstElement* sink, bool evenStarted) {
    if (!GST_IS_AUDIO_BASE_SINK(sink))
        return;
    GstAudioRingBuffer* ring = GST_AUDIO_BASE_SINK(sink)->ringbuffer;
    if (!ring)
        return;
    // Under the ring buffer's lock, as its own pause runs: a stream let go or made anew
    // meanwhile is never touched half-way.
    GST_OBJECT_LOCK(ring);
    auto* klass = GST_AUDIO_RING_BUFFER_GET_CLASS(ring);
    if (ring->acquired && klass->pause &&
        (evenStarted || g_atomic_int_get(&ring->state) != GST_AUDIO_RING_BUFFER_STATE_STARTED))
        klass->pause(ring);
    GST_OBJECT_UNLOCK(ring);
}

} // namespace

int64_t nsToMs(gint64 ns) {
    return (ns + GST_MSECOND / 2) / GST_MSECOND;
}

bool gstreamerReady() {
    static const bool ready = [] {
        GError* raw = nullptr;
        const bool ok = gst_init_check(nullptr, nullptr, &raw);
        ErrorPtr err(raw);
        return ok;
    }();
    return ready;
}

struct Pipeline::Link {
    std::mutex mutex;
    BusForward forward; // empty once the owner has let go
    const Pipeline* pipeline = nullptr;
};

Pipeline::Pipeline(std::shared_ptr<const ElementChain> chain, std::shared_ptr<const UniqueFd> fd)
    : m_chain(std::move(chain)), m_fd(std::move(fd)), m_link(std::make_shared<Link>()) {}

Pipeline::~Pipeline() {
    if (!m_pipeline)
        return;
    {
        std::lock_guard lock(m_link->mutex);
        m_link->forward = nullptr;
        m_link->pipeline = nullptr;
    }
    // Joining the streaming threads can take as long as an element needs to give up on a
    // hostile file; the window never waits for that.
    std::thread([pipeline = std::move(m_pipeline), fd = std::move(m_fd)]() mutable {
        gst_element_set_state(pipeline.get(), GST_STATE_NULL);
        pipeline.reset();
        fd.reset();
    }).detach();
}

void Pipeline::tearDownHere() {
    if (!m_pipeline)
        return;
    {
        std::lock_guard lock(m_link->mutex);
        m_link->forward = nullptr;
        m_link->pipeline = nullptr;
    }
    gst_element_set_state(m_pipeline.get(), GST_STATE_NULL);
    m_pipeline.reset();
}

bool Pipeline::fromSink(GstMessage* msg) const {
    if (isFrom(msg, m_sink.load()))
        return true;
    for (GstObject* o = GST_MESSAGE_SRC(msg); o; o = GST_OBJECT_PARENT(o))
        if (GST_IS_BASE_SINK(o))
            return true;
    return false;
}

GstBusSyncReply Pipeline::onBusSync(GstBus*, GstMessage* msg, gpointer data) {
    Link* link = static_cast<std::shared_ptr<Link>*>(data)->get();
    switch (GST_MESSAGE_TYPE(msg)) {
    case GST_MESSAGE_EOS:
    case GST_MESSAGE_ERROR:
    case GST_MESSAGE_DURATION_CHANGED: {
        std::lock_guard lock(link->mutex);
        const Pipeline* pipeline = link->pipeline;
        if (link->forward && pipeline &&
            !(GST_MESSAGE_TYPE(msg) == GST_MESSAGE_ERROR && pipeline->m_renewing.load() &&
              pipeline->fromSink(msg)))
            link->forward(msg, pipeline->epoch());
        break;
    }
    default:
        break;
    }
    // A dropped message is ours to release: each one holds its source, and so the pipeline.
    gst_message_unref(msg);
    return GST_BUS_DROP;
}

void Pipeline::forwardBusTo(BusForward forward) {
    {
        std::lock_guard lock(m_link->mutex);
        m_link->forward = std::move(forward);
        m_link->pipeline = this;
    }
    GstPtr<GstBus> bus(gst_element_get_bus(m_pipeline.get()));
    // The bus keeps the link alive for as long as it may call the handler.
    gst_bus_set_sync_handler(bus.get(), onBusSync, new std::shared_ptr<Link>(m_link),
                             [](gpointer p) { delete static_cast<std::shared_ptr<Link>*>(p); });
    // What came before the handler: an error of the preroll, or the end of a short track that
    // the opening set playing.
    while (MessagePtr msg{gst_bus_pop(bus.get())})
        if (GST_MESSAGE_TYPE(msg.get()) == GST_MESSAGE_ERROR ||
            GST_MESSAGE_TYPE(msg.get()) == GST_MESSAGE_EOS) {
            std::lock_guard lock(m_link->mutex);
            if (m_link->forward)
                m_link->forward(msg.get(), epoch());
        }
}

GstElement* Pipeline::makeSink(const PipelineOptions& options,
                               std::future<std::optional<bool>> serverAnswer,
                               std::optional<OpenFailure>& why) {
    if (!options.sinkDescription.empty()) {
        GError* raw = nullptr;
        GstElement* sink =
            gst_parse_bin_from_description(options.sinkDescription.c_str(), TRUE, &raw);
        ErrorPtr err(raw);
        if (!sink)
            why = failure(TMediaPlayer::errNoSoundOutput);
        return sink;
    }
    // The sound server's own sink when a server runs, ALSA when none does; never whatever
    // element ranks next, which may play into nothing.
    if (GstElement* sink = openedSink("pulsesink")) {
        if (!(serverAnswer.valid() ? serverAnswer.get() : std::nullopt).value_or(true)) {
            gst_element_set_state(sink, GST_STATE_NULL);
            gst_object_unref(sink);
            why = failure(TMediaPlayer::errNoSoundOutput);
            return nullptr;
        }
        m_systemSink = true;
        m_sinkFactory = "pulsesink";
        return sink;
    }
    if (GstElement* sink = openedSink("alsasink")) {
        m_systemSink = true;
        m_sinkFactory = "alsasink";
        return sink;
    }
    if (!gst_element_factory_find("pulsesink") && !gst_element_factory_find("alsasink"))
        why = missingElement("pulsesink");
    else
        why = failure(TMediaPlayer::errNoSoundOutput);
    return nullptr;
}

std::optional<OpenFailure> Pipeline::build(const PipelineOptions& options) {
    // Whether the server has an output is asked on a connection of its own, while the
    // elements are made and the sink connects: the answer costs an open no time of its own.
    std::future<std::optional<bool>> serverAnswer;
    if (options.sinkDescription.empty())
        serverAnswer =
            std::async(std::launch::async, [] { return serverHasOutput(kServerAnswer); });
    GstElement* pipeline = gst_pipeline_new("lumvera-media");
    m_pipeline.reset(GST_ELEMENT(gst_object_ref_sink(pipeline)));
    GstBin* bin = GST_BIN(pipeline);

    std::vector<GstElement*> chain;
    auto add = [&](GstElement* e) {
        gst_bin_add(bin, e); // the pipeline takes the floating reference
        chain.push_back(e);
    };
    // GStreamer reads the very file that was checked, never its name: the descriptor's own
    // entry in /proc opens the same file again whatever was done to the name meanwhile, and
    // lets the source read at random (fdsrc alone can only stream, and demuxers then guess
    // lengths). Without /proc the descriptor itself is streamed.
    const std::string self = "/proc/self/fd/" + std::to_string(m_fd->get().fd);
    const bool viaProc = ::access(self.c_str(), R_OK) == 0;
    GstElement* src = nullptr;
    if (m_chain->skipBytes > 0) {
        src = skippingSource(m_fd, m_chain->skipBytes);
        if (!src)
            return missingElement("appsrc");
    } else {
        src = gst_element_factory_make(viaProc ? "filesrc" : "fdsrc", nullptr);
        if (!src)
            return missingElement(viaProc ? "filesrc" : "fdsrc");
        if (viaProc)
            g_object_set(src, "location", self.c_str(), nullptr);
        else
            g_object_set(src, "fd", m_fd->get().fd, nullptr);
        // Reads of 64 KiB instead of 4 KiB: a sixteenth of the buffers through the demuxer and
        // the parser for the same music, and less CPU while a track plays.
        g_object_set(src, "blocksize", guint(kSourceBlockSize), nullptr);
    }
    add(src);
    GstElement* convert = nullptr;
    GstElement* decodebin = nullptr;
    for (const char* name : m_chain->elements) {
        GstElement* e = gst_element_factory_make(name, nullptr);
        if (!e)
            return missingCodecs(missingPieces(*m_chain)); // every piece at once, not one a try
        add(e);
        if (std::strcmp(name, "audioconvert") == 0) {
            convert = e;
        } else if (std::strcmp(name, "decodebin") == 0) {
            decodebin = e;
        } else if (std::strcmp(name, "fluiddec") == 0) {
            g_object_set(e, "soundfont", m_chain->soundFont.c_str(), nullptr);
            // The synthesiser's own default leaves General MIDI music far quieter than other
            // files; this gain brings a typical file near the level of a mastered recording.
            g_object_set(e, "synth-gain", 1.0, nullptr);
        }
    }
    std::optional<OpenFailure> why;
    GstElement* sink = makeSink(options, std::move(serverAnswer), why);
    if (!sink)
        return why;
    if (m_systemSink)
        if (GstElement* split = gst_element_factory_make("audiobuffersplit", nullptr)) {
            // The system's sink takes blocks of 100 ms instead of a decoder's frames (26 ms of
            // MP3): a quarter of the writes to the server, so a Play fills the new stream's
            // buffer sooner, and a track plays on a quarter less CPU. The last block of a
            // track goes out as it is, however short.
            g_object_set(split, "output-buffer-duration", 1, 10, nullptr);
            add(split);
        }
    gst_bin_add(bin, sink);
    if (m_systemSink)
        gst_object_unref(sink); // the reference openedSink held: the bin has its own now
    m_beforeSink = chain.back();
    chain.push_back(sink);
    m_sink = sink;

    if (decodebin) {
        g_signal_connect(decodebin, "autoplug-select", G_CALLBACK(skipPictures), nullptr);
        g_signal_connect(decodebin, "no-more-pads", G_CALLBACK(checkAudioFound), convert);
    }
    for (size_t i = 0; i + 2 < chain.size(); ++i)
        linkOrDefer(chain[i], chain[i + 1]);
    if (m_beforeSink->numsrcpads == 0)
        linkOrDefer(m_beforeSink, sink);
    else
        linkToSink(m_beforeSink, sink);
    return std::nullopt;
}

OpenFailure Pipeline::classify(GstMessage* msg, const std::vector<MissingPiece>& missing) const {
    GError* raw = nullptr;
    gchar* debug = nullptr;
    gst_message_parse_error(msg, &raw, &debug);
    ErrorPtr err(raw);
    CharPtr debugText(debug);
    if (fromSink(msg) && (err->domain == GST_RESOURCE_ERROR || err->domain == GST_CORE_ERROR))
        return failure(TMediaPlayer::errNoSoundOutput);
    if ((err->domain == GST_CORE_ERROR && err->code == GST_CORE_ERROR_MISSING_PLUGIN) ||
        (err->domain == GST_STREAM_ERROR && err->code == GST_STREAM_ERROR_CODEC_NOT_FOUND) ||
        !missing.empty()) {
        if (missing.empty())
            return failure(TMediaPlayer::errDecoderMissing);
        return missingCodecs(missing);
    }
    if (err->domain == GST_RESOURCE_ERROR) {
        if (err->code == GST_RESOURCE_ERROR_NOT_FOUND)
            return failure(TMediaPlayer::errFileNotFound);
        if (err->code == GST_RESOURCE_ERROR_OPEN_READ ||
            err->code == GST_RESOURCE_ERROR_NOT_AUTHORIZED)
            return failure(TMediaPlayer::errAccessDenied);
    }
    return damaged(m_chain->named);
}

std::optional<OpenFailure> Pipeline::preroll(std::chrono::steady_clock::time_point deadline) {
    GstElement* pipeline = m_pipeline.get();
    GstPtr<GstBus> bus(gst_element_get_bus(pipeline));
    std::vector<MissingPiece> missing;
    bool refused = false;
    GstPtr<GstPad> sinkPad(gst_element_get_static_pad(m_sink.load(), "sink"));
    gulong capsProbe = 0;
    if (m_systemSink && sinkPad)
        capsProbe = gst_pad_add_probe(sinkPad.get(), GST_PAD_PROBE_TYPE_QUERY_DOWNSTREAM,
                                      answerCapsOnce, new OutputCaps,
                                      [](gpointer p) { delete static_cast<OutputCaps*>(p); });
    struct RemoveProbe {
        GstPad* pad;
        gulong id;
        ~RemoveProbe() {
            if (id)
                gst_pad_remove_probe(pad, id);
        }
    } removeProbe{sinkPad.get(), capsProbe};
    const GstStateChangeReturn ret = gst_element_set_state(pipeline, GST_STATE_PAUSED);
    const auto types = GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_ASYNC_DONE |
                                      GST_MESSAGE_ELEMENT | GST_MESSAGE_APPLICATION);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(
            deadline - std::chrono::steady_clock::now());
        if (ret == GST_STATE_CHANGE_FAILURE || left.count() < 0)
            left = std::chrono::nanoseconds(0); // after a failure the error is already queued
        MessagePtr msg(gst_bus_timed_pop_filtered(bus.get(), left.count(), types));
        if (!msg) {
            if (ret == GST_STATE_CHANGE_FAILURE)
                return damaged(m_chain->named);
            return failure(TMediaPlayer::errNotReadyInTime);
        }
        switch (GST_MESSAGE_TYPE(msg.get())) {
        case GST_MESSAGE_APPLICATION:
            if (gst_message_has_name(msg.get(), kGiveUp))
                return failure(TMediaPlayer::errNotReadyInTime);
            continue;
        case GST_MESSAGE_ELEMENT: {
            if (installedDecoderRefused(msg.get()))
                refused = true;
            else if (auto piece = missingPieceOf(msg.get()))
                missing.push_back(std::move(*piece));
            continue;
        }
        case GST_MESSAGE_ERROR:
            // A decoder that is there but would not take the stream: the file is damaged.
            if (refused && missing.empty())
                return damaged(m_chain->named);
            return classify(msg.get(), missing);
        case GST_MESSAGE_ASYNC_DONE:
            if (GST_MESSAGE_SRC(msg.get()) != GST_OBJECT(pipeline))
                continue;
            break;
        default:
            continue;
        }
        break;
    }
    // A stream that ends before any sound (an empty or unsyncable file) also prerolls.
    CapsPtr caps(sinkPad ? gst_pad_get_current_caps(sinkPad.get()) : nullptr);
    if (!caps)
        return damaged(m_chain->named);
    m_prerolledDurationMs = durationMs();
    return std::nullopt;
}

std::optional<int64_t> Pipeline::durationMs() const {
    gint64 duration = 0;
    if (gst_element_query_duration(m_pipeline.get(), GST_FORMAT_TIME, &duration) && duration > 0)
        return nsToMs(duration);
    return std::nullopt;
}

std::optional<int64_t> Pipeline::positionMs() const {
    gint64 pos = 0;
    if (gst_element_query_position(m_pipeline.get(), GST_FORMAT_TIME, &pos) && pos >= 0)
        return nsToMs(pos);
    return std::nullopt;
}

bool Pipeline::waitForState(std::chrono::nanoseconds timeout) const {
    const GstStateChangeReturn r =
        gst_element_get_state(m_pipeline.get(), nullptr, nullptr, timeout.count());
    return r == GST_STATE_CHANGE_SUCCESS || r == GST_STATE_CHANGE_NO_PREROLL;
}

bool Pipeline::restartOutput(int64_t ms, std::chrono::nanoseconds timeout) {
    if (!m_systemSink)
        return true;
    // Only the sink is made anew, the rest of the pipeline stays as it is: a source, demuxer or
    // decoder taken through READY starts again without the segment it sent before (asfdemux
    // then plays nothing at all). A push that comes while the sinks change waits at the probe,
    // never meets an unlinked pad.
    GstPtr<GstPad> upstream(gst_element_get_static_pad(m_beforeSink, "src"));
    if (!upstream)
        return false;
    const gulong probe = gst_pad_add_probe(upstream.get(), GST_PAD_PROBE_TYPE_BLOCK_DOWNSTREAM,
                                           nullptr, nullptr, nullptr);
    // The fresh sink is opened while the old one still holds the connection to the server:
    // pulsesink shares one connection (and its thread) among its sinks, so the new stream goes
    // over it at once instead of a thread started and a connection made anew.
    GstElement* fresh = openedSink(m_sinkFactory.c_str());
    GstElement* old = m_sink;
    gst_element_set_locked_state(old, TRUE);
    gst_element_set_state(old, GST_STATE_NULL); // a push waiting in its preroll returns now
    gst_element_unlink(m_beforeSink, old);
    gst_bin_remove(GST_BIN(m_pipeline.get()), old); // the bin's reference goes with it
    // A connection to a server that has gone (and maybe started anew) is shared as well, and
    // fails; with the old sink gone it is dropped, and this one connects afresh.
    if (!fresh)
        fresh = openedSink(m_sinkFactory.c_str());
    if (!fresh) {
        gst_pad_remove_probe(upstream.get(), probe);
        m_sink = nullptr;
        return false;
    }
    gst_bin_add(GST_BIN(m_pipeline.get()), fresh);
    gst_object_unref(fresh); // the bin holds it now
    m_sink = fresh;
    const bool linked = linkToSink(m_beforeSink, fresh);
    gst_element_sync_state_with_parent(fresh);
    gst_pad_remove_probe(upstream.get(), probe);
    // The flushing seek starts the run afresh where the track stands: its first sample is
    // placed at the start of the new stream, so Play sounds at once after any wait.
    return linked && seekTo(ms, timeout);
}

bool Pipeline::renewOutputStream() {
    if (!m_systemSink)
        return true;
    GstElement* sink = m_sink.load();
    if (!sink || !GST_IS_AUDIO_BASE_SINK(sink))
        return false;
    // What the sink does itself when its caps change: the ring buffer lets go of the device
    // (pulsesink: the server's stream) and acquires it anew with the same format, which starts
    // the sink's clock at 0 again. The streaming thread waits in the preroll meanwhile and
    // renders the sample it holds into the new stream once the pipeline plays. Nothing before
    // the sink changes state or is sought, so no demuxer sees a flush or a new segment: the
    // first sample is placed by the sink alone, whatever the format.
    GstAudioRingBuffer* ring = GST_AUDIO_BASE_SINK(sink)->ringbuffer;
    if (!ring || !gst_audio_ring_buffer_is_acquired(ring))
        return false;
    GST_OBJECT_LOCK(ring);
    CapsPtr caps(ring->spec.caps ? gst_caps_ref(ring->spec.caps) : nullptr);
    GST_OBJECT_UNLOCK(ring);
    if (!caps)
        return false;
    m_renewing = true;
    gst_audio_ring_buffer_pause(ring);
    gst_audio_ring_buffer_activate(ring, FALSE);
    gst_audio_ring_buffer_release(ring);
    GstAudioRingBufferSpec* spec = &ring->spec;
    spec->buffer_time = kSinkBufferUs;
    spec->latency_time = kSinkPeriodUs;
    const bool renewed = gst_audio_ring_buffer_parse_caps(spec, caps.get()) &&
                         gst_audio_ring_buffer_acquire(ring, spec) &&
                         gst_audio_ring_buffer_activate(ring, TRUE);
    m_renewing = false;
    return renewed;
}

bool Pipeline::replaceStuckOutput(std::chrono::nanoseconds timeout) {
    const std::optional<bool> answer = m_systemSink ? serverHasOutput(kServerAnswer) : std::nullopt;
    if (!answer || !*answer)
        return true;
    const std::optional<int64_t> at = positionMs();
    return at && restartOutput(*at, timeout) &&
           gst_element_set_state(m_pipeline.get(), GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
}

bool Pipeline::pause() {
    if (gst_element_set_state(m_pipeline.get(), GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
        return false;
    // The sink pauses its ring buffer only when it finds it started. A resume that its
    // streaming thread has not yet acted on leaves it paused while that thread goes on: it
    // uncorks the stream and waits in its write for the server's next request, up to a whole
    // period, with the sink's preroll lock held. Then neither this pause silences the stream nor
    // can the next resume begin until that request comes (0.4 s in a burst of Play/Pause). The
    // sink's own pause, taken again, corks the stream and wakes that write, which then returns.
    if (usesServerSink())
        if (GstElement* sink = m_sink.load())
            corkStream(sink, false);
    return true;
}

void Pipeline::corkOutput() {
    if (!usesServerSink())
        return;
    // Through the bin, which gives a reference: the command thread may be replacing the sink.
    GstIterator* sinks = gst_bin_iterate_sinks(GST_BIN(m_pipeline.get()));
    GValue item = G_VALUE_INIT;
    if (gst_iterator_next(sinks, &item) == GST_ITERATOR_OK) {
        corkStream(GST_ELEMENT(g_value_get_object(&item)), true);
        g_value_unset(&item);
    }
    gst_iterator_free(sinks);
}

bool Pipeline::seekTo(int64_t ms, std::chrono::nanoseconds timeout) {
    GstElement* pipeline = m_pipeline.get();
    const bool ok =
        gst_element_set_state(pipeline, GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE &&
        gst_element_seek_simple(pipeline, GST_FORMAT_TIME,
                                GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                ms * GST_MSECOND) &&
        waitForState(timeout);
    nextEpoch();
    return ok;
}

} // namespace media
