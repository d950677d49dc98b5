/*
 * Finds out which GStreamer parts a file lacks, words that as one failure and can start the
 * system's plugin installer. Pieces come from two sides: a check of a device's element chain
 * against GStreamer's registry, and the missing-plugin messages of decodebin. missingCodecs drops
 * repeats and writes the text, and mergeMissing runs it again over the pieces of two failures. The
 * installer detail strings later go to installMissing, which returns at once. When the helper ends
 * with something installed, the registry is read again on a pool thread before the caller hears of
 * it.
 */
#include "MissingCodecs.h"

#include "GstHandles.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThreadPool>

#include <gst/pbutils/pbutils.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace media {

namespace {

// What each device element decodes or demuxes, so that GStreamer can name it and the
// installer can find whatever package provides it; and a name of our own where GStreamer's
// descriptions have none but the element's.
struct ElementInfo {
    const char* element;
    const char* caps; // nullptr: asked for by element name
    const char* name; // nullptr: GStreamer's description
};
// Searched by exact element name in pieceOfElement; an element without an entry still gets a
// piece, asked for by its name. QT_TRANSLATE_NOOP only marks a name for the translators. The
// translation itself happens at each use, as this table is fixed at compile time, before a
// translator can be loaded.
constexpr ElementInfo kElements[] = {
    {"id3demux", "application/x-id3", nullptr},
    {"mpegaudioparse", nullptr, QT_TRANSLATE_NOOP("MissingCodecs", "MPEG audio parser")},
    {"mpg123audiodec", "audio/mpeg, mpegversion=(int)1, layer=(int)3", nullptr},
    {"asfdemux", "video/x-ms-asf", nullptr},
    {"avdec_wmav2", "audio/x-wma, wmaversion=(int)2", nullptr},
    {"wavparse", "audio/x-wav", nullptr},
    {"midiparse", "audio/midi", QT_TRANSLATE_NOOP("MissingCodecs", "MIDI file parser")},
    {"fluiddec", "audio/x-midi-event", QT_TRANSLATE_NOOP("MissingCodecs", "MIDI synthesiser")},
    {"decodebin", nullptr, QT_TRANSLATE_NOOP("MissingCodecs", "automatic decoder")},
    {"audioconvert", nullptr, QT_TRANSLATE_NOOP("MissingCodecs", "audio converter")},
    {"audioresample", nullptr, QT_TRANSLATE_NOOP("MissingCodecs", "audio resampler")},
};

// The static local runs the initialisation once, even when several threads arrive together; later
// calls only test it.
void initPbUtils() {
    static const bool ready = [] {
        gst_pb_utils_init();
        return true;
    }();
    (void)ready;
}

QString fromUtf8(const CharPtr& text) {
    return text ? QString::fromUtf8(text.get()) : QString();
}

// Detail and description are chosen separately. "avdec_wmav2" has caps and no name, so both come
// from GStreamer's view of the caps. "midiparse" takes its detail from the caps but its name from
// the table. "audioconvert" has no caps, so its detail asks for the element itself. "pulsesink"
// isn't in the table: detail and description both go by the element name.
MissingPiece pieceOfElement(const char* element) {
    MissingPiece piece;
    piece.element = element;
    const auto* info =
        std::find_if(std::begin(kElements), std::end(kElements),
                     [&](const ElementInfo& i) { return !std::strcmp(i.element, element); });
    if (info != std::end(kElements) && info->caps) {
        CapsPtr caps(gst_caps_from_string(info->caps));
        CharPtr detail(gst_missing_decoder_installer_detail_new(caps.get()));
        CharPtr description(gst_pb_utils_get_decoder_description(caps.get()));
        // GStreamer hands back a C string that may be null, and a std::string must not be assigned
        // a null pointer.
        piece.detail = detail ? detail.get() : "";
        piece.description = fromUtf8(description);
    } else {
        CharPtr detail(gst_missing_element_installer_detail_new(element));
        piece.detail = detail ? detail.get() : "";
    }
    if (info != std::end(kElements) && info->name)
        piece.description = QCoreApplication::translate("MissingCodecs", info->name);
    // Reached without a description when the element has no table entry, or when neither the caps
    // nor the table gave a name.
    if (piece.description.isEmpty())
        piece.description = fromUtf8(CharPtr(gst_pb_utils_get_element_description(element)));
    return piece;
}

// Debian and its derivatives (Ubuntu, Mint, ...) keep this file.
bool debianFamily() {
    return ::access("/etc/debian_version", F_OK) == 0;
}

// One item stays as it is, and three become "a, b and c". The pattern is translated as a whole so
// that a language can use its own joining word.
QString joinedList(const QStringList& items) {
    if (items.size() <= 1)
        return items.join(QString());
    return QCoreApplication::translate("MissingCodecs", "%1 and %2")
        .arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.back());
}

