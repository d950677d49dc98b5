#pragma once
// The one place where a tag field's bytes become text for the screen. The tag reader keeps its
// fields as bytes; encoders write Latin-1, UTF-16 with a byte-order mark, or UTF-8 into them.
#include <QString>
#include <string>

namespace playback {

// FF FE or FE FF first: UTF-16 in that byte order, up to the first zero code unit (an odd last
// byte is completed with a zero: the reader's trimming took it with the fill). Otherwise the
// text up to its first zero byte, as UTF-8 when it is valid UTF-8 holding at least one
// multi-byte sequence, else as ISO-8859-1.
QString labelText(const std::string& field);

} // namespace playback
