// Every format the player plays, heard at the test server's null sink: after Play at once and
// after a wait, after a resume from a pause, after the end and Play again, each time to the
// last sample; and a stream that the decoder fails on while it plays. The same program runs on
// PulseAudio and on PipeWire (see CMakeLists.txt).
#include "GstEncode.h"
#include "Monitor.h"
#include "OpenReady.h"
#include "TMediaPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using testsupport::haveTestServer;
using testsupport::Monitor;

namespace {

// 1.5 s of tone: long enough for a pause in it, short enough for every format twice.
constexpr int kToneMs = 1500;
// The waits stand for a user who opens a track, or pauses one, and comes back later.
constexpr int kStillMs = 1500;
// Sound after a Play (or a resume) within this: the press is answered at once, not when the
// time spent still has passed as silence.
constexpr qint64 kSoundWithinMs = 400;

std::string g_dir;

struct Format {
    const char* file;
    const char* chain; // after the tone; empty for a file written as bytes
    // Two files of the chain, the second an octave up, joined end to end (a chained Ogg, as
    // recordings of internet radio are).
    bool joined = false;
};

const Format kFormats[] = {
    {"tone.mp3", "lamemp3enc target=bitrate bitrate=128 cbr=true"},
    {"tone.wma", "avenc_wmav2 ! asfmux"},
    {"tone.wav", "wavenc"},
    {"tone.mid", ""},
    {"tone.ogg", "audioconvert ! vorbisenc ! oggmux"},
    {"tone.opus", "audioconvert ! audioresample ! opusenc ! oggmux"},
    {"tone.flac", "audioconvert ! flacenc"},
    {"tone.m4a", "audioconvert ! avenc_aac ! mp4mux"},
    {"tone.aac", "audioconvert ! avenc_aac ! aacparse ! audio/mpeg,stream-format=adts"},
    {"chained.ogg", "audioconvert ! vorbisenc ! oggmux", true},
    {"chained.opus", "audioconvert ! audioresample ! opusenc ! oggmux", true},
};

// One held organ note, 1.5 s at 120 bpm (480 ticks a quarter).
std::string organMidi() {
    const std::string track("\x00\xff\x51\x03\x07\xa1\x20" // tempo 500000 us
                            "\x00\xc0\x13"                 // church organ: it does not fade
                            "\x00\x90\x45\x64"             // note on, A4
                            "\x8b\x20\x80\x45\x40"         // 1440 ticks, note off
                            "\x00\xff\x2f\x00",            // end of track
                            23);
    return std::string("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0", 14) + "MTrk" +
           std::string("\x00\x00\x00", 3) + char(track.size()) + track;
}

std::string path(const Format& f) {
    return g_dir + "/" + f.file;
}

std::string partPath(const Format& f, int part) {
    return path(f) + ".part" + std::to_string(part);
}

// How much of a file sounds when every sample of it is decoded, measured as the monitor is.
qint64 soundingMsOf(const std::string& file) {
    const std::string raw = file + ".raw";
    if (!testsupport::encode("filesrc location=\"" + file +
                                 "\" ! decodebin ! audioconvert ! audioresample ! "
                                 "audio/x-raw,format=S16LE,channels=1,rate=44100",
                             raw))
        return -1;
    QFile in(QString::fromStdString(raw));
    in.open(QIODevice::ReadOnly);
    return Monitor::soundingMs(in.readAll());
}

// Of a joined file, its parts' together.
qint64 soundingMsOf(const Format& f) {
    if (!f.joined)
        return soundingMsOf(path(f));
    const qint64 first = soundingMsOf(partPath(f, 1));
    const qint64 second = soundingMsOf(partPath(f, 2));
    return first < 0 || second < 0 ? -1 : first + second;
}

bool writeJoined(const Format& f, const std::string& tone) {
    const std::string higher = "audiotestsrc wave=sine freq=880" + tone.substr(tone.find(" num-"));
    QFile out(QString::fromStdString(path(f)));
    if (!testsupport::encode(tone + f.chain, partPath(f, 1)) ||
        !testsupport::encode(higher + f.chain, partPath(f, 2)) || !out.open(QIODevice::WriteOnly))
        return false;
    for (int part : {1, 2}) {
        QFile in(QString::fromStdString(partPath(f, part)));
        if (!in.open(QIODevice::ReadOnly) || out.write(in.readAll()) != in.size())
            return false;
    }
    return true;
}

class EachFormat : public testing::TestWithParam<Format> {
protected:
    void SetUp() override {
        if (!haveTestServer())
            GTEST_SKIP() << "no test sound server";
        ASSERT_TRUE(m_monitor.started());
    }

