// Time to open a track (path -> device ready, length known) for each format, with the
// desktop's output (run under scripts/test-env.sh for a sound server) and with a fake sink.
// The files are made at start in a temporary folder; the cache is warm after the first run.
#include "GstEncode.h"
#include "TMediaPlayer.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <gst/gst.h>

using testsupport::encode;

namespace {

QTemporaryDir* g_dir = nullptr;

std::string path(const char* name) {
    return g_dir->filePath(name).toStdString();
}

void makeFiles() {
    // 30 s of a two-tone signal, like a short song.
    const std::string src = "audiotestsrc wave=sine num-buffers=300 samplesperbuffer=4410 ! "
                            "audio/x-raw,rate=44100,channels=2";
    encode(src + " ! lamemp3enc target=bitrate bitrate=192 cbr=true ! id3v2mux", path("cbr.mp3"));
    encode(src + " ! lamemp3enc target=quality quality=2 ! xingmux", path("vbr.mp3"));
    encode(src + " ! avenc_wmav2 ! asfmux", path("tone.wma"));
    encode(src + " ! wavenc", path("tone.wav"));
    encode(src + " ! audioconvert ! vorbisenc ! oggmux", path("tone.ogg"));
    const std::string track("\x00\xff\x51\x03\x07\xa1\x20\x00\x90\x3c\x64\x87\x40\x80\x3c\x40"
                            "\x00\xff\x2f\x00",
                            20);
    std::ofstream(path("tone.mid"), std::ios::binary)
        << std::string("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0MTrk\x00\x00\x00", 21)
        << char(track.size()) << track;
}

void BM_Open(benchmark::State& state, const char* file, const char* sink) {
    TMediaPlayer player;
    player.setAudioSink(sink);
    for (auto _ : state) {
        // From the open to a ready track, as the window sees it.
        player.open(path(file));
        while (player.isOpen() && player.mode() == mpNotReady)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!player.isOpen()) {
            state.SkipWithError(player.errorMessage().toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(player.length());
    }
    player.close();
    QCoreApplication::processEvents(); // drop what the closed track still had queued
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    gst_init(&argc, &argv);
    QTemporaryDir dir;
    g_dir = &dir;
    makeFiles();
    for (const char* file : {"cbr.mp3", "vbr.mp3", "tone.wma", "tone.wav", "tone.mid", "tone.ogg"})
        for (const auto& [label, sink] :
             {std::pair{"desktop", ""}, std::pair{"fakesink", "fakesink sync=false"}})
            benchmark::RegisterBenchmark((std::string("Open/") + file + "/" + label).c_str(),
                                         BM_Open, file, sink)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1) // one open per repetition: the median is that of single opens
                ->Repetitions(41)
                ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
