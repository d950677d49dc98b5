#pragma once
// What a file needs of GStreamer that is not installed, named by GStreamer's own descriptions
// ("Windows Media Audio 8 decoder"), all of it in one failure, and the distribution's plugin
// installer where the system has one (GStreamer's gst-install-plugins-helper).
#include "ElementChain.h"
#include "ErrorOffer.h"
#include "MediaErrors.h"
#include "TMediaPlayer.h"

#include <gst/gst.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace media {

// The elements of the chain that are not installed, each with the installer detail of what it
// decodes or demuxes where GStreamer can name that, else of the element itself.
std::vector<MissingPiece> missingPieces(const ElementChain& chain);

// The missing piece a missing-plugin message of decodebin names, when it is one that keeps
// the sound from playing (an audio decoder or a demuxer, not a video decoder).
std::optional<MissingPiece> missingPieceOf(GstMessage* msg);

// One failure that names every piece (and the sound font, for MIDI) and says what to do:
// choose Install where the system has an installer, else install the packages (Debian's names
// on Debian and its derivatives) or the plugins in the distribution's own way.
OpenFailure missingCodecs(std::vector<MissingPiece> pieces, bool soundFontMissing = false);

// Both failures' missing pieces in one; a failure for anything else stays as it is.
OpenFailure mergeMissing(const OpenFailure& first, const OpenFailure& second);

// Whether the system has GStreamer's plugin installer helper.
bool installerAvailable();

// Starts the installer for the details and returns at once; done (on the thread that runs the
// default GLib main context, the UI thread in the program) says whether anything was
// installed, after GStreamer has read its plugins again.
void installMissing(const std::vector<std::string>& details,
                    std::function<void(bool installed)> done = {});

// An open that failed for missing codecs: the error box offers the installer, where there is
// one.
class EMissingCodecs : public EMCIDeviceError, public vcl::ErrorOffer {
public:
    EMissingCodecs(const std::string& message, std::vector<std::string> details);

    QString offerText() const override;
    void takeOffer() const override;

    const std::vector<std::string>& details() const { return m_details; }

private:
    std::vector<std::string> m_details;
};

} // namespace media