    // Sound within kSoundWithinMs of now, after command().
    void expectSoundAfter(const char* what, const std::function<void()>& command) {
        const qint64 pressed = m_monitor.now();
        command();
        const auto heard = m_monitor.firstSoundAfter(pressed, 3000);
        ASSERT_TRUE(heard) << "no sound at all " << what;
        std::printf("%s: first sound %lld ms %s\n", GetParam().file, (long long)(*heard - pressed),
                    what);
        EXPECT_LT(*heard - pressed, kSoundWithinMs) << "the first sound came late " << what;
    }

    void waitForEnd(TMediaPlayer& p, QSignalSpy& finished, int count) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() >= count; }, 10000))
            << "the track did not end";
        EXPECT_EQ(p.mode(), mpStopped);
        QTest::qWait(300); // the monitor's last blocks
    }

    // The whole track was heard once since `from`: no part lost, none twice, its last 10 ms too.
    void expectWholeTrackSince(qint64 from) {
        static std::map<std::string, qint64> wholeMs;
        auto [it, added] = wholeMs.try_emplace(GetParam().file, 0);
        // The synthesiser decodebin picks plays the note with another sound font and gain, so
        // the MIDI file is held to the note's own length.
        if (added)
            it->second = *GetParam().chain ? soundingMsOf(GetParam()) : kToneMs;
        ASSERT_GT(it->second, (GetParam().joined ? 3 : 1) * kToneMs / 2)
            << "the file itself does not sound as it should";
        const qint64 heard = m_monitor.heardMs(from);
        // The decoder's and the server's filters smear a decaying tail over a few windows more;
        // under a sanitizer on a loaded machine the smear has reached 70 ms.
        EXPECT_GE(heard, it->second - 20) << "part of the track was not heard";
        EXPECT_LE(heard, std::max<qint64>(it->second, kToneMs) + 100)
            << "part of the track was heard twice";
    }

    Monitor m_monitor;
};

TEST_P(EachFormat, IsHeardAtOnceOnPlayAndToItsEnd) {
    TMediaPlayer p;
    QSignalSpy finished(&p, &TMediaPlayer::finished);
    ASSERT_NO_THROW(openReady(p, path(GetParam()))) << p.errorMessage().toStdString();
    const qint64 start = m_monitor.now();
    expectSoundAfter("after Play", [&] { p.play(); });
    waitForEnd(p, finished, 1);
    expectWholeTrackSince(start);
}

TEST_P(EachFormat, IsHeardAfterAWaitAPauseAndTheEnd) {
    TMediaPlayer p;
    QSignalSpy finished(&p, &TMediaPlayer::finished);
    QSignalSpy failed(&p, &TMediaPlayer::failed);
    ASSERT_NO_THROW(openReady(p, path(GetParam()))) << p.errorMessage().toStdString();
    QTest::qWait(kStillMs);

    qint64 start = m_monitor.now();
    expectSoundAfter("after Play following a wait", [&] { p.play(); });
    QTest::qWait(400);
    p.pause();
    EXPECT_EQ(p.mode(), mpPaused);
    QTest::qWait(kStillMs);
    expectSoundAfter("after a resume from a pause", [&] { p.pause(); });
    waitForEnd(p, finished, 1);
    expectWholeTrackSince(start);

    QTest::qWait(kStillMs);
    start = m_monitor.now();
    expectSoundAfter("after the end and Play again", [&] { p.play(); });
    waitForEnd(p, finished, 2);
    expectWholeTrackSince(start);
    EXPECT_EQ(failed.count(), 0) << failed.value(0).value(0).toString().toStdString();
}

// The pid of the PipeWire stack's PulseAudio server of this test environment (its own, started
// for this program alone), found by its name and the runtime folder it serves.
pid_t pipewirePulseOfThisEnvironment() {
    const QByteArray runtime = "XDG_RUNTIME_DIR=" + qgetenv("XDG_RUNTIME_DIR");
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const int pid = entry.toInt(&number);
        if (!number)
            continue;
        QFile comm("/proc/" + entry + "/comm");
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "pipewire-pulse")
            continue;
        QFile environ("/proc/" + entry + "/environ");
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(runtime))
            return pid_t(pid);
    }
    return 0;
}

