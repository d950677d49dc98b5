// libFuzzer target: any bytes as a file, read by TID3v2::ReadTag.
//
// The input lives in an in-memory file reached by its /proc/self/fd path, so each run opens a
// real regular file by name, as the player does, without touching the disk.
#include "ID3v2.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int MemoryFile() {
    static const int fd = [] {
        const int f = ::memfd_create("fuzz_readtag", MFD_CLOEXEC);
        if (f < 0)
            std::abort();
        return f;
    }();
    return fd;
}

bool Cleared(const TID3v2& t) {
    return !t.HasTag && t.MajorVersion == 0 && t.TagSize == 0 && t.TrackNumber == 0 &&
           t.Title.empty() && t.Artist.empty() && t.Album.empty() && t.Year.empty() &&
           t.Genre.empty() && t.Comment.empty() && t.Composer.empty() && t.EncodedBy.empty() &&
           t.CopyrightMessage.empty() && t.Languages.empty() && t.UserUrl.empty();
}

bool TextsEmpty(const TID3v2& t) {
    return t.TrackNumber == 0 && t.Title.empty() && t.Artist.empty() && t.Album.empty() &&
           t.Year.empty() && t.Genre.empty() && t.Comment.empty() && t.Composer.empty() &&
           t.EncodedBy.empty() && t.CopyrightMessage.empty() && t.Languages.empty() &&
           t.UserUrl.empty();
}

// What must hold for any file: the outcome is consistent with the header, and no field can be
// longer than the 250 bytes a frame gives.
void Check(const uint8_t* data, size_t size, bool ok, const TID3v2& t) {
    const bool hasId = size >= 3 && data[0] == 'I' && data[1] == 'D' && data[2] == '3';
    if (ok != (size >= 10))
        std::abort();
    if (!ok || !hasId) {
        if (!Cleared(t))
            std::abort();
        return;
    }
    if (!t.HasTag || t.MajorVersion != data[3] || t.TagSize < 0 ||
        static_cast<size_t>(t.TagSize) > size)
        std::abort();
    if ((t.MajorVersion != 3 || t.TagSize == 0) && !TextsEmpty(t))
        std::abort();
    for (const std::string* s :
         {&t.Title, &t.Artist, &t.Album, &t.Year, &t.Genre, &t.Comment, &t.Composer, &t.EncodedBy,
          &t.CopyrightMessage, &t.Languages, &t.UserUrl}) {
        if (s->size() > 250)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int fd = MemoryFile();
    if (::ftruncate(fd, 0) != 0)
        std::abort();
    size_t written = 0;
    while (written < size) {
        const ssize_t n = ::pwrite(fd, data + written, size - written, written);
        if (n <= 0)
            std::abort();
        written += static_cast<size_t>(n);
    }
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);

    // One reader for every input, as the player keeps reusing its tag reader.
    static TID3v2 reader;
    const bool ok = reader.ReadTag(path);
    Check(data, size, ok, reader);
    return 0;
}
