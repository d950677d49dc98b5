// TMediaPlayer over GStreamer. Each device is a small pipeline of just the elements its format
// needs (playbin would cost three times the memory and CPU for the same sound):
//   filesrc ! <device elements> ! audioconvert ! audioresample ! <audio sink>
// The UI thread owns the pipeline. Streaming threads only ever touch GStreamer objects; the bus
// messages the player cares about are handed to the UI thread as queued calls.
#include "TMediaPlayer.h"

#include <QMetaObject>
#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One deleter for every GLib and GStreamer handle: the release function is part of the type.
template <auto Release> struct Releaser {
    template <class T> void operator()(T* p) const {
        if (p)
            Release(p);
    }
};
template <class T> using GstPtr = std::unique_ptr<T, Releaser<gst_object_unref>>;
using MessagePtr = std::unique_ptr<GstMessage, Releaser<gst_message_unref>>;
using CapsPtr = std::unique_ptr<GstCaps, Releaser<gst_caps_unref>>;
using ErrorPtr = std::unique_ptr<GError, Releaser<g_error_free>>;
using CharPtr = std::unique_ptr<gchar, Releaser<g_free>>;

// decodebin's GstAutoplugSelectResult lives in a header GStreamer does not install.
constexpr int kAutoplugTry = 0;
constexpr int kAutoplugSkip = 2;

constexpr auto kSeekTimeout = std::chrono::seconds(3);
constexpr auto kPauseTimeout = std::chrono::seconds(2);

enum class Kind { Mpeg, WindowsMedia, Wave, Sequencer, General };

struct DeviceInfo {
    Kind kind;
    const char* name;
    std::vector<const char*> elements; // between filesrc and the sink
};

const DeviceInfo& deviceInfo(Kind kind) {
    static const DeviceInfo devices[] = {
        // id3demux strips ID3v2/ID3v1 so that mpegaudioparse sees (and sizes) only the frames:
        // a big cover picture would otherwise skew the length of a CBR file by seconds.
        {Kind::Mpeg,
         "mpegaudio",
         {"id3demux", "mpegaudioparse", "mpg123audiodec", "audioconvert", "audioresample"}},
        {Kind::WindowsMedia,
         "windowsmedia",
         {"asfdemux", "avdec_wmav2", "audioconvert", "audioresample"}},
        {Kind::Wave, "waveaudio", {"wavparse", "audioconvert", "audioresample"}},
        {Kind::Sequencer, "sequencer", {"midiparse", "fluiddec", "audioconvert", "audioresample"}},
        {Kind::General, "general", {"decodebin", "audioconvert", "audioresample"}},
    };
    for (const auto& d : devices)
        if (d.kind == kind)
            return d;
    return devices[4];
}

std::optional<Kind> kindForPath(const std::string& path) {
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::nullopt;
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c);
    });
    static const std::pair<const char*, Kind> table[] = {
        {"mp3", Kind::Mpeg},         {"mp2", Kind::Mpeg},         {"mpa", Kind::Mpeg},
        {"wma", Kind::WindowsMedia}, {"asf", Kind::WindowsMedia}, {"wav", Kind::Wave},
        {"mid", Kind::Sequencer},    {"midi", Kind::Sequencer},   {"rmi", Kind::Sequencer},
        {"ogg", Kind::General},      {"oga", Kind::General},      {"opus", Kind::General},
        {"flac", Kind::General},     {"m4a", Kind::General},      {"aac", Kind::General},
    };
    for (const auto& [e, k] : table)
        if (ext == e)
            return k;
    return std::nullopt;
}

// The Debian package that ships a GStreamer element, for the "install ..." advice.
const char* packageOf(std::string_view element) {
    if (element.starts_with("avdec_") || element.starts_with("avenc_"))
        return "gstreamer1.0-libav";
    if (element == "asfdemux")
        return "gstreamer1.0-plugins-ugly";
    if (element == "midiparse" || element == "fluiddec")
        return "gstreamer1.0-plugins-bad";
    if (element == "pulsesink")
        return "gstreamer1.0-pulseaudio";
    if (element == "id3demux" || element == "mpegaudioparse" || element == "mpg123audiodec" ||
        element == "wavparse" || element == "autoaudiosink")
        return "gstreamer1.0-plugins-good";
    if (element == "filesrc")
        return "libgstreamer1.0-0";
    return "gstreamer1.0-plugins-base";
}

std::vector<std::string>& soundFontFolders() {
    static std::vector<std::string> folders{"/usr/share/sounds/sf2", "/usr/share/soundfonts",
                                            "/usr/share/sounds/sf3"};
    return folders;
}