// On PipeWire as on PulseAudio (see test_media_sound): a server that stops answering while a
// track plays holds no command, the stall is told once, and the track goes on afterwards.
TEST(Stall, OnPipeWireNoCommandWaitsAndTheTrackGoesOnAfterwards) {
    if (qgetenv("LUMVERA_SOUND_SERVER") != "pipewire")
        GTEST_SKIP() << "stops the server: only in the PipeWire environment of its own";
    const pid_t server = pipewirePulseOfThisEnvironment();
    ASSERT_GT(server, 0) << "no pipewire-pulse of this environment";
    TMediaPlayer p;
    QSignalSpy failed(&p, &TMediaPlayer::failed);
    ASSERT_NO_THROW(openReady(p, g_dir + "/long.mp3")) << p.errorMessage().toStdString();
    p.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.position() > 500; }, 5000));
    ASSERT_EQ(::kill(server, SIGSTOP), 0);
    std::thread resume([server] {
        std::this_thread::sleep_for(std::chrono::seconds(4));
        ::kill(server, SIGCONT);
    });
    QElapsedTimer answered;
    answered.start();
    p.pause();
    p.pause();
    p.pause();
    EXPECT_LT(answered.elapsed(), 200) << "commands waited for the stalled server";
    EXPECT_EQ(p.mode(), mpPaused);
    const int32_t pausedAt = p.position();
    EXPECT_TRUE(failed.wait(3500)) << "the stall was not told";
    resume.join();
    QTest::qWait(1500);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(p.mode(), mpPaused);
    p.pause(); // resumes
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.position() > pausedAt + 500; }, 5000))
        << "the track did not go on after the stall";
}

// The links of the graph that carry this process's output streams to an output, as pw-dump
// shows them.
std::vector<int> linksFromOurStreams() {
    QProcess dump;
    dump.start("pw-dump", {});
    if (!dump.waitForFinished(5000) || dump.exitCode() != 0)
        return {};
    const QJsonArray objects = QJsonDocument::fromJson(dump.readAllStandardOutput()).array();
    const QString self = QString::number(::getpid());
    std::vector<int> ours;
    for (const QJsonValue& v : objects) {
        const QJsonObject o = v.toObject();
        const QJsonObject props = o["info"].toObject()["props"].toObject();
        if (o["type"].toString().endsWith(":Node") &&
            props["media.class"].toString() == "Stream/Output/Audio" &&
            props["application.process.id"].toVariant().toString() == self)
            ours.push_back(o["id"].toInt());
    }
    std::vector<int> links;
    for (const QJsonValue& v : objects) {
        const QJsonObject o = v.toObject();
        const int from = o["info"].toObject()["output-node-id"].toInt();
        if (o["type"].toString().endsWith(":Link") &&
            std::find(ours.begin(), ours.end(), from) != ours.end())
            links.push_back(o["id"].toInt());
    }
    return links;
}

