// What the window's tag read costs per file for each container, against the MP3 path.
//
// The window reads a track's tag with TID3v2::ReadTag and then ReadContainerTag (TagLib over
// the checked descriptor), and turns the result into its six texts (ShownFields). For an MP3
// with an ID3 tag the second read returns at once; every other container pays for TagLib. The
// files are those of the tag tests (tests/tagformats/fixtures.py: mutagen, metaflac,
// vorbiscomment), each with a 150 KB cover, copied 200 times so that a pass is long enough to
// time; an ID3v2.3 MP3 with the same cover and an untagged MP3 stand for the MP3 path.
// ReadCover, the read of the picture for the desktop's media controls, is measured too (it
// runs off the UI thread).
//
// Reports microseconds per file and the bytes read per file (/proc/self/io "rchar"). Run it
// with a warm cache: the files are written just before.
#include "ContainerTag.h"
#include "Cover.h"
#include "ID3v2.h"
#include "ShownTag.h"
#include "TagBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace std::string_literals;
using namespace testsupport;

namespace {

constexpr int kCopies = 200;
constexpr size_t kCoverSize = 150 * 1024;

struct Format {
    const char* name;
    const char* fixture; // in the fixture folder, or "" for those made here
};

const Format kFormats[] = {
    {"mp3_id3v23", ""},       {"mp3_untagged", ""},          {"mp3_apev2", "mutagen.mp3"},
    {"flac", "mutagen.flac"}, {"ogg_vorbis", "mutagen.ogg"}, {"opus", "mutagen.opus"},
    {"m4a", "mutagen.m4a"},   {"wma", "mutagen.wma"},        {"flac_metaflac", "metaflac.flac"},
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Bytes Audio() {
    Bytes audio;
    for (int i = 0; i < 8; ++i)
        audio += "\xFF\xFB\x90\x64"s + Bytes(413, '\0');
    return audio;
}

class Library {
public:
    Library() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base && *base ? base : "/tmp") + "/lumvera-formatbench-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        m_dir = pattern;
        const std::string make = "/usr/bin/python3 '" LUMVERA_FIXTURES "' make '" + m_dir + "' " +
                                 std::to_string(kCoverSize) + " > /dev/null";
        if (std::system(make.c_str()) != 0) {
            std::fputs("the fixtures could not be made\n", stderr);
            std::exit(1);
        }
        Bytes picture = "\0image/png\0\3\0"s + Slurp(m_dir + "/front.png");
        for (const Format& f : kFormats) {
            std::string bytes;
            std::string ext = "mp3";
            if (std::string_view(f.name) == "mp3_id3v23")
                bytes = Tag({Frame("TIT2", Latin1("Title")), Frame("TPE1", Latin1("Artist")),
                             Frame("TALB", Latin1("Album")), Frame("TYER", Latin1("2001")),
                             Frame("APIC", picture), Frame("COMM", "\0eng\0Comment"s)}) +
                        Audio();
            else if (std::string_view(f.name) == "mp3_untagged")
                bytes = Audio();
            else {
                bytes = Slurp(m_dir + "/" + f.fixture);
                ext = std::filesystem::path(f.fixture).extension().string().substr(1);
            }
            std::vector<std::string> paths;
            for (int i = 0; i < kCopies; ++i) {
                const std::string path = m_dir + "/" + f.name + "_" + std::to_string(i) + "." + ext;
                std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
                paths.push_back(path);
            }
            m_paths.push_back(std::move(paths));
        }
    }
    ~Library() {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    const std::vector<std::string>& Paths(size_t format) const { return m_paths[format]; }

private:
    std::string m_dir;
    std::vector<std::vector<std::string>> m_paths;
};

const Library* g_library = nullptr;

int64_t ReadBytes() {
    const int fd = ::open("/proc/self/io", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char buffer[512];
    const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (n <= 0)
        return 0;
    buffer[n] = '\0';
    const char* rchar = std::strstr(buffer, "rchar:");
    return rchar ? std::strtoll(rchar + 6, nullptr, 10) - n : 0;
}

template <class Read> void Measure(benchmark::State& state, Read read) {
    const auto& paths = g_library->Paths(static_cast<size_t>(state.range(0)));
    state.SetLabel(kFormats[state.range(0)].name);
    int64_t bytes = 0;
    for (auto _ : state) {
        const int64_t before = ReadBytes();
        for (const auto& path : paths) {
            if (!read(path)) {
                state.SkipWithError("nothing read");
                return;
            }
        }
        bytes += ReadBytes() - before;
    }
    const double files = static_cast<double>(state.iterations()) * kCopies;
    state.SetItemsProcessed(static_cast<int64_t>(files));
    state.counters["us_per_file"] =
        benchmark::Counter(files, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
    state.counters["bytes_per_file"] = static_cast<double>(bytes) / files;
}

// The window's read: both readers and the six texts.
void BM_WindowTag(benchmark::State& state) {
    const bool untagged = state.range(0) == 1;
    Measure(state, [untagged](const std::string& path) {
        TID3v2 id3;
        if (!id3.ReadTag(path))
            return false;
        const auto shown = tagformats::ShownFields(id3, tagformats::ReadContainerTag(path, id3),
                                                   ID3v2::CodePage::Latin1);
        benchmark::DoNotOptimize(shown.title.data());
        return untagged || !shown.title.empty();
    });
}

// The cover for the media controls (off the UI thread).
void BM_Cover(benchmark::State& state) {
    const bool untagged = state.range(0) == 1;
    Measure(state, [untagged](const std::string& path) {
        const auto cover = tagformats::ReadCover(path);
        benchmark::DoNotOptimize(cover);
        return untagged || (cover && cover->bytes.size() >= kCoverSize);
    });
}

BENCHMARK(BM_WindowTag)
    ->DenseRange(0, std::size(kFormats) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Cover)
    ->DenseRange(0, std::size(kFormats) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const Library library;
    g_library = &library;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