bool isRegularFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec); // follows the default-GM.sf2 alternative link
}

struct OpenFailure {
    int code = TMediaPlayer::errBadFormat;
    QString message;
};

OpenFailure failure(int code, QString message = {}) {
    return {code, message.isEmpty() ? TMediaPlayer::errorText(code) : message};
}

OpenFailure missingElement(const char* element) {
    return failure(TMediaPlayer::errDecoderMissing,
                   QStringLiteral("The GStreamer element \"%1\" that this file needs is not "
                                  "installed. Install the package %2.")
                       .arg(QString::fromLatin1(element), QString::fromLatin1(packageOf(element))));
}

struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
};

// mpegaudioparse knows the length of a file with a Xing or VBRI header at once. For any other
// file it guesses from the first frames' bit rate and corrects the guess while playing, so a
// variable bit rate file without such a header shows a wrong length for seconds. Walking the
// frame headers gives the exact length of those files: a few kilobytes of headers per minute,
// read in large blocks. Returns nothing for a file with a Xing/Info/VBRI frame (GStreamer's own
// figure is exact there) and for a file with no frames at all.
std::optional<int64_t> mpegScannedLengthMs(const std::string& path) {
    Fd f(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    int64_t end = st.st_size;
    unsigned char b[10];
    int64_t start = 0;
    if (::pread(f.fd, b, 10, 0) == 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3') {
        start = 10 + ((int64_t(b[6] & 0x7f) << 21) | (int64_t(b[7] & 0x7f) << 14) |
                      (int64_t(b[8] & 0x7f) << 7) | int64_t(b[9] & 0x7f));
        if (b[5] & 0x10)
            start += 10; // footer
    }
    if (end >= 128 && ::pread(f.fd, b, 3, end - 128) == 3 && b[0] == 'T' && b[1] == 'A' &&
        b[2] == 'G')
        end -= 128; // ID3v1

    static const int kbps[2][3][15] = {
        // MPEG-1: layer I, II, III
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        // MPEG-2 and 2.5: layer I, II, III
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}},
    };
    static const int rates[4] = {44100, 48000, 32000, 0}; // MPEG-1; halved for 2, quartered for 2.5

    struct Header {
        int64_t bytes = 0;
        int samples = 0;
        int rate = 0;
        int sideInfo = 0; // bytes of side information behind the header (layer III)
    };
    auto parse = [&](const unsigned char* h) -> std::optional<Header> {
        if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0)
            return std::nullopt;
        const int version = (h[1] >> 3) & 3; // 0 = 2.5, 2 = 2, 3 = 1
        const int layer = (h[1] >> 1) & 3;   // 1 = III, 2 = II, 3 = I
        const int rateIndex = h[2] >> 4;
        const int freqIndex = (h[2] >> 2) & 3;
        if (version == 1 || layer == 0 || rateIndex == 0 || rateIndex == 15 || freqIndex == 3)
            return std::nullopt;
        const bool mpeg1 = version == 3;
        const int bitrate = kbps[mpeg1 ? 0 : 1][3 - layer][rateIndex] * 1000;
        const int rate = rates[freqIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
        const int padding = (h[2] >> 1) & 1;
        const bool mono = (h[3] >> 6) == 3;
        Header r;
        r.rate = rate;
        if (layer == 3) { // layer I
            r.samples = 384;
            r.bytes = (12 * int64_t(bitrate) / rate + padding) * 4;
        } else if (layer == 2 || mpeg1) { // layer II, or layer III of MPEG-1
            r.samples = 1152;
            r.bytes = 144 * int64_t(bitrate) / rate + padding;
        } else { // layer III of MPEG-2 and 2.5
            r.samples = 576;
            r.bytes = 72 * int64_t(bitrate) / rate + padding;
        }
        if (layer == 1)
            r.sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
        return r.bytes >= 4 ? std::optional(r) : std::nullopt;
    };

    constexpr size_t kBlock = 64 * 1024;
    std::vector<unsigned char> buf(kBlock);
    int64_t bufStart = -1;
    ssize_t bufLen = 0;
    // The bytes at pos..pos+n, read through one block-sized window.
    auto at = [&](int64_t pos, size_t n) -> const unsigned char* {
        if (pos < 0 || pos + int64_t(n) > end)
            return nullptr;
        if (bufStart < 0 || pos < bufStart || pos + int64_t(n) > bufStart + bufLen) {
            bufStart = pos;
            bufLen = ::pread(f.fd, buf.data(), kBlock, pos);
            if (bufLen < ssize_t(n))
                return nullptr;
        }
        return buf.data() + (pos - bufStart);
    };

    int64_t pos = start;
    int64_t samples = 0;
    int rate = 0;
    bool first = true;
    bool inSync = false;
    while (pos + 4 <= end) {
        const unsigned char* h = at(pos, 4);
        if (!h)
            break;
        const std::optional<Header> frame = parse(h);
        if (!frame) {
            inSync = false;
            ++pos; // lost sync: look for the next frame header
            continue;
        }
        if (!inSync) {
            // Stray bytes can look like a header: a frame counts only when the next one follows
            // right behind it (or the file ends there).
            const int64_t next = pos + frame->bytes;
            const unsigned char* n = next + 4 <= end ? at(next, 4) : nullptr;
            if (next != end && (!n || !parse(n))) {
                ++pos;
                continue;
            }
            inSync = true;
        }
        if (first) {
            // A Xing/Info frame sits behind the side information, a VBRI frame 32 bytes in.
            const unsigned char* x = at(pos + 4 + frame->sideInfo, 4);
            const unsigned char* v = at(pos + 36, 4);
            if ((x && (std::memcmp(x, "Xing", 4) == 0 || std::memcmp(x, "Info", 4) == 0)) ||
                (v && std::memcmp(v, "VBRI", 4) == 0))
                return std::nullopt;
            first = false;
        }
        rate = frame->rate;
        samples += frame->samples;
        pos += frame->bytes;
    }
    if (samples == 0 || rate == 0)
        return std::nullopt;
    return samples * 1000 / rate;
}

