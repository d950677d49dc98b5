#pragma once
// Whether the sound server the desktop's sound goes to has an output at all. A server without
// one takes a playback stream and never starts it, so an open would wait for ever and then seem
// to blame the file; asked first, the user hears that there is no sound output.
#include <chrono>
#include <optional>

namespace media {

// True when the server has a default output, false when it has none; nothing when no server
// answered within timeout (then the sink's own failure tells).
std::optional<bool> serverHasOutput(std::chrono::milliseconds timeout);

} // namespace media
