#pragma once
// Starts GStreamer on a thread of its own while the window is being made. There GStreamer
// brings its plug-in registry up to date (after an installation it looks at every plug-in,
// half a second and more) and the plug-ins of the commonest track, an MP3 to the sound server,
// are loaded with the type finders it meets, so that the first open waits for neither. A first open
// that comes sooner waits for the rest of it, as it would have done the whole work itself.
#include <thread>

namespace app {

class MediaWarmUp {
public:
    MediaWarmUp();
    ~MediaWarmUp(); // waits for the thread: GStreamer is not left half started at exit
    MediaWarmUp(const MediaWarmUp&) = delete;
    MediaWarmUp& operator=(const MediaWarmUp&) = delete;

private:
    std::thread m_thread;
};

} // namespace app