bool isFrom(GstMessage* msg, GstElement* element) {
    GstObject* src = GST_MESSAGE_SRC(msg);
    return element && src &&
           (src == GST_OBJECT(element) || gst_object_has_as_ancestor(src, GST_OBJECT(element)));
}

} // namespace

struct TMediaPlayer::Impl {
    // One open pipeline. The sync handler gets a pointer to it and reads only the fields that
    // never change after the open (owner, generation) and the atomic epoch.
    struct Device {
        TMediaPlayer* owner = nullptr;
        uint64_t generation = 0;
        Kind kind = Kind::General;
        GstPtr<GstElement> pipeline;
        GstElement* sink = nullptr;    // owned by the pipeline
        GstElement* convert = nullptr; // first element after the decoder, owned by the pipeline
        // Bumped after every flushing seek so that an end of stream posted before the seek is
        // not taken for the end of the new run.
        std::atomic<uint64_t> epoch{0};
        bool handlerInstalled = false;
        bool lengthFixed = false; // the length came from the frames themselves

        ~Device() {
            if (!pipeline)
                return;
            gst_element_set_state(pipeline.get(), GST_STATE_NULL); // joins the streaming threads
            if (handlerInstalled) {
                GstPtr<GstBus> bus(gst_element_get_bus(pipeline.get()));
                gst_bus_set_sync_handler(bus.get(), nullptr, nullptr, nullptr);
            }
        }
    };

    explicit Impl(TMediaPlayer* owner) : m_owner(owner) {}

    TMediaPlayer* m_owner;
    std::unique_ptr<Device> m_device;
    uint64_t m_generation = 0;
    TMPModes m_mode = mpNotReady;
    bool m_atEnd = false;
    int64_t m_lengthMs = 0;
    int64_t m_lastPositionMs = 0;
    int m_error = 0;
    QString m_errorMessage;
    std::string m_sinkDescription;
    std::chrono::milliseconds m_openTimeout{3000};
    std::string m_path;
    bool m_autoRewind = true;

    void setError(int code, QString message = {}) {
        m_error = code;
        m_errorMessage = code == 0 ? QString() : message.isEmpty() ? errorText(code) : message;
    }

    static bool gstreamerReady() {
        static const bool ready = [] {
            GError* raw = nullptr;
            const bool ok = gst_init_check(nullptr, nullptr, &raw);
            ErrorPtr err(raw);
            return ok;
        }();
        return ready;
    }

    // ---- building a device -------------------------------------------------------------

    static void linkNewPad(GstElement*, GstPad* pad, gpointer next) {
        GstPtr<GstPad> sinkPad(gst_element_get_static_pad(GST_ELEMENT(next), "sink"));
        // A pad the next element cannot take (a video stream, another codec) stays unlinked.
        if (sinkPad && !gst_pad_is_linked(sinkPad.get()))
            gst_pad_link(pad, sinkPad.get());
    }