// A stream that the graph no longer links to any output (its links gone under it, as when
// the session manager that made them goes away) stays open, uncorked and unasked for data:
// the server answers, the track shows playing and stands still, and nothing is heard. That is
// what pipewire-pulse leaves after a stall, made here on demand. A stream made anew is linked
// to the default output like any new stream, so the track plays on where it stands, unasked
// and with nothing to tell; twice, at two places of the track. (What the server's clock ran on
// silently before it stood still is not heard.)
TEST(Stuck, OnPipeWireAStreamCutOffFromTheOutputPlaysOnInANewOne) {
    if (qgetenv("LUMVERA_SOUND_SERVER") != "pipewire")
        GTEST_SKIP() << "unlinks a stream in the graph: only on PipeWire";
    Monitor monitor;
    ASSERT_TRUE(monitor.started());
    TMediaPlayer p;
    QSignalSpy failed(&p, &TMediaPlayer::failed);
    QSignalSpy finished(&p, &TMediaPlayer::finished);
    ASSERT_NO_THROW(openReady(p, g_dir + "/long.mp3")) << p.errorMessage().toStdString();
    p.play();
    ASSERT_TRUE(monitor.firstSoundAfter(0, 3000)) << "no sound at all";
    int32_t from = 1000;
    for (int cut = 1; cut <= 2; ++cut) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.position() > from; }, 5000));
        const std::vector<int> links = linksFromOurStreams();
        ASSERT_FALSE(links.empty()) << "the stream is not linked to an output";
        for (int link : links)
            QProcess::execute("pw-cli", {"destroy", QString::number(link)});
        const qint64 cutAt = monitor.now();
        const int32_t cutAtMs = p.position();
        QTest::qWait(1200);
        ASSERT_LT(monitor.heardMs(cutAt + 300), 100) << "the stream was not cut off";
        EXPECT_EQ(p.mode(), mpPlaying);

        const auto again = monitor.firstSoundAfter(cutAt + 1200, 15000);
        ASSERT_TRUE(again) << "no sound after the stream stood still; the track is at "
                           << p.position() << " ms, " << failed.count() << " failures told";
        std::printf("cut %d at %d ms: heard again %lld ms later\n", cut, cutAtMs,
                    (long long)(*again - cutAt));
        const int32_t playsOnAt = p.position();
        EXPECT_GT(playsOnAt, cutAtMs) << "the track went back";
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.position() > playsOnAt + 1000; }, 3000))
            << "the track did not play on";
        EXPECT_GT(monitor.heardMs(*again), 900) << "the sound did not go on";
        EXPECT_EQ(p.mode(), mpPlaying);
        EXPECT_EQ(failed.count(), 0)
            << failed.value(0).value(0).value<MediaFailure>().message.toStdString();
        from = p.position() + 1500; // a place of its own
    }
    EXPECT_EQ(finished.count(), 0);
}

// Play/Pause given faster than the output follows, at the pace of a burst of media-control
// calls: whatever the pipeline was still doing, the output falls silent as soon as the last
// call, a pause, has been carried out, not when the server next asks for data (up to one of
// the sink's 500 ms periods later).
TEST(Burst, TheLastPauseOfABurstSilencesTheOutputAtOnce) {
    if (!haveTestServer())
        GTEST_SKIP() << "no test sound server";
    Monitor monitor;
    ASSERT_TRUE(monitor.started());
    TMediaPlayer p;
    ASSERT_NO_THROW(openReady(p, g_dir + "/long.mp3")) << p.errorMessage().toStdString();
    p.play();
    ASSERT_TRUE(monitor.firstSoundAfter(0, 3000)) << "no sound at all";
    const auto burst = [&](int calls) {
        for (int i = 0; i < calls; ++i) {
            p.pause();
            std::this_thread::sleep_for(std::chrono::microseconds(30));
            if (i % 20 == 0)
                QCoreApplication::processEvents();
        }
    };
    for (int round = 1; round <= 8; ++round) {
        SCOPED_TRACE(round);
        burst(1000);
        ASSERT_EQ(p.mode(), mpPlaying);
        QTest::qWait(200);
        burst(1001);
        const qint64 last = monitor.now();
        ASSERT_EQ(p.mode(), mpPaused);
        QTest::qWait(700);
        EXPECT_LT(monitor.heardMs(last + 150), 20)
            << monitor.heardMs(last) << " ms heard after the last pause";
        const qint64 resumed = monitor.now();
        p.pause();
        ASSERT_TRUE(monitor.firstSoundAfter(resumed, 3000)) << "no sound after the resume";
        QTest::qWait(300);
    }
}

// An M4A file whose sample table says that every sample from kDamageAtMs on is 2 GB long: the
// general decoder's MP4 demuxer reads the table as it goes, and posts an error when it reaches
// the first of them, seconds into the track. The header and the samples before are sound, so
// the file opens and plays.
constexpr int kTrackMs = 6000;
constexpr int kDamageAtMs = 5000;

bool writeDamagedM4a(const std::string& whole, const std::string& out) {
    QFile in(QString::fromStdString(whole));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray file = in.readAll();
    const auto be32 = [&](qsizetype at) {
        return quint32(uint8_t(file[at])) << 24 | quint32(uint8_t(file[at + 1])) << 16 |
               quint32(uint8_t(file[at + 2])) << 8 | quint32(uint8_t(file[at + 3]));
    };
    // "stsz", version and flags, the size of every sample (0: each has its own), the count.
    const qsizetype table = file.indexOf("stsz");
    if (table < 0 || table + 16 > file.size() || be32(table + 8) != 0)
        return false;
    const quint32 count = be32(table + 12);
    if (table + 16 + qsizetype(count) * 4 > file.size())
        return false;
    for (quint32 n = count * kDamageAtMs / kTrackMs; n < count; ++n)
        file.replace(table + 16 + qsizetype(n) * 4, 4, QByteArray("\x7f\xf0\x00\x00", 4));
    QFile o(QString::fromStdString(out));
    return o.open(QIODevice::WriteOnly) && o.write(file) == file.size();
}

