#pragma once
// A file:// URI that another program hands over (MPRIS OpenUri), as the path of a local file.
#include <QString>
#include <string>

namespace app {

struct LocalFile {
    std::string path; // the file system's bytes; empty when refused
    QString problem;  // why the URI was refused, for the caller's error reply
};

// Takes only local files: the file scheme, no host or "localhost", an absolute path. Characters
// a client left unescaped (blanks, letters beyond ASCII) are read as QUrl's tolerant mode reads
// them; a path that decodes to a NUL is refused, as it would name another file than the URI.
// The path is the percent-decoded bytes, so names that are not UTF-8 keep every byte.
LocalFile localFileOf(const QString& uri);

} // namespace app
