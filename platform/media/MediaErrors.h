#pragma once
// The media layer's texts: what went wrong with a file, said as a person would, with the
// package to install where one would help.
#include <QString>

#include <string>
#include <string_view>
#include <vector>

#include "DeviceTable.h"

namespace media {

// A part of GStreamer a file needs and the system lacks.
struct MissingPiece {
    std::string detail;  // GStreamer's installer detail, for the distribution's installer
    QString description; // its name, as GStreamer's own descriptions give it
    std::string element; // the element's name where it is known, else empty
};

// Why an open failed: one of TMediaPlayer's error codes and the text for the error box.
struct OpenFailure {
    int code = 0;
    QString message;
    // What is missing for the file (MissingCodecs.h makes these failures).
    std::vector<MissingPiece> missing;
    bool soundFontMissing = false;
};

QString errorText(int code); // "Unknown error code" for a code without text

OpenFailure failure(int code, QString message = {});
// A file whose name ends in an extension no device plays (or in none at all).
OpenFailure unknownType(const std::string& path);
// A file that is damaged or not what its extension says; the text names the type it claims.
OpenFailure damaged(Kind kind);
// A GStreamer element the device needs is not installed.
OpenFailure missingElement(std::string_view element);

// The Debian package that ships a GStreamer element.
const char* packageOf(std::string_view element);

} // namespace media