    static int skipPictures(GstElement*, GstPad*, GstCaps*, GstElementFactory* factory, gpointer) {
        // Audio only: video and image streams are never decoded, so nothing can open a window.
        const gchar* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
        if (klass && (std::strstr(klass, "Video") || std::strstr(klass, "Image")) &&
            (std::strstr(klass, "Decoder") || std::strstr(klass, "Parser") ||
             std::strstr(klass, "Depayloader")))
            return kAutoplugSkip;
        return kAutoplugTry;
    }

    static void checkAudioFound(GstElement* decodebin, gpointer convert) {
        GstPtr<GstPad> sinkPad(gst_element_get_static_pad(GST_ELEMENT(convert), "sink"));
        if (sinkPad && gst_pad_is_linked(sinkPad.get()))
            return;
        ErrorPtr err(g_error_new_literal(GST_STREAM_ERROR, GST_STREAM_ERROR_WRONG_TYPE,
                                         "The file has no audio stream."));
        gst_element_post_message(decodebin,
                                 gst_message_new_error(GST_OBJECT(decodebin), err.get(), nullptr));
    }

    static void linkOrDefer(GstElement* from, GstElement* to) {
        if (from->numsrcpads == 0) {
            // Demuxers and parsers make their source pad once they know the stream.
            g_signal_connect(from, "pad-added", G_CALLBACK(linkNewPad), to);
            return;
        }
        gst_element_link(from, to);
    }

    std::unique_ptr<Device> build(Kind kind, const std::string& path, OpenFailure& fail) {
        auto dev = std::make_unique<Device>();
        dev->owner = m_owner;
        dev->generation = ++m_generation;
        dev->kind = kind;
        const DeviceInfo& info = deviceInfo(kind);

        std::string soundFont;
        if (kind == Kind::Sequencer) {
            soundFont = findSoundFont();
            if (soundFont.empty()) {
                fail = failure(errNoSoundFont);
                return nullptr;
            }
        }

        GstElement* pipeline = gst_pipeline_new("lumvera-media");
        dev->pipeline.reset(GST_ELEMENT(gst_object_ref_sink(pipeline)));
        GstBin* bin = GST_BIN(pipeline);

        std::vector<GstElement*> chain;
        auto add = [&](GstElement* e) {
            gst_bin_add(bin, e); // the pipeline takes the floating reference
            chain.push_back(e);
        };
        GstElement* src = gst_element_factory_make("filesrc", nullptr);
        if (!src) {
            fail = missingElement("filesrc");
            return nullptr;
        }
        // The path goes to GStreamer as the file system's bytes, through the property only.
        g_object_set(src, "location", path.c_str(), nullptr);
        add(src);
        for (const char* name : info.elements) {
            GstElement* e = gst_element_factory_make(name, nullptr);
            if (!e) {
                fail = missingElement(name);
                return nullptr;
            }
            add(e);
            if (std::strcmp(name, "audioconvert") == 0)
                dev->convert = e;
        }

        GstElement* sink = nullptr;
        if (m_sinkDescription.empty()) {
            sink = gst_element_factory_make("autoaudiosink", nullptr);
            if (!sink) {
                fail = failure(errNoSoundOutput,
                               errorText(errNoSoundOutput) +
                                   QStringLiteral(" The GStreamer element \"autoaudiosink\" is "
                                                  "missing: install the package "
                                                  "gstreamer1.0-plugins-good."));
                return nullptr;
            }
        } else {
            GError* raw = nullptr;
            sink = gst_parse_bin_from_description(m_sinkDescription.c_str(), TRUE, &raw);
            ErrorPtr err(raw);
            if (!sink) {
                fail = failure(errNoSoundOutput);
                return nullptr;
            }
        }
        add(sink);
        dev->sink = sink;

        if (kind == Kind::Sequencer)
            g_object_set(chain[2], "soundfont", soundFont.c_str(), nullptr);
        if (kind == Kind::General) {
            g_signal_connect(chain[1], "autoplug-select", G_CALLBACK(skipPictures), nullptr);
            g_signal_connect(chain[1], "no-more-pads", G_CALLBACK(checkAudioFound), dev->convert);
        }
        for (size_t i = 0; i + 1 < chain.size(); ++i)
            linkOrDefer(chain[i], chain[i + 1]);
        return dev;
    }

    // ---- waiting until a device is ready -----------------------------------------------