// Packages keep the order in which the pieces first ask for them, each named once: "id3demux" and
// "wavparse" together give a single gstreamer1.0-plugins-good.
QStringList debianPackages(const std::vector<MissingPiece>& pieces, bool soundFontMissing) {
    QStringList packages;
    bool unknown = false;
    for (const MissingPiece& p : pieces) {
        // Pieces made by missingPieceOf carry no element name. packageOf would answer such a name
        // with its fallback package, so they are handled together after the loop.
        if (p.element.empty()) {
            unknown = true;
            continue;
        }
        const QString name = QString::fromLatin1(packageOf(p.element));
        if (!packages.contains(name))
            packages << name;
    }
    if (unknown) {
        // A decoder that decodebin asked for: one of the plugin sets holds it.
        for (const char* name :
             {"gstreamer1.0-plugins-base", "gstreamer1.0-plugins-good", "gstreamer1.0-plugins-bad",
              "gstreamer1.0-plugins-ugly", "gstreamer1.0-libav"})
            if (!packages.contains(QLatin1String(name)))
                packages << QLatin1String(name);
    }
    // The alternative in brackets is part of this one entry, so a missing sound font alone still
    // counts as one package in the caller's choice between "package" and "packages".
    if (soundFontMissing)
        packages << QCoreApplication::translate("MissingCodecs",
                                                "timgm6mb-soundfont (or fluid-soundfont-gm)");
    return packages;
}

// Carries the callback through the C interface as a plain pointer. installMissing creates it, and
// installerFinished deletes it.
struct InstallCall {
    std::function<void(bool)> done;
};

// Takes ownership of the function, so it is deleted after the call. G_SOURCE_REMOVE keeps GLib
// from calling again with the deleted pointer.
gboolean callDone(gpointer data) {
    std::unique_ptr<std::function<void()>> call(static_cast<std::function<void()>*>(data));
    (*call)();
    return G_SOURCE_REMOVE;
}

// Back on the thread of the default main context.
void callOnMainContext(std::function<void()> f) {
    g_main_context_invoke(nullptr, callDone, new std::function<void()>(std::move(f)));
}

// A partial success counts as installed, because a part the file needs may be among those that
// arrived. Any other result, the user's cancelling included, reports false.
void installerFinished(GstInstallPluginsReturn result, gpointer data) {
    std::unique_ptr<InstallCall> call(static_cast<InstallCall*>(data));
    const bool installed =
        result == GST_INSTALL_PLUGINS_SUCCESS || result == GST_INSTALL_PLUGINS_PARTIAL_SUCCESS;
    // Nothing was added, so the registry needn't be read again and done is called directly.
    if (!installed) {
        if (call->done)
            call->done(false);
        return;
    }
    // Reading every plugin again takes a while: not on the UI thread. The pool's threads are
    // joined when the program ends.
    QThreadPool::globalInstance()->start([done = std::move(call->done)]() mutable {
        // Has to come before done: an open retried from the callback would otherwise still not
        // find the new elements. It runs without a callback too, as after takeOffer.
        gst_update_registry();
        if (done)
            callOnMainContext([done = std::move(done)] { done(true); });
    });
}

} // namespace

// Looks each element up in GStreamer's registry without creating it. The result follows the
// chain's order and may hold repeats, which missingCodecs removes; it is empty when everything is
// installed.
std::vector<MissingPiece> missingPieces(const ElementChain& chain) {
    initPbUtils();
    std::vector<MissingPiece> pieces;
    for (const char* element : chain.elements) {
        GstPtr<GstElementFactory> factory(gst_element_factory_find(element));
        if (!factory)
            pieces.push_back(pieceOfElement(element));
    }
    return pieces;
}