// The general decoder fails while the track plays: what came before was heard, then the track
// stops with one report in plain words, not as its end, and Play starts it again from its
// beginning (from where it broke, it would only break again).
TEST(Break, ADecoderErrorWhilePlayingStopsTheTrackWithOneReport) {
    if (!haveTestServer())
        GTEST_SKIP() << "no test sound server";
    Monitor monitor;
    ASSERT_TRUE(monitor.started());
    TMediaPlayer p;
    QSignalSpy failed(&p, &TMediaPlayer::failed);
    QSignalSpy finished(&p, &TMediaPlayer::finished);
    ASSERT_NO_THROW(openReady(p, g_dir + "/damaged.m4a")) << p.errorMessage().toStdString();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const qint64 pressed = monitor.now();
        p.play();
        ASSERT_TRUE(monitor.firstSoundAfter(pressed, 3000)) << "no sound at all";
        ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() == run; }, 10000))
            << "the break was not told; ended " << finished.count() << " times, mode " << p.mode()
            << ", at " << p.position() << " ms";
        const qint64 told = monitor.now();
        QTest::qWait(300);
        const qint64 heard = monitor.heardMs(pressed);
        std::printf("run %d: %lld ms heard, the break told %lld ms after Play\n", run,
                    (long long)heard, (long long)(told - pressed));
        EXPECT_GT(heard, 500) << "the break came before the track was heard";
        EXPECT_LT(monitor.heardMs(told + 200), 100) << "sound went on after the break";
        EXPECT_EQ(failed.count(), run) << "one break, one report";
        const auto failure = failed.back().front().value<MediaFailure>();
        EXPECT_EQ(failure.code, TMediaPlayer::errPlaybackFailed);
        EXPECT_FALSE(failure.whileOpening);
        EXPECT_TRUE(failure.message.contains("could not be read")) << failure.message.toStdString();
        EXPECT_EQ(finished.count(), 0) << "a break is not the end of the track";
        EXPECT_EQ(p.mode(), mpStopped);
        EXPECT_TRUE(p.isOpen());
        EXPECT_EQ(p.position(), 0) << "Play would start where the stream cannot be read";
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, EachFormat, testing::ValuesIn(kFormats), [](const auto& info) {
    std::string n = info.param.file;
    for (auto& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    gst_init(&argc, &argv);
    testing::InitGoogleTest(&argc, argv);
    QTemporaryDir dir;
    g_dir = dir.path().toStdString();
    // 1.5 s: 15 buffers of 4410 frames at 44.1 kHz.
    const std::string tone = "audiotestsrc wave=sine num-buffers=15 samplesperbuffer=4410 ! "
                             "audio/x-raw,rate=44100,channels=2 ! ";
    if (!testsupport::encode(tone.substr(0, tone.find("num-buffers")) + "num-buffers=200" +
                                 tone.substr(tone.find(" samplesperbuffer")) +
                                 "lamemp3enc target=bitrate bitrate=128",
                             g_dir + "/long.mp3"))
        return 1;
    if (!testsupport::encode(tone.substr(0, tone.find("num-buffers")) +
                                 "num-buffers=" + std::to_string(kTrackMs / 100) +
                                 tone.substr(tone.find(" samplesperbuffer")) +
                                 "audioconvert ! avenc_aac ! mp4mux",
                             g_dir + "/whole.m4a") ||
        !writeDamagedM4a(g_dir + "/whole.m4a", g_dir + "/damaged.m4a"))
        return 1;
    for (const Format& f : kFormats) {
        if (!*f.chain) {
            QFile midi(QString::fromStdString(path(f)));
            midi.open(QIODevice::WriteOnly);
            midi.write(QByteArray::fromStdString(organMidi()));
            continue;
        }
        if (f.joined ? !writeJoined(f, tone) : !testsupport::encode(tone + f.chain, path(f))) {
            std::fprintf(stderr, "could not make %s\n", f.file);
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}