    OpenFailure classify(GstMessage* msg, const Device& dev, const QString& missingAudio) {
        GError* raw = nullptr;
        gchar* debug = nullptr;
        gst_message_parse_error(msg, &raw, &debug);
        ErrorPtr err(raw);
        CharPtr debugText(debug);
        if (isFrom(msg, dev.sink) &&
            (err->domain == GST_RESOURCE_ERROR || err->domain == GST_CORE_ERROR))
            return failure(errNoSoundOutput);
        if ((err->domain == GST_CORE_ERROR && err->code == GST_CORE_ERROR_MISSING_PLUGIN) ||
            (err->domain == GST_STREAM_ERROR && err->code == GST_STREAM_ERROR_CODEC_NOT_FOUND) ||
            !missingAudio.isEmpty()) {
            if (missingAudio.isEmpty())
                return failure(errDecoderMissing);
            return failure(errDecoderMissing,
                           QStringLiteral("The decoder for this file (%1) is not installed. "
                                          "Install the packages gstreamer1.0-plugins-good, "
                                          "gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly "
                                          "and gstreamer1.0-libav.")
                               .arg(missingAudio));
        }
        if (err->domain == GST_RESOURCE_ERROR) {
            if (err->code == GST_RESOURCE_ERROR_NOT_FOUND)
                return failure(errFileNotFound);
            if (err->code == GST_RESOURCE_ERROR_OPEN_READ ||
                err->code == GST_RESOURCE_ERROR_NOT_AUTHORIZED)
                return failure(errAccessDenied);
        }
        return failure(errBadFormat);
    }

    static QString missingAudioDecoder(GstMessage* msg) {
        if (!gst_is_missing_plugin_message(msg))
            return {};
        const GstStructure* s = gst_message_get_structure(msg);
        GstCaps* caps = nullptr;
        if (!gst_structure_get(s, "detail", GST_TYPE_CAPS, &caps, nullptr) || !caps)
            return {};
        CapsPtr owned(caps);
        const char* media = gst_caps_get_size(caps) > 0
                                ? gst_structure_get_name(gst_caps_get_structure(caps, 0))
                                : "";
        if (!g_str_has_prefix(media, "audio/"))
            return {};
        CharPtr desc(gst_missing_plugin_message_get_description(msg));
        return QString::fromUtf8(desc ? desc.get() : media);
    }

    std::optional<OpenFailure> preroll(Device& dev, const std::string& path,
                                       std::chrono::milliseconds timeout) {
        GstElement* pipeline = dev.pipeline.get();
        GstPtr<GstBus> bus(gst_element_get_bus(pipeline));
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        QString missingAudio;

        const GstStateChangeReturn ret = gst_element_set_state(pipeline, GST_STATE_PAUSED);
        const auto types =
            GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ELEMENT);
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(
                deadline - std::chrono::steady_clock::now());
            if (ret == GST_STATE_CHANGE_FAILURE)
                left = std::chrono::nanoseconds(0); // the error, if any, is already queued
            if (left.count() < 0)
                left = std::chrono::nanoseconds(0);
            MessagePtr msg(gst_bus_timed_pop_filtered(bus.get(), left.count(), types));
            if (!msg) {
                if (ret == GST_STATE_CHANGE_FAILURE)
                    return failure(errBadFormat);
                return failure(errNotReadyInTime);
            }
            switch (GST_MESSAGE_TYPE(msg.get())) {
            case GST_MESSAGE_ELEMENT: {
                QString desc = missingAudioDecoder(msg.get());
                if (!desc.isEmpty())
                    missingAudio = desc;
                continue;
            }
            case GST_MESSAGE_ERROR:
                return classify(msg.get(), dev, missingAudio);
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
        GstPtr<GstPad> sinkPad(gst_element_get_static_pad(dev.sink, "sink"));
        CapsPtr caps(sinkPad ? gst_pad_get_current_caps(sinkPad.get()) : nullptr);
        if (!caps)
            return failure(errBadFormat);
        gint64 duration = 0;
        const bool known =
            gst_element_query_duration(pipeline, GST_FORMAT_TIME, &duration) && duration > 0;
        if (dev.kind == Kind::Mpeg) {
            if (auto ms = mpegScannedLengthMs(path)) {
                m_lengthMs = *ms;
                dev.lengthFixed = true;
                return std::nullopt;
            }
        }
        if (!known)
            return failure(errBadFormat);
        m_lengthMs = toMs(duration);
        return std::nullopt;
    }

    static int64_t toMs(gint64 ns) { return (ns + GST_MSECOND / 2) / GST_MSECOND; }

    // ---- bus messages after the open ------------------------------------------------------