std::optional<MissingPiece> missingPieceOf(GstMessage* msg) {
    if (!gst_is_missing_plugin_message(msg))
        return std::nullopt;
    initPbUtils();
    const GstStructure* s = gst_message_get_structure(msg);
    GstCaps* raw = nullptr;
    // The detail holds caps when a decoder or demuxer is missing. For a missing element it holds a
    // string, so the typed read fails and the message is passed over.
    if (!gst_structure_get(s, "detail", GST_TYPE_CAPS, &raw, nullptr) || !raw)
        return std::nullopt;
    // gst_structure_get hands over a reference of its own, which CapsPtr gives back. media below
    // points into these caps and is valid only while they live.
    CapsPtr caps(raw);
    const char* media =
        gst_caps_get_size(raw) > 0 ? gst_structure_get_name(gst_caps_get_structure(raw, 0)) : "";
    // A container of any kind has to be opened to reach its sound; of the streams inside, only
    // the audio ones matter (pictures and video are never decoded).
    const bool container =
        gst_pb_utils_get_caps_description_flags(raw) & GST_PBUTILS_CAPS_DESCRIPTION_FLAG_CONTAINER;
    // "video/x-h264" is no container and is dropped, "audio/x-wma" passes by its prefix, and
    // "video/quicktime" passes because it is a container.
    if (!container && !g_str_has_prefix(media, "audio/"))
        return std::nullopt;
    // element stays empty, since the message names a format and not an element; debianPackages
    // then lists all the plugin sets.
    MissingPiece piece;
    CharPtr detail(gst_missing_plugin_message_get_installer_detail(msg));
    piece.detail = detail ? detail.get() : "";
    piece.description = fromUtf8(CharPtr(gst_missing_plugin_message_get_description(msg)));
    if (piece.description.isEmpty())
        piece.description = QString::fromUtf8(media);
    return piece;
}

// Builds the text in a fixed order: the sound font, the missing pieces, the installer, then the
// packages. Sentences that don't apply are left out, and the rest are joined by spaces.
OpenFailure missingCodecs(std::vector<MissingPiece> pieces, bool soundFontMissing) {
    // The same piece asked for twice (by the device and by the general decoder) is named once.
    std::vector<MissingPiece> unique;
    for (MissingPiece& p : pieces) {
        // Equal details or equal descriptions make two pieces the same. Empty details aren't
        // compared, or different pieces without a detail would fall together.
        const bool seen = std::any_of(unique.begin(), unique.end(), [&](const MissingPiece& u) {
            return (!p.detail.empty() && u.detail == p.detail) || u.description == p.description;
        });
        if (!seen)
            unique.push_back(std::move(p));
    }
    OpenFailure f;
    // A missing sound font decides the code even when pieces are missing too; the text still names
    // both.
    f.code = soundFontMissing ? TMediaPlayer::errNoSoundFont : TMediaPlayer::errDecoderMissing;
    f.soundFontMissing = soundFontMissing;
    QStringList text;
    if (soundFontMissing)
        text << QCoreApplication::translate(
            "MissingCodecs", "MIDI files need a General MIDI sound font, and none is installed.");
    QStringList names;
    for (const MissingPiece& p : unique)
        names << p.description;
    if (names.size() == 1)
        text << QCoreApplication::translate(
                    "MissingCodecs",
                    "This file needs a part of GStreamer that is not installed: %1.")
                    .arg(names[0]);
    else if (names.size() > 1)
        text << QCoreApplication::translate(
                    "MissingCodecs",
                    "This file needs parts of GStreamer that are not installed: %1.")
                    .arg(joinedList(names));
    // Needs at least one piece with a detail, as installMissing has nothing to pass on otherwise.
    // A sound font has no detail, so it alone never brings the offer.
    const bool offerInstaller =
        !unique.empty() &&
        std::any_of(unique.begin(), unique.end(),
                    [](const MissingPiece& p) { return !p.detail.empty(); }) &&
        installerAvailable();
    if (offerInstaller)
        text << QCoreApplication::translate(
            "MissingCodecs",
            "Choose Install to look for them with your system's software installer.");
    if (debianFamily()) {
        // With an installer on offer, only the sound font is left to name, because the installer
        // isn't asked for it. Without one, a missing "wavparse" and sound font give
        // "gstreamer1.0-plugins-good and timgm6mb-soundfont (or fluid-soundfont-gm)". An empty
        // list adds no sentence.
        const QStringList packages =
            debianPackages(offerInstaller ? std::vector<MissingPiece>{} : unique, soundFontMissing);
        if (packages.size() == 1)
            text << QCoreApplication::translate("MissingCodecs", "Install the package %1.")
                        .arg(packages[0]);
        else if (packages.size() > 1)
            text << QCoreApplication::translate("MissingCodecs", "Install the packages %1.")
                        .arg(joinedList(packages));
    } else {
        if (!offerInstaller && !unique.empty())
            text << QCoreApplication::translate(
                "MissingCodecs", "Install the GStreamer plugins that provide them with your "
                                 "distribution's package manager or software centre.");
        if (soundFontMissing)
            text << QCoreApplication::translate(
                "MissingCodecs", "Install a General MIDI sound font (a .sf2 file) with your "
                                 "distribution's package manager.");
    }
    f.message = text.join(QLatin1Char(' '));
    // Moved out last, since the names, the offer and the package list above all read unique.
    f.missing = std::move(unique);
    return f;
}

