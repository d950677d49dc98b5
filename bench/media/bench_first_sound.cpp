// Play -> first sound and resume -> first sound, heard at the test server's null sink monitor:
// ours (TMediaPlayer on the system's sink) against Audacious on the same server, driven over
// its D-Bus interface from this process so neither side pays for starting a program. Rounds
// interleave the players; prints min / median / max of each and our median over Audacious's.
// Run under scripts/test-env.sh (see run-first-sound-bench.sh).
#include "GstEncode.h"
#include "Monitor.h"
#include "TMediaPlayer.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gst/gst.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using testsupport::Monitor;

namespace {

constexpr int kStillMs = 2000;
constexpr int kRounds = 7;

std::map<std::string, std::vector<qint64>> g_figures;

// The time from command() to the first sound at the monitor, or -1.
qint64 firstSound(Monitor& monitor, const std::function<void()>& command) {
    const qint64 pressed = monitor.now();
    command();
    const auto heard = monitor.firstSoundAfter(pressed, 3000);
    return heard ? *heard - pressed : -1;
}

void ours(Monitor& monitor, const std::string& track) {
    TMediaPlayer p;
    p.open(track);
    QTest::qWaitFor([&] { return p.mode() != mpNotReady; }, 5000);
    QTest::qWait(kStillMs);
    g_figures["ours play"].push_back(firstSound(monitor, [&] { p.play(); }));
    QTest::qWait(1000);
    p.pause();
    QTest::qWait(kStillMs);
    g_figures["ours resume"].push_back(firstSound(monitor, [&] { p.pause(); }));
    QTest::qWait(500);
    p.close();
    QTest::qWait(300);
}

void audacious(Monitor& monitor, QDBusInterface& a) {
    a.call("Stop");
    QTest::qWait(kStillMs);
    g_figures["audacious play"].push_back(firstSound(monitor, [&] { a.call("Play"); }));
    QTest::qWait(1000);
    a.call("Pause");
    QTest::qWait(kStillMs);
    g_figures["audacious resume"].push_back(firstSound(monitor, [&] { a.call("Pause"); }));
    QTest::qWait(500);
    a.call("Stop");
    QTest::qWait(300);
}

qint64 median(std::vector<qint64> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    gst_init(&argc, &argv);
    QTemporaryDir dir;
    const std::string track = dir.filePath("tone.mp3").toStdString();
    if (!testsupport::encode("audiotestsrc wave=sine num-buffers=300 samplesperbuffer=4410 ! "
                             "audio/x-raw,rate=44100,channels=2 ! "
                             "lamemp3enc target=bitrate bitrate=192 cbr=true",
                             track))
        return 1;

    QProcess player;
    player.start("audacious", {"--headless", QString::fromStdString(track)});
    QDBusInterface a("org.atheme.audacious", "/org/atheme/audacious", "org.atheme.audacious");
    if (!QTest::qWaitFor([&] { return QDBusReply<QString>(a.call("Version")).isValid(); }, 10000)) {
        std::fprintf(stderr, "Audacious did not come up on the session bus\n");
        return 1;
    }
    a.call("Stop");
    Monitor monitor;
    if (!monitor.started())
        return 1;
    for (int round = 0; round < kRounds; ++round) {
        ours(monitor, track);
        audacious(monitor, a);
    }
    a.call("Quit");
    player.waitForFinished(3000);

    const char* server = std::getenv("LUMVERA_SOUND_SERVER");
    std::printf("first sound at the monitor, ms (%s, %d rounds): min median max\n",
                server ? server : "?", kRounds);
    for (const auto& [name, v] : g_figures)
        std::printf("  %-17s %4lld %4lld %4lld\n", name.c_str(),
                    (long long)*std::min_element(v.begin(), v.end()), (long long)median(v),
                    (long long)*std::max_element(v.begin(), v.end()));
    for (const char* what : {"play", "resume"}) {
        const qint64 o = median(g_figures[std::string("ours ") + what]);
        const qint64 t = median(g_figures[std::string("audacious ") + what]);
        std::printf("  %s: ours / Audacious = %.2f\n", what, t > 0 ? double(o) / double(t) : 0.0);
    }
    return 0;
}
