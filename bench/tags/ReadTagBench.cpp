// TID3v2::ReadTag against TagLib and against the bare system calls, on one generated library
// of 2,000 MP3 files as a music folder holds them: a third with a 150 KB cover picture between
// the text frames, a fifth ID3v2.4 (UTF-8 and UTF-16 texts), a tenth with only an ID3v1 tag,
// the rest ID3v2.3 (some in UTF-16, some in a Windows code page).
//
// Each reader yields the six fields the player shows, as UTF-8 text: ours through
// ID3v2::ToUtf8, TagLib through its String. The floor is what any reader of these files must
// do: open, fstat, two preads (the header and the first frames, or the last 128 bytes), close.
//
// Reports files per second for each, the bytes read per file (/proc/self/io "rchar"), and at
// the end the two ratios the reader is held to: at least 3x TagLib's speed, at most 2x the time
// of the bare system calls. Run it with a warm cache: the library is written just before.
#include "ID3v2.h"
#include "TagBuilder.h"
#include "TextDecoder.h"

#include <benchmark/benchmark.h>
#include <taglib/mpegfile.h>
#include <taglib/tag.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace std::string_literals;
using namespace testsupport;

namespace {

constexpr int kFiles = 2000;
constexpr size_t kPictureSize = 150 * 1024;

Bytes Picture(int n) {
    Bytes data = "\0image/jpeg\0\3\0"s;
    data.resize(kPictureSize, static_cast<char>(n));
    return data;
}

Bytes Audio() {
    // MPEG-1 layer III frames, 128 kbit/s at 44.1 kHz (417 bytes each).
    Bytes audio;
    for (int i = 0; i < 8; ++i)
        audio += "\xFF\xFB\x90\x64"s + Bytes(413, '\0');
    return audio;
}

std::u16string Wide(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

Bytes V23(int n, bool picture) {
    const std::string num = std::to_string(n);
    const bool wide = n % 3 == 1;
    const auto text = [&](const std::string& s) {
        return wide ? Bytes(1, 1) + Utf16(Wide(s), true) : Latin1(s);
    };
    // Every seventh in Windows-1251, flagged ISO-8859-1 as old Windows taggers left it.
    const Bytes title = n % 7 == 0 ? Latin1("\xCF\xE5\xF1\xED\xFF " + num) : text("Title " + num);
    Bytes body = Frame("TIT2", title) + Frame("TPE1", text("Artist " + num)) +
                 Frame("TALB", text("Album " + num)) +
                 Frame("TRCK", Latin1(std::to_string(n % 20 + 1) + "/20")) +
                 Frame("TYER", Latin1("2001")) + Frame("TCON", Latin1("(17)"));
    if (picture)
        body += Frame("APIC", Picture(n));
    body += Frame("COMM", "\0eng\0Comment "s + num) + Frame("TCOM", text("Composer")) +
            Frame("TENC", Latin1("Encoder"));
    return Tag(body + Bytes(512, '\0'));
}

Bytes V24(int n, bool picture) {
    const std::string num = std::to_string(n);
    const bool wide = n % 2 == 0;
    const auto text = [&](const std::string& s) {
        return wide ? Bytes(1, 1) + Utf16(u"Чайковский " + Wide(s), true)
                    : Bytes(1, 3) + "Чайковский " + s;
    };
    Bytes body = Frame24("TIT2", text("Title " + num)) + Frame24("TPE1", text("Artist " + num)) +
                 Frame24("TALB", text("Album")) + Frame24("TRCK", Latin1("3")) +
                 Frame24("TDRC", Latin1("2004-05-06")) + Frame24("TCON", Latin1("17"));
    if (picture)
        body += Frame24("APIC", Picture(n));
    body += Frame24("COMM", "\x03"
                            "eng\0Комментарий"s) +
            Frame24("TSSE", Latin1("Encoder"));
    return Tag(body + Bytes(512, '\0'), 4);
}

Bytes MakeFile(int n) {
    const bool picture = n % 3 == 0;
    if (n % 10 == 7) {
        const std::string title = "Title " + std::to_string(n);
        return Audio() + Id3v1{title, "Artist", "Album", "1999", "Comment", 5, 17}.bytes();
    }
    return (n % 5 == 1 ? V24(n, picture) : V23(n, picture)) + Audio();
}

class Library {
public:
    Library() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base && *base ? base : "/tmp") + "/lumvera-tagbench-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        m_dir = pattern;
        for (int i = 0; i < kFiles; ++i) {
            const std::string path = m_dir + "/track" + std::to_string(i) + ".mp3";
            const Bytes bytes = MakeFile(i);
            std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
            m_paths.push_back(path);
        }
    }
    ~Library() {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    const std::vector<std::string>& Paths() const { return m_paths; }

private:
    std::string m_dir;
    std::vector<std::string> m_paths;
};

const Library* g_library = nullptr;

// Bytes this process got from read calls so far; the counter's own read counts itself.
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

void Report(benchmark::State& state, int64_t bytes) {
    const double files = static_cast<double>(state.iterations()) * kFiles;
    state.SetItemsProcessed(static_cast<int64_t>(files));
    state.counters["bytes_per_file"] = static_cast<double>(bytes) / files;
}

void BM_ReadTag(benchmark::State& state) {
    TID3v2 tag;
    const ID3v2::CodePage page = ID3v2::CodePage::Cp1251;
    int64_t bytes = 0;
    for (auto _ : state) {
        const int64_t before = ReadBytes();
        for (const auto& path : g_library->Paths()) {
            if (!tag.ReadTag(path) || tag.Title.empty()) {
                state.SkipWithError("ReadTag failed");
                return;
            }
            const auto& e = tag.Encodings;
            std::string title = ID3v2::ToUtf8(tag.Title, e.Title, page),
                        artist = ID3v2::ToUtf8(tag.Artist, e.Artist, page),
                        album = ID3v2::ToUtf8(tag.Album, e.Album, page),
                        year = ID3v2::ToUtf8(tag.Year, e.Year, page),
                        genre = ID3v2::ToUtf8(tag.Genre, e.Genre, page),
                        comment = ID3v2::ToUtf8(tag.Comment, e.Comment, page);
            benchmark::DoNotOptimize(title.data());
            benchmark::DoNotOptimize(artist.data());
            benchmark::DoNotOptimize(album.data());
            benchmark::DoNotOptimize(year.data());
            benchmark::DoNotOptimize(genre.data());
            benchmark::DoNotOptimize(comment.data());
        }
        bytes += ReadBytes() - before;
    }
    Report(state, bytes);
}

void BM_TagLib(benchmark::State& state) {
    int64_t bytes = 0;
    for (auto _ : state) {
        const int64_t before = ReadBytes();
        for (const auto& path : g_library->Paths()) {
            TagLib::MPEG::File file(path.c_str(), false, TagLib::AudioProperties::Fast);
            const TagLib::Tag* tag = file.tag();
            if (!tag || tag->title().isEmpty()) {
                state.SkipWithError("TagLib failed");
                return;
            }
            std::string title = tag->title().to8Bit(true), artist = tag->artist().to8Bit(true),
                        album = tag->album().to8Bit(true), genre = tag->genre().to8Bit(true),
                        comment = tag->comment().to8Bit(true);
            unsigned int year = tag->year();
            benchmark::DoNotOptimize(title.data());
            benchmark::DoNotOptimize(artist.data());
            benchmark::DoNotOptimize(album.data());
            benchmark::DoNotOptimize(genre.data());
            benchmark::DoNotOptimize(comment.data());
            benchmark::DoNotOptimize(year);
        }
        bytes += ReadBytes() - before;
    }
    Report(state, bytes);
}

// The floor: the system calls any reader of a tag needs, and nothing else.
void BM_SystemCalls(benchmark::State& state) {
    std::array<unsigned char, 260> buffer{};
    int64_t bytes = 0;
    for (auto _ : state) {
        const int64_t before = ReadBytes();
        for (const auto& path : g_library->Paths()) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
            struct stat st {};
            if (fd < 0 || ::fstat(fd, &st) != 0 || ::pread(fd, buffer.data(), 10, 0) != 10) {
                state.SkipWithError("open failed");
                return;
            }
            if (buffer[0] == 'I')
                benchmark::DoNotOptimize(::pread(fd, buffer.data(), buffer.size(), 10));
            else
                benchmark::DoNotOptimize(::pread(fd, buffer.data(), 128, st.st_size - 128));
            ::close(fd);
        }
        bytes += ReadBytes() - before;
    }
    Report(state, bytes);
}