    static GstBusSyncReply onBusSync(GstBus*, GstMessage* msg, gpointer data) {
        const auto* dev = static_cast<const Device*>(data);
        switch (GST_MESSAGE_TYPE(msg)) {
        case GST_MESSAGE_EOS:
        case GST_MESSAGE_ERROR:
        case GST_MESSAGE_DURATION_CHANGED: {
            std::shared_ptr<GstMessage> ref(gst_message_ref(msg), gst_message_unref);
            TMediaPlayer* owner = dev->owner;
            const uint64_t generation = dev->generation;
            const uint64_t epoch = dev->epoch.load();
            QMetaObject::invokeMethod(
                owner,
                [owner, generation, epoch, ref] {
                    owner->m->onMessage(generation, epoch, ref.get());
                },
                Qt::QueuedConnection);
            break;
        }
        default:
            break;
        }
        return GST_BUS_DROP;
    }

    void installBusHandler(Device& dev) {
        GstPtr<GstBus> bus(gst_element_get_bus(dev.pipeline.get()));
        gst_bus_set_sync_handler(bus.get(), onBusSync, &dev, nullptr);
        dev.handlerInstalled = true;
        // What the open left queued is old news (state changes, tags); only an error counts.
        while (MessagePtr msg{gst_bus_pop(bus.get())})
            if (GST_MESSAGE_TYPE(msg.get()) == GST_MESSAGE_ERROR)
                onBusSync(bus.get(), msg.get(), &dev);
    }

    void onMessage(uint64_t generation, uint64_t epoch, GstMessage* msg) {
        if (!m_device || m_device->generation != generation)
            return; // from a track that has been closed since
        switch (GST_MESSAGE_TYPE(msg)) {
        case GST_MESSAGE_EOS:
            if (epoch != m_device->epoch.load() || m_mode != mpPlaying)
                return;
            m_atEnd = true;
            m_mode = mpStopped;
            gst_element_set_state(m_device->pipeline.get(), GST_STATE_PAUSED);
            emit m_owner->finished();
            break;
        case GST_MESSAGE_ERROR: {
            GError* raw = nullptr;
            gst_message_parse_error(msg, &raw, nullptr);
            ErrorPtr err(raw);
            const bool sinkLost = isFrom(msg, m_device->sink);
            m_lastPositionMs = currentPositionMs().value_or(m_lastPositionMs);
            gst_element_set_state(m_device->pipeline.get(), GST_STATE_PAUSED);
            m_mode = mpStopped;
            setError(sinkLost ? errNoSoundOutput : errPlaybackFailed);
            break;
        }
        case GST_MESSAGE_DURATION_CHANGED: {
            gint64 duration = 0;
            // mpegaudioparse's later guesses are no better than the length the frames gave.
            if (!m_device->lengthFixed &&
                gst_element_query_duration(m_device->pipeline.get(), GST_FORMAT_TIME, &duration) &&
                duration > 0)
                m_lengthMs = toMs(duration);
            break;
        }
        default:
            break;
        }
    }

    // ---- commands ---------------------------------------------------------------------

    std::optional<int64_t> currentPositionMs() {
        gint64 pos = 0;
        if (!m_device ||
            !gst_element_query_position(m_device->pipeline.get(), GST_FORMAT_TIME, &pos) || pos < 0)
            return std::nullopt;
        return std::min(toMs(pos), m_lengthMs);
    }

    bool waitForState(std::chrono::nanoseconds timeout) {
        const GstStateChangeReturn r =
            gst_element_get_state(m_device->pipeline.get(), nullptr, nullptr, timeout.count());
        return r == GST_STATE_CHANGE_SUCCESS || r == GST_STATE_CHANGE_NO_PREROLL;
    }

    bool seekToStart() {
        GstElement* pipeline = m_device->pipeline.get();
        const TMPModes before = m_mode;
        m_mode = mpSeeking;
        bool ok = gst_element_set_state(pipeline, GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE &&
                  gst_element_seek_simple(
                      pipeline, GST_FORMAT_TIME,
                      GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE), 0) &&
                  waitForState(kSeekTimeout);
        m_device->epoch.fetch_add(1);
        if (!ok) {
            m_mode = before;
            return false;
        }
        m_mode = mpStopped;
        m_atEnd = false;
        m_lastPositionMs = 0;
        return true;
    }

    // The commands that need a track raise what the program's handlers show in the error box.
    void requireDevice() {
        if (!m_device) {
            setError(errNotOpen);
            throw EMCIDeviceError("No MCI device open");
        }
    }

    bool startPlaying() {
        if (gst_element_set_state(m_device->pipeline.get(), GST_STATE_PLAYING) ==
            GST_STATE_CHANGE_FAILURE) {
            setError(errCommandFailed);
            return false;
        }
        m_mode = mpPlaying;
        setError(errNone);
        return true;
    }
};

