#pragma once
// The media layer's texts: what went wrong with a file, said as a person would, with the
// package to install where one would help.
#include <QString>

#include <string>
#include <string_view>

#include "DeviceTable.h"

namespace media {

// Why an open failed: one of TMediaPlayer's error codes and the text for the error box.
struct OpenFailure {
    int code = 0;
    QString message;
};

QString errorText(int code); // "Unknown error code" for a code without text

OpenFailure failure(int code, QString message = {});
// A file whose name ends in an extension no device plays (or in none at all).
OpenFailure unknownType(const std::string& path);
// A file that is damaged or not what its extension says; the text names the type it claims.
OpenFailure damaged(Kind kind);
// A GStreamer element the device needs is not installed.
OpenFailure missingElement(std::string_view element);
// The decoder for the stream inside the file is missing (description as GStreamer gives it).
OpenFailure missingDecoder(const QString& description);

// The Debian package that ships a GStreamer element.
const char* packageOf(std::string_view element);

} // namespace media