// Repeated and interleaved (see main), and compared by their medians: a machine that is busy
// with something else for a second then slows all three alike.
BENCHMARK(BM_ReadTag)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TagLib)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SystemCalls)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Prints as usual and keeps each benchmark's files per second for the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            const auto it = run.counters.find("items_per_second");
            if (it != run.counters.end() && run.aggregate_name == "median")
                m_filesPerSecond[run.benchmark_name().substr(0, run.benchmark_name().find('/'))] =
                    it->second.value;
        }
    }
    // 0 when both goals are met.
    int Summary() const {
        const auto get = [&](const char* name) {
            const auto it = m_filesPerSecond.find(name);
            return it == m_filesPerSecond.end() ? 0.0 : it->second;
        };
        const double ours = get("BM_ReadTag"), peer = get("BM_TagLib"),
                     floor = get("BM_SystemCalls");
        if (ours == 0 || peer == 0 || floor == 0)
            return 1;
        const double speedUp = ours / peer;
        const double timeOverFloor = floor / ours;
        std::printf("\nMedians: ReadTag %.0f files/s, TagLib %.0f files/s, system calls %.0f "
                    "files/s\n",
                    ours, peer, floor);
        std::printf("ReadTag is %.1fx as fast as TagLib (goal: at least 3x)\n", speedUp);
        std::printf("ReadTag takes %.2fx the time of the bare system calls (goal: at most 2x)\n",
                    timeOverFloor);
        return speedUp >= 3 && timeOverFloor <= 2 ? 0 : 1;
    }

private:
    std::map<std::string, double> m_filesPerSecond;
};

} // namespace

int main(int argc, char** argv) {
    // The repetitions of the three run in a random order rather than one after the other.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    const Library library;
    g_library = &library;
    // One pass with each reader first, so all start from the same warm page cache.
    TID3v2 warm;
    for (const auto& path : library.Paths()) {
        warm.ReadTag(path);
        TagLib::MPEG::File file(path.c_str(), false);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const int missed = reporter.Summary();
    benchmark::Shutdown();
    return missed;
}