TMediaPlayer::TMediaPlayer(QObject* parent) : QObject(parent), m(std::make_unique<Impl>(this)) {}

TMediaPlayer::~TMediaPlayer() {
    close();
}

void TMediaPlayer::open(const std::string& path) {
    close();
    const auto fail = [this](const OpenFailure& f) {
        m->setError(f.code, f.message);
        throw EMCIDeviceError(f.message.toStdString());
    };
    if (!Impl::gstreamerReady())
        fail(failure(errMediaLayerMissing));
    if (path.empty())
        fail(failure(errFileNotFound));

    // Look before GStreamer opens anything: a FIFO or a device could block the open for ever.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == EACCES)
            fail(failure(errAccessDenied));
        fail(failure(errFileNotFound));
    }
    if (!S_ISREG(st.st_mode))
        fail(failure(errNotRegularFile));
    if (::access(path.c_str(), R_OK) != 0)
        fail(failure(errAccessDenied));

    const std::optional<Kind> kind = kindForPath(path);
    if (!kind)
        fail(failure(errNoDeviceForType));

    auto attempt = [this, &path](Kind k, OpenFailure& why) -> std::unique_ptr<Impl::Device> {
        auto dev = m->build(k, path, why);
        if (!dev)
            return nullptr;
        if (auto f = m->preroll(*dev, path, m->m_openTimeout)) {
            why = *f;
            return nullptr; // the device's destructor tears the pipeline down
        }
        return dev;
    };

    OpenFailure why;
    auto dev = attempt(*kind, why);
    if (!dev && *kind != Kind::General &&
        (why.code == errBadFormat || why.code == errDecoderMissing ||
         why.code == errNotReadyInTime)) {
        // A file whose own device cannot make it ready gets one try with the general decoder
        // (a WAV file named .mp3 still plays).
        OpenFailure second;
        dev = attempt(Kind::General, second);
        // Where both fail, the device's own missing element is the more useful advice.
        if (!dev && !(why.code == errDecoderMissing &&
                      (second.code == errBadFormat || second.code == errDecoderMissing)))
            why = second;
    }
    if (!dev)
        fail(why);

    m->installBusHandler(*dev);
    m->m_device = std::move(dev);
    m->m_path = path;
    m->m_mode = mpStopped;
    m->m_atEnd = false;
    m->m_lastPositionMs = 0;
    m->setError(errNone);
}

void TMediaPlayer::close() {
    m->m_device.reset();
    m->m_mode = mpNotReady;
    m->m_atEnd = false;
    m->m_lengthMs = 0;
    m->m_lastPositionMs = 0;
    m->m_path.clear();
}

void TMediaPlayer::play() {
    m->requireDevice();
    if (m->m_autoRewind && position() == length() && !m->seekToStart()) {
        m->setError(errCommandFailed);
        return;
    }
    if (m->startPlaying())
        m->m_atEnd = false;
}

