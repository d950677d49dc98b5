// libFuzzer target: any bytes as a file of each container, read as the window and the media
// controls read it: the ID3 reader, then the container's own tag through TagLib
// (ReadContainerTag), its six texts (ShownFields), and the cover (ReadCover).
//
// The first byte picks the name's extension (TagLib chooses the format by it, and by content
// when it knows none); the rest is the file. The file is in memory, reached through a link of
// that name to its /proc/self/fd path, so each run opens a real regular file by name, as the
// player does.
#include "ContainerTag.h"
#include "Cover.h"
#include "ID3v2.h"
#include "ShownTag.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::array<std::string_view, 14> kExtensions{"flac", "ogg",  "opus", "oga", "m4a",
                                                       "wma",  "mp3",  "ape",  "wv",  "mpc",
                                                       "wav",  "aiff", "spx",  "bin"};

struct Files {
    int fd = -1;
    std::array<std::string, kExtensions.size()> names;
};

const Files& MemoryFiles() {
    static const Files files = [] {
        Files f;
        f.fd = ::memfd_create("fuzz_tagformats", MFD_CLOEXEC);
        char folder[] = "/tmp/fuzz-tagformats-XXXXXX";
        if (f.fd < 0 || ::mkdtemp(folder) == nullptr)
            std::abort();
        const std::string target = "/proc/self/fd/" + std::to_string(f.fd);
        for (size_t i = 0; i < kExtensions.size(); ++i) {
            f.names[i] = std::string(folder) + "/input." + std::string(kExtensions[i]);
            if (::symlink(target.c_str(), f.names[i].c_str()) != 0)
                std::abort();
        }
        return f;
    }();
    return files;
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

// What must hold for any file: a container's texts are bounded, trimmed UTF-8, and a cover
// is an image no larger than the bound.
void Check(const std::optional<tagformats::ContainerTag>& tag,
           const std::optional<tagformats::Cover>& cover) {
    if (tag) {
        for (const auto* v :
             {&tag->title, &tag->artist, &tag->album, &tag->year, &tag->genre, &tag->comment}) {
            const std::string& t = v->text;
            if (t.size() > tagformats::kFieldBytes || !ValidUtf8(t) ||
                t.find('\0') != std::string::npos)
                std::abort();
            if (!t.empty() && (static_cast<unsigned char>(t.front()) <= 0x20 ||
                               static_cast<unsigned char>(t.back()) <= 0x20))
                std::abort();
        }
    }
    if (cover &&
        (cover->bytes.size() > tagformats::kMaxCoverBytes ||
         tagformats::ImageExtension(cover->bytes) != cover->extension || cover->extension.empty()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const Files& files = MemoryFiles();
    if (::ftruncate(files.fd, 0) != 0)
        std::abort();
    size_t written = 0;
    while (written + 1 < size) {
        const ssize_t n =
            ::pwrite(files.fd, data + 1 + written, size - 1 - written, static_cast<off_t>(written));
        if (n <= 0)
            std::abort();
        written += static_cast<size_t>(n);
    }
    const std::string& path = files.names[data[0] % kExtensions.size()];

    TID3v2 id3;
    id3.ReadTag(path);
    const auto tag = tagformats::ReadContainerTag(path, id3);
    const auto shown = tagformats::ShownFields(id3, tag, ID3v2::CodePage::Latin1);
    if (!ValidUtf8(shown.title) || !ValidUtf8(shown.comment))
        std::abort();
    Check(tag, tagformats::ReadCover(path));
    return 0;
}
