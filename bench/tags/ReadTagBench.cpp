// TID3v2::ReadTag against TagLib on the same generated corpus: 2,000 MP3 files, each with the
// twelve frames the reader knows, a 200 KB picture between them, padding and a little audio.
//
// Reports files per second for both readers, their ratio, and the bytes each read per file
// (from /proc/self/io "rchar"). Run it with a warm cache: the corpus is written just before.
#include "ID3v2.h"

#include <benchmark/benchmark.h>
#include <taglib/mpegfile.h>
#include <taglib/tag.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFiles = 2000;
constexpr size_t kPictureSize = 200 * 1024;
// The frames behind the tag header: twelve table frames and the picture.
constexpr int kFramesPerFile = 13;

std::string Be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

std::string Frame(const char* id, const std::string& data) {
    return std::string(id, 4) + Be32(static_cast<uint32_t>(data.size())) + std::string(2, '\0') +
           data;
}

std::string Text(const std::string& s) {
    return std::string(1, '\0') + s;
}

std::string MakeFile(int n) {
    const std::string num = std::to_string(n);
    std::string body = Frame("TIT2", Text("Title " + num)) + Frame("TPE1", Text("Artist " + num)) +
                       Frame("TALB", Text("Album " + num)) +
                       Frame("TRCK", Text(std::to_string(n % 20 + 1) + "/20")) +
                       Frame("TYER", Text("2001")) + Frame("TCON", Text("(17)Rock"));
    std::string picture =
        std::string(1, '\0') + "image/jpeg" + std::string(1, '\0') + '\3' + std::string(1, '\0');
    picture.resize(kPictureSize, static_cast<char>(n));
    body += Frame("APIC", picture);
    body += Frame("COMM", std::string("\0eng\0Comment ", 9) + num) +
            Frame("TCOM", Text("Composer")) + Frame("TENC", Text("Encoder")) +
            Frame("TCOP", Text("(c) 2001")) + Frame("TLAN", Text("eng")) +
            Frame("WXXX", std::string("\0\0http://example.org/", 21) + num);
    body += std::string(256, '\0'); // padding
    const uint32_t size = static_cast<uint32_t>(body.size());
    std::string header = "ID3";
    header += {'\3',
               '\0',
               '\0',
               static_cast<char>((size >> 21) & 0x7F),
               static_cast<char>((size >> 14) & 0x7F),
               static_cast<char>((size >> 7) & 0x7F),
               static_cast<char>(size & 0x7F)};
    // A little audio: MPEG-1 layer III frames, 128 kbit/s at 44.1 kHz (417 bytes each).
    std::string audio;
    for (int i = 0; i < 8; ++i) {
        std::string frame = "\xFF\xFB\x90\x64";
        frame.resize(417, '\0');
        audio += frame;
    }
    return header + body + audio;
}

class Corpus {
public:
    Corpus() {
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
            const std::string bytes = MakeFile(i);
            std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
            m_paths.push_back(path);
        }
    }
    ~Corpus() {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    const std::vector<std::string>& Paths() const { return m_paths; }

private:
    std::string m_dir;
    std::vector<std::string> m_paths;
};

const Corpus* g_corpus = nullptr;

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

void ReportRead(benchmark::State& state, int64_t bytes) {
    const double files = static_cast<double>(state.iterations()) * kFiles;
    state.SetItemsProcessed(static_cast<int64_t>(files));
    state.counters["bytes_per_file"] = static_cast<double>(bytes) / files;
    state.counters["bytes_per_frame"] = (static_cast<double>(bytes) / files - 10) / kFramesPerFile;
}

void BM_ReadTag(benchmark::State& state) {
    TID3v2 tag;
    int64_t bytes = 0;
    for (auto _ : state) {
        const int64_t before = ReadBytes();
        for (const auto& path : g_corpus->Paths()) {
            if (!tag.ReadTag(path) || tag.Title.empty()) {
                state.SkipWithError("ReadTag failed");
                return;
            }
            benchmark::DoNotOptimize(tag.Title.data());
            benchmark::DoNotOptimize(tag.Comment.data());
        }
        bytes += ReadBytes() - before;
    }
    ReportRead(state, bytes);
}

void BM_TagLib(benchmark::State& state) {
    int64_t bytes = 0;
    for (auto _ : state) {
        const int64_t before = ReadBytes();
        for (const auto& path : g_corpus->Paths()) {
            TagLib::MPEG::File file(path.c_str(), false, TagLib::AudioProperties::Fast);
            const TagLib::Tag* tag = file.tag();
            if (!tag || tag->title().isEmpty()) {
                state.SkipWithError("TagLib failed");
                return;
            }
            TagLib::String title = tag->title(), artist = tag->artist(), album = tag->album(),
                           genre = tag->genre(), comment = tag->comment();
            unsigned int year = tag->year();
            benchmark::DoNotOptimize(title);
            benchmark::DoNotOptimize(artist);
            benchmark::DoNotOptimize(album);
            benchmark::DoNotOptimize(genre);
            benchmark::DoNotOptimize(comment);
            benchmark::DoNotOptimize(year);
        }
        bytes += ReadBytes() - before;
    }
    ReportRead(state, bytes);
}

BENCHMARK(BM_ReadTag)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_TagLib)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// Prints as usual and keeps each benchmark's files per second for the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            const auto it = run.counters.find("items_per_second");
            if (it != run.counters.end())
                m_filesPerSecond[run.benchmark_name()] = it->second.value;
        }
    }
    void Summary() const {
        const auto ours = m_filesPerSecond.find("BM_ReadTag/min_time:3.000/real_time");
        const auto peer = m_filesPerSecond.find("BM_TagLib/min_time:3.000/real_time");
        if (ours == m_filesPerSecond.end() || peer == m_filesPerSecond.end())
            return;
        std::printf("\nReadTag: %.0f files/s, TagLib: %.0f files/s, ratio %.1fx\n", ours->second,
                    peer->second, ours->second / peer->second);
    }

private:
    std::map<std::string, double> m_filesPerSecond;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const Corpus corpus;
    g_corpus = &corpus;
    // One pass with each reader first, so both start from the same warm page cache.
    TID3v2 warm;
    for (const auto& path : corpus.Paths()) {
        warm.ReadTag(path);
        TagLib::MPEG::File file(path.c_str(), false);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Summary();
    benchmark::Shutdown();
    return 0;
}