void TMediaPlayer::pause() {
    m->requireDevice();
    if (m->m_mode == mpPlaying) {
        GstElement* pipeline = m->m_device->pipeline.get();
        if (gst_element_set_state(pipeline, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE ||
            !m->waitForState(kPauseTimeout)) {
            m->setError(errCommandFailed);
            return;
        }
        m->m_mode = mpPaused;
        m->setError(errNone);
    } else if (m->m_mode == mpPaused) {
        resume();
        if (error() != errNone)
            play();
    }
}

int32_t TMediaPlayer::length() {
    m->requireDevice();
    return int32_t(std::clamp<int64_t>(m->m_lengthMs, 0, INT32_MAX));
}

int32_t TMediaPlayer::position() {
    m->requireDevice();
    if (m->m_atEnd)
        return length();
    // Only a rewind or a new open moves a track back, and both reset the last position. While
    // a sink changes state (paused to playing, under load) the pipeline may briefly answer 0,
    // which would make the remaining time jump to the whole length for a tick.
    if (const std::optional<int64_t> now = m->currentPositionMs())
        m->m_lastPositionMs = std::max(m->m_lastPositionMs, *now);
    return int32_t(std::clamp<int64_t>(m->m_lastPositionMs, 0, INT32_MAX));
}

void TMediaPlayer::resume() {
    if (!m->m_device) {
        m->setError(errNotOpen);
        return;
    }
    if (m->m_mode != mpPaused) {
        m->setError(errNotPaused);
        return;
    }
    m->startPlaying();
}

void TMediaPlayer::rewind() {
    if (!m->m_device) {
        m->setError(errNotOpen);
        return;
    }
    m->setError(m->seekToStart() ? errNone : errCommandFailed);
}

TMPModes TMediaPlayer::mode() const {
    return m->m_device ? m->m_mode : mpNotReady;
}
bool TMediaPlayer::isOpen() const {
    return m->m_device != nullptr;
}
int TMediaPlayer::error() const {
    return m->m_error;
}
QString TMediaPlayer::errorMessage() const {
    return m->m_errorMessage;
}

QString TMediaPlayer::errorText(int code) {
    switch (code) {
    case errNone:
        return QStringLiteral("The command was carried out.");
    case errNotOpen:
        return QStringLiteral("No track is open. Choose a file first.");
    case errFileNotFound:
        return QStringLiteral(
            "The file cannot be found. Check that the path and the file name are correct.");
    case errNotRegularFile:
        return QStringLiteral("The file is not a regular file: it is a folder, a pipe or a "
                              "device. Choose an audio file.");
    case errAccessDenied:
        return QStringLiteral(
            "The file cannot be read because permission is denied. Check the file's permissions.");
    case errNoDeviceForType:
        return QStringLiteral("There is no device for this file's extension. Choose an MP3, MP2, "
                              "WMA, ASF, WAV, MIDI, Ogg, Opus, FLAC, M4A or AAC file.");
    case errBadFormat:
        return QStringLiteral("The file is damaged or is not in a format that its device can "
                              "play. Check that it is a complete audio file of the type its "
                              "extension names.");
    case errDecoderMissing:
        return QStringLiteral("A GStreamer decoder that this file needs is not installed. "
                              "Install the packages gstreamer1.0-plugins-good, "
                              "gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly and "
                              "gstreamer1.0-libav.");
    case errNoSoundFont:
        return QStringLiteral("MIDI files need a General MIDI sound font, and none is installed. "
                              "Install the package timgm6mb-soundfont (or fluid-soundfont-gm).");
    case errNoSoundOutput:
        return QStringLiteral("No sound output is available. Check that the sound server "
                              "(PulseAudio or PipeWire) is running and that an output device is "
                              "connected.");
    case errNotReadyInTime:
        return QStringLiteral("The file did not become ready to play within a few seconds. It "
                              "may be damaged, or its drive may be slow or unavailable.");
    case errNotPaused:
        return QStringLiteral("The track is not paused, so it cannot be resumed.");
    case errCommandFailed:
        return QStringLiteral(
            "The device could not carry out the command. Open the file again and retry.");
    case errPlaybackFailed:
        return QStringLiteral("Playback stopped because the file could not be read or decoded "
                              "any further. The file may be damaged.");
    case errMediaLayerMissing:
        return QStringLiteral("The media layer (GStreamer) could not be started. Check that "
                              "GStreamer is installed.");
    default:
        return QStringLiteral("Unknown error code");
    }
}

void TMediaPlayer::setAudioSink(const std::string& description) {
    m->m_sinkDescription = description;
}

void TMediaPlayer::setOpenTimeout(std::chrono::milliseconds timeout) {
    m->m_openTimeout = timeout;
}

std::string TMediaPlayer::fileName() const {
    return m->m_device ? m->m_path : std::string();
}

bool TMediaPlayer::autoRewind() const {
    return m->m_autoRewind;
}

void TMediaPlayer::setAutoRewind(bool on) {
    m->m_autoRewind = on;
}

std::string TMediaPlayer::deviceName() const {
    return m->m_device ? deviceInfo(m->m_device->kind).name : std::string();
}

void TMediaPlayer::setSoundFontFolders(std::vector<std::string> folders) {
    soundFontFolders() = std::move(folders);
}

std::string TMediaPlayer::findSoundFont() {
    namespace fs = std::filesystem;
    // The system's chosen General MIDI font first, then the well-known ones, then any font.
    static const char* preferred[] = {"default-GM.sf2", "default-GM.sf3", "FluidR3_GM.sf2",
                                      "TimGM6mb.sf2"};
    for (const auto& folder : soundFontFolders())
        for (const char* name : preferred)
            if (isRegularFile(fs::path(folder) / name))
                return (fs::path(folder) / name).string();
    for (const auto& folder : soundFontFolders()) {
        std::error_code ec;
        std::vector<std::string> found;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const auto ext = it->path().extension().string();
            if ((ext == ".sf2" || ext == ".sf3") && isRegularFile(it->path()))
                found.push_back(it->path().string());
        }
        if (!found.empty())
            return *std::min_element(found.begin(), found.end());
    }
    return {};
}
