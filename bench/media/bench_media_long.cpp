// How long open() takes for a 60-minute MP3 without a header that states its length, against a
// 3-minute one, with the file in the page cache (warm) and dropped from it before each open
// (cold, by posix_fadvise), and how many bytes the process read before open() returned. Also
// the time until the track is ready (stopped at its start, with a length).
// Usage: bench_media_long [REPETITIONS]   (the files are made at start in a temporary folder)
#include "GstEncode.h"
#include "TMediaPlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <gst/gst.h>
#include <string>
#include <unistd.h>
#include <vector>

using testsupport::encode;

namespace {

// Bytes this process has read so far: through read(2) and its kin ("rchar"), or from the disk
// itself ("read_bytes", which shows that a cold open really found nothing in the cache).
long long bytesRead(const char* field = "rchar:") {
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().toLongLong();
    return -1;
}

void dropFromCache(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Figures {
    double openMs, readyMs, readKb, diskKb;
};

Figures measure(const std::string& path, bool cold, int repetitions) {
    std::vector<double> open, ready, read, disk;
    TMediaPlayer player;
    player.setAudioSink("fakesink sync=false");
    for (int i = 0; i < repetitions; ++i) {
        player.close();
        QTest::qWait(50); // the last track's teardown and walk end away from the measurement
        if (cold)
            dropFromCache(path);
        const long long before = bytesRead();
        const long long diskBefore = bytesRead("read_bytes:");
        QElapsedTimer clock;
        clock.start();
        player.open(path);
        open.push_back(double(clock.nsecsElapsed()) / 1e6);
        read.push_back(double(bytesRead() - before) / 1024);
        disk.push_back(double(bytesRead("read_bytes:") - diskBefore) / 1024);
        static_cast<void>(QTest::qWaitFor([&] { return player.mode() != mpNotReady; }, 10000));
        ready.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return {median(open), median(ready), median(read), median(disk)};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    gst_init(&argc, &argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    QTemporaryDir dir;
    const std::string shortFile = dir.filePath("3min.mp3").toStdString();
    const std::string longFile = dir.filePath("60min.mp3").toStdString();
    // Variable bit rate without a Xing header, as most encoders leave a stream; the hour is
    // twenty of the three minutes back to back.
    const std::string tone = "audiotestsrc wave=sine num-buffers=1800 samplesperbuffer=4410 ! "
                             "audio/x-raw,rate=44100,channels=2";
    if (!encode(tone + " ! lamemp3enc target=quality quality=2", shortFile)) {
        std::fprintf(stderr, "cannot encode the test files\n");
        return 1;
    }
    {
        QFile in(QString::fromStdString(shortFile));
        QFile out(QString::fromStdString(longFile));
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return 1;
        const QByteArray bytes = in.readAll();
        for (int i = 0; i < 20; ++i)
            out.write(bytes);
    }
    std::printf("%-11s %-5s %9s %9s %9s %9s   (median of %d)\n", "file", "cache", "open ms",
                "ready ms", "KB read", "from disk", repetitions);
    for (const auto& [name, path] : {std::pair{"3 minutes", shortFile}, {"60 minutes", longFile}})
        for (bool cold : {false, true}) {
            const Figures f = measure(path, cold, repetitions);
            std::printf("%-11s %-5s %9.1f %9.1f %9.0f %9.0f\n", name, cold ? "cold" : "warm",
                        f.openMs, f.readyMs, f.readKb, f.diskKb);
        }
    return 0;
}
