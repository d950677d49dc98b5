#pragma once
// The type finders a demuxer runs on an MP3, loaded ahead of the first open.

namespace media {

// Runs GStreamer's type finding once over a few silent MPEG frames: the plug-ins whose type
// finders come before MPEG audio's are loaded then (2 to 3 ms), not in the first open's preroll.
void loadMpegTypeFinders();

} // namespace media