// When either failure isn't about missing pieces, first is returned unchanged and second is
// dropped. Otherwise code and text are made anew from all the pieces, since two finished messages
// would repeat the shared ones.
OpenFailure mergeMissing(const OpenFailure& first, const OpenFailure& second) {
    const auto missing = [](const OpenFailure& f) {
        // Goes by the contents and not by the code: a failure from missingElement has
        // errDecoderMissing but no pieces, and so doesn't count.
        return !f.missing.empty() || f.soundFontMissing;
    };
    if (!missing(first) || !missing(second))
        return first;
    std::vector<MissingPiece> pieces = first.missing;
    pieces.insert(pieces.end(), second.missing.begin(), second.missing.end());
    return missingCodecs(std::move(pieces), first.soundFontMissing || second.soundFontMissing);
}

bool installerAvailable() {
    return gst_install_plugins_supported();
}

// argv only borrows the characters of details, so the strings must stay unchanged until
// gst_install_plugins_async returns. The cast is there because the C function takes non-const
// pointers.
void installMissing(const std::vector<std::string>& details,
                    std::function<void(bool installed)> done) {
    std::vector<gchar*> argv;
    for (const std::string& d : details)
        if (!d.empty())
            argv.push_back(const_cast<gchar*>(d.c_str()));
    // With no usable detail the helper isn't started, and done(false) runs before this function
    // returns.
    if (argv.empty()) {
        if (done)
            done(false);
        return;
    }
    // The C function finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    std::unique_ptr<GstInstallPluginsContext, Releaser<gst_install_plugins_context_free>> context(
        gst_install_plugins_context_new());
    gst_install_plugins_context_set_desktop_id(context.get(), "lumvera-mp3.desktop");
    auto call = std::make_unique<InstallCall>(InstallCall{std::move(done)});
    // The helper runs as a child of its own; its end comes back through the main context.
    const GstInstallPluginsReturn started =
        gst_install_plugins_async(argv.data(), context.get(), installerFinished, call.get());
    // From here on the callback deletes the call; without the release it would be deleted twice.
    if (started == GST_INSTALL_PLUGINS_STARTED_OK) {
        call.release(); // installerFinished owns it now
        return;
    }
    // After a failed start installerFinished isn't called, so done is told here, before this
    // function returns, and the unique_ptr frees the call.
    if (call->done)
        call->done(false);
}

EMissingCodecs::EMissingCodecs(const std::string& message, std::vector<std::string> details)
    : EMCIDeviceError(message), m_details(std::move(details)) {}

// Uses the same test as installMissing, at least one non-empty detail, so Install isn't offered
// where it would end at once. An empty text stands for no offer.
QString EMissingCodecs::offerText() const {
    const bool any = std::any_of(m_details.begin(), m_details.end(),
                                 [](const std::string& d) { return !d.empty(); });
    return any && installerAvailable() ? QCoreApplication::translate("MissingCodecs", "Install")
                                       : QString();
}

// Passes no callback, so the outcome isn't reported; after a success the registry is still read
// again, and a later open can find the new plugins.
void EMissingCodecs::takeOffer() const {
    installMissing(m_details);
}

} // namespace media
