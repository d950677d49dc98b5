// libFuzzer target: any bytes as a file, read by TID3v2::ReadTag, every field then decoded.
//
// The input lives in an in-memory file reached by its /proc/self/fd path, so each run opens a
// real regular file by name, as the player does, without touching the disk.
#include "ID3v2.h"
#include "TextDecoder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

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

std::array<std::pair<const std::string*, ID3v2::TextEncoding>, 11> Texts(const TID3v2& t) {
    const auto& e = t.Encodings;
    return {{{&t.Title, e.Title},
             {&t.Artist, e.Artist},
             {&t.Album, e.Album},
             {&t.Year, e.Year},
             {&t.Genre, e.Genre},
             {&t.Comment, e.Comment},
             {&t.Composer, e.Composer},
             {&t.EncodedBy, e.EncodedBy},
             {&t.CopyrightMessage, e.CopyrightMessage},
             {&t.Languages, e.Languages},
             {&t.UserUrl, e.UserUrl}}};
}

bool TextsEmpty(const TID3v2& t) {
    for (const auto& [text, encoding] : Texts(t)) {
        if (!text->empty() || encoding != ID3v2::TextEncoding::Latin1)
            return false;
    }
    return t.TrackNumber == 0;
}

bool Cleared(const TID3v2& t) {
    return !t.HasTag && t.MajorVersion == 0 && t.TagSize == 0 && TextsEmpty(t);
}

bool ValidUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const size_t n = b < 0x80                 ? 1
                         : b >= 0xC2 && b <= 0xDF ? 2
                         : b >= 0xE0 && b <= 0xEF ? 3
                         : b >= 0xF0 && b <= 0xF4 ? 4
                                                  : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += n;
    }
    return true;
}

// What must hold for any file: the outcome is consistent with the header and the ID3v1 tag,
// no field can be longer than what 250 bytes of a frame give, and every field decodes to
// valid UTF-8.
void Check(const uint8_t* data, size_t size, bool ok, const TID3v2& t) {
    const bool hasId = size >= 3 && std::memcmp(data, "ID3", 3) == 0;
    const bool hasV1 = size >= 128 && std::memcmp(data + size - 128, "TAG", 3) == 0;
    const bool known = hasId && size >= 4 && data[3] >= 2 && data[3] <= 4;
    if (ok != (size >= 10))
        std::abort();
    if (!ok) {
        if (!Cleared(t))
            std::abort();
        return;
    }
    // ID3v1 reads as version 1 (a number no ID3v2 tag ever had, though a header may claim it).
    // An ID3v1 tag counts only where no ID3v2 tag of a known version is.
    const bool headerSaysOne = hasId && data[3] == 1 && TextsEmpty(t);
    if (t.MajorVersion == 1 && !headerSaysOne) {
        if (!hasV1 || known || !t.HasTag || t.TagSize != 128)
            std::abort();
    } else if (!hasId) {
        if (!Cleared(t))
            std::abort();
        return;
    } else if (!t.HasTag || t.MajorVersion != data[3] || t.TagSize < 0 ||
               static_cast<size_t>(t.TagSize) > size ||
               ((!known || t.TagSize == 0) && !TextsEmpty(t))) {
        std::abort();
    }
    // Joined values and genre names can outgrow the bytes they came from, a little.
    const ID3v2::CodePage page = static_cast<ID3v2::CodePage>(size % ID3v2::CodePages().size());
    for (const auto& [text, encoding] : Texts(t)) {
        if (text->size() > 16 * 250 || (t.MajorVersion == 3 && text->size() > 250))
            std::abort();
        if (!ValidUtf8(ID3v2::ToUtf8(*text, encoding, page)))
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
