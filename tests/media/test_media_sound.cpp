// TMediaPlayer playing to a real sound server: the server of the test environment (its null
// sink's monitor is recorded with parec), and a private server that the tests kill and start.
#include "GstEncode.h"
#include "Monitor.h"
#include "OpenReady.h"
#include "TMediaPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

using testsupport::encode;
using testsupport::haveTestServer;
using testsupport::Monitor;

namespace {

QString g_track;   // 20 s of tone
QString g_short;   // 2 s of tone
QString g_midi;    // a few bars of General MIDI music
QString g_chained; // two 3 s tones, an octave apart, in Ogg files joined end to end

// Chords on piano, strings and bass with drums, four bars at 120 bpm: what a General MIDI
// file of a song sounds like, at the velocities such files use.
QByteArray songMidi() {
    QByteArray track;
    auto event = [&](std::initializer_list<int> bytes) {
        for (int b : bytes)
            track.append(char(b));
    };
    event({0x00, 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20});         // tempo
    event({0x00, 0xc0, 0x00, 0x00, 0xc1, 48, 0x00, 0xc2, 33}); // piano, strings, bass
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    for (const auto& chord : chords) {
        for (int n : chord)
            event({0x00, 0x90, n, 90, 0x00, 0x91, n - 12, 70});
        event({0x00, 0x92, chord[0] - 24, 100, 0x00, 0x99, 36, 100});
        event({0x83, 0x60, 0x89, 36, 0}); // 480 ticks later the drum stops
        event({0x00, 0x99, 38, 100});
        event({0x83, 0x60, 0x89, 38, 0});
        event({0x00, 0x99, 36, 100});
        event({0x83, 0x60, 0x89, 36, 0});
        event({0x00, 0x99, 38, 100});
        event({0x83, 0x60, 0x89, 38, 0});
        for (int n : chord)
            event({0x00, 0x80, n, 0, 0x00, 0x81, n - 12, 0});
        event({0x00, 0x82, chord[0] - 24, 0});
    }
    event({0x00, 0xff, 0x2f, 0x00});
    QByteArray file("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0MTrk", 18);
    const auto n = quint32(track.size());
    file.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return file + track;
}

// How long after Play the sound reached the monitor, for a track that sat still for waitMs
// first (opened stopped, or paused after a second of playing).
qint64 firstSoundAfterStillness(bool paused, int waitMs) {
    Monitor monitor;
    EXPECT_TRUE(monitor.started());
    TMediaPlayer p;
    openReady(p, g_track.toStdString());
    if (paused) {
        p.play();
        QTest::qWait(1000);
        p.pause();
    }
    QTest::qWait(waitMs);
    const qint64 pressed = monitor.now();
    paused ? p.pause() : p.play();
    const auto heard = monitor.firstSoundAfter(pressed, 12000);
    std::printf("first sound %lld ms after the press; position then %d ms\n",
                heard ? (long long)(*heard - pressed) : -1LL, p.position());
    return heard ? *heard - pressed : -1;
}

TEST(Sound, PlayAfterAWaitSoundsAtOnce) {
    if (!haveTestServer())
        GTEST_SKIP() << "no test sound server";
    const qint64 late = firstSoundAfterStillness(false, 8000);
    RecordProperty("first_sound_ms", int(late));
    EXPECT_GE(late, 0) << "no sound at all";
    EXPECT_LT(late, 500) << "the first sound came " << late << " ms after Play";
}

TEST(Sound, ResumeAfterAPauseSoundsAtOnce) {
    if (!haveTestServer())
        GTEST_SKIP() << "no test sound server";
    const qint64 late = firstSoundAfterStillness(true, 8000);
    RecordProperty("first_sound_ms", int(late));
    EXPECT_GE(late, 0) << "no sound at all";
    EXPECT_LT(late, 500) << "the first sound came " << late << " ms after the resume";
}

// The end of a track is reported once its last sample has sounded, not when it was handed to
// the server: the track is stopped then, and what the server still held would never be heard.
TEST(Sound, ATrackSoundsToItsLastSample) {
    if (!haveTestServer())
        GTEST_SKIP() << "no test sound server";
    Monitor monitor;
    ASSERT_TRUE(monitor.started());
    TMediaPlayer p;
    ASSERT_NO_THROW(openReady(p, g_short.toStdString())) << p.errorMessage().toStdString();
    QSignalSpy finished(&p, &TMediaPlayer::finished);
    p.play();
    ASSERT_TRUE(finished.wait(10000));
    QTest::qWait(300); // the monitor's last blocks
    const qint64 span = monitor.soundSpanMs();
    std::printf("a 2 s track sounded for %lld ms\n", (long long)span);
    EXPECT_GT(span, 2000 - 60);
    EXPECT_LT(span, 2000 + 60);
}

// A chained Ogg plays on into its next stream with nothing to tell. That stream reaches the
// sink while it still plays up to a buffer's worth of the one before, and the position waits at
// the new stream's start meanwhile: a wait longer than a stand-still, yet no stream that stopped.
// (A recording of the output would keep the sink's buffer short, so none is made here; the
// format tests hear both parts.)
TEST(Sound, AChainedOggPlaysOnIntoItsNextStream) {
    if (!haveTestServer())
        GTEST_SKIP() << "no test sound server";
    TMediaPlayer p;
    QSignalSpy failed(&p, &TMediaPlayer::failed);
    QSignalSpy finished(&p, &TMediaPlayer::finished);
    ASSERT_NO_THROW(openReady(p, g_chained.toStdString())) << p.errorMessage().toStdString();
    QElapsedTimer played;
    played.start();
    p.play();
    EXPECT_TRUE(finished.wait(12000)) << "it stopped at " << p.position() << " ms";
    EXPECT_EQ(failed.count(), 0)
        << failed.value(0).value(0).value<MediaFailure>().message.toStdString();
    EXPECT_GT(played.elapsed(), 6000 - 300) << "the two 3 s parts ended early";
}

TEST(Sound, MidiPlaysAtTheLevelOfOtherMusic) {
    if (!haveTestServer())
        GTEST_SKIP() << "no test sound server";
    Monitor monitor;
    ASSERT_TRUE(monitor.started());
    TMediaPlayer p;
    ASSERT_NO_THROW(openReady(p, g_midi.toStdString())) << p.errorMessage().toStdString();
    p.play();
    const auto start = monitor.firstSoundAfter(0, 3000);
    ASSERT_TRUE(start);
    QTest::qWait(3000);
    const double level = monitor.rms(*start, *start + 3000);
    RecordProperty("midi_rms_x1000", int(level * 1000));
    std::printf("MIDI RMS at the monitor: %.3f\n", level);
    // Mastered music sits near an RMS of 0.1 to 0.3; the synthesiser's default gave 0.008.
    EXPECT_GT(level, 0.05) << "RMS " << level;
    EXPECT_LT(level, 0.5) << "RMS " << level;
}

// A track whose file is cut short or overwritten while it plays through the real output: the
// break is told once in plain words (not taken for the end of the track), the track stays open
// where it broke, and Play starts it again where the file still has sound.
TEST(Sound, AFileCutShortWhilePlayingIsABreakToldOnce) {
    if (!haveTestServer())
        GTEST_SKIP() << "no test sound server";
    enum Damage { TruncatedToNothing, TruncatedToAQuarter, OverwrittenWithNoise };
    for (const Damage damage : {TruncatedToNothing, TruncatedToAQuarter, OverwrittenWithNoise}) {
        SCOPED_TRACE(int(damage));
        QTemporaryDir dir;
        const QString file = dir.filePath("cut.mp3");
        ASSERT_TRUE(QFile::copy(g_track, file));
        TMediaPlayer p;
        QSignalSpy failed(&p, &TMediaPlayer::failed);
        QSignalSpy finished(&p, &TMediaPlayer::finished);
        ASSERT_NO_THROW(openReady(p, file.toStdString())) << p.errorMessage().toStdString();
        const int32_t length = p.length();
        p.play();
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.position() > 1000; }, 5000));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            if (damage == OverwrittenWithNoise) {
                QByteArray noise(int(f.size()), '\0');
                for (qsizetype i = 0; i < noise.size(); ++i)
                    noise[i] = char((i * 7919 + 13) % 251);
                f.write(noise);
            } else {
                f.resize(damage == TruncatedToAQuarter ? f.size() / 4 : 0);
            }
        }
        ASSERT_TRUE(failed.wait(10000)) << "the break was not told";
        QTest::qWait(300);
        EXPECT_EQ(failed.count(), 1);
        EXPECT_TRUE(
            failed.front().front().value<MediaFailure>().message.contains("could not be read"))
            << failed.front().front().value<MediaFailure>().message.toStdString();
        EXPECT_EQ(finished.count(), 0) << "a break is not the end of the track";
        EXPECT_EQ(p.mode(), mpStopped);
        EXPECT_TRUE(p.isOpen());
        const int32_t at = p.position();
        // What was read ahead before the cut still plays, so the break comes a little later.
        EXPECT_LT(at, length - 2000) << "the position jumped to the end";

        // Play again from the start: the quarter that is left plays; a file with no sound left
        // says so.
        p.rewind();
        p.play();
        if (damage == TruncatedToAQuarter) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return p.position() > 500; }, 5000))
                << "what is left of the file did not play";
            EXPECT_EQ(failed.count(), 1);
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return failed.count() == 2; }, 10000))
                << "Play of a file with nothing left to play was not told";
            EXPECT_NE(p.mode(), mpPlaying);
        }
    }
}

// A sound server of the test's own, in a folder of its own, that it can kill and start again.
class PrivateServer {
public:
    // withOutput: a null sink as its one output; without, a server that has none at all.
    explicit PrivateServer(bool withOutput = true) {
        m_socket = m_dir.filePath("native");
        QFile pa(m_dir.filePath("server.pa"));
        pa.open(QIODevice::WriteOnly);
        pa.write(QStringLiteral("load-module module-native-protocol-unix socket=%1 "
                                "auth-anonymous=1\n")
                     .arg(m_socket)
                     .toUtf8());
        if (withOutput)
            pa.write("load-module module-null-sink sink_name=own\n");
        pa.close();
    }
    ~PrivateServer() { stop(); }
    QString address() const { return "unix:" + m_socket; }
    qint64 pid() const { return m_server.processId(); }
    bool start() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_RUNTIME_PATH", m_dir.filePath("runtime"));
        env.insert("PULSE_STATE_PATH", m_dir.filePath("state"));
        env.insert("HOME", m_dir.path());
        m_server.setProcessEnvironment(env);
        m_server.start("pulseaudio", {"-n", "-F", m_dir.filePath("server.pa"), "--daemonize=no",
                                      "--exit-idle-time=-1", "--use-pid-file=no", "--system=no",
                                      "--log-target=file:" + m_dir.filePath("log")});
        if (!m_server.waitForStarted(5000))
            return false;
        return QTest::qWaitFor(
            [&] {
                QProcess info;
                QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
                e.insert("PULSE_SERVER", address());
                info.setProcessEnvironment(e);
                info.start("pactl", {"info"});
                return info.waitForFinished(2000) && info.exitCode() == 0;
            },
            5000);
    }
    void stop() {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.kill();
        m_server.waitForFinished(5000);
    }

private:
    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_server;
};

// PULSE_SERVER names the given server while it lives, and what it named before afterwards,
// however the test ends: a case that fails half-way leaves the next ones on their own server.
class ServerInUse {
public:
    explicit ServerInUse(const QString& address) : m_before(qgetenv("PULSE_SERVER")) {
        qputenv("PULSE_SERVER", address.toUtf8());
    }
    ~ServerInUse() {
        if (m_before.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", m_before);
    }
    ServerInUse(const ServerInUse&) = delete;
    ServerInUse& operator=(const ServerInUse&) = delete;

private:
    QByteArray m_before;
};

TEST(Sound, ServerKilledWhilePlayingStopsWithOneReportAndPlaysOnceItIsBack) {
    PrivateServer server;
    ASSERT_TRUE(server.start());
    const ServerInUse inUse(server.address());
    TMediaPlayer p;
    QSignalSpy failed(&p, &TMediaPlayer::failed);
    ASSERT_NO_THROW(openReady(p, g_track.toStdString())) << p.errorMessage().toStdString();
    p.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.position() > 500; }, 5000));

    server.stop();
    ASSERT_TRUE(failed.wait(5000)) << "the lost sound was not reported";
    QTest::qWait(300);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed.front().front().value<MediaFailure>().message.contains("Sound was lost"))
        << failed.front().front().value<MediaFailure>().message.toStdString();
    EXPECT_EQ(p.mode(), mpStopped);
    const int32_t at = p.position();
    EXPECT_GT(at, 400);
    QTest::qWait(300);
    EXPECT_EQ(p.position(), at) << "the time runs on without sound";

    ASSERT_TRUE(server.start());
    p.play();
    EXPECT_EQ(p.mode(), mpPlaying) << p.errorMessage().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.position() > at + 300; }, 5000))
        << "no playing after the server came back";
    EXPECT_GE(p.position(), at - 100) << "it should go on near where the sound was lost";
    EXPECT_EQ(failed.count(), 1);
}

// A stream that stands still while the server answers never shows playing for ever. A chained
// Ogg that a break sends back into its first part, by a flushing seek, stops at that part's end
// in GStreamer's demuxer: that is told once, and Play then plays the whole file from its start.
TEST(Sound, AStreamThatStandsStillWhileTheServerAnswersIsToldOnce) {
    PrivateServer server;
    ASSERT_TRUE(server.start());
    const ServerInUse inUse(server.address());
    TMediaPlayer p;
    QSignalSpy failed(&p, &TMediaPlayer::failed);
    QSignalSpy finished(&p, &TMediaPlayer::finished);
    ASSERT_NO_THROW(openReady(p, g_chained.toStdString())) << p.errorMessage().toStdString();
    p.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.position() > 500; }, 5000));
    server.stop();
    ASSERT_TRUE(failed.wait(5000)) << "the lost sound was not reported";
    ASSERT_TRUE(server.start());
    p.play(); // a new pipeline, sought to where the sound was lost
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() == 2; }, 15000))
        << "the stream stood still at " << p.position() << " ms, shown as "
        << (p.mode() == mpPlaying ? "playing" : "not playing");
    EXPECT_NE(p.mode(), mpPlaying);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(failed.back().front().value<MediaFailure>().code, TMediaPlayer::errPlaybackFailed);
    QTest::qWait(2000);
    EXPECT_EQ(failed.count(), 2) << "told more than once";

    p.play();
    EXPECT_TRUE(finished.wait(12000)) << "the file did not play to its end from its start";
    EXPECT_EQ(failed.count(), 2);
}

// A server started anew while the track is still (a desktop that restarts its sound server):
// the sink's connection is gone, yet the first Play plays, with nothing to report.
TEST(Sound, AServerStartedAgainWhileTheTrackIsStillPlaysAtTheFirstPlay) {
    PrivateServer server;
    ASSERT_TRUE(server.start());
    const ServerInUse inUse(server.address());
    TMediaPlayer p;
    QSignalSpy failed(&p, &TMediaPlayer::failed);
    ASSERT_NO_THROW(openReady(p, g_track.toStdString())) << p.errorMessage().toStdString();
    server.stop();
    ASSERT_TRUE(server.start());
    QTest::qWait(300);
    p.play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.position() > 300; }, 5000))
        << "no playing on the server started anew";
    EXPECT_EQ(p.mode(), mpPlaying);
    EXPECT_EQ(failed.count(), 0)
        << failed.value(0).value(0).value<MediaFailure>().message.toStdString();
}

// An open whose pipeline waits for a stalled server holds nothing else: the next open, to an
// output that answers, becomes ready while the first one's worker still waits.
TEST(Sound, AnOpenHeldByAStalledServerHoldsNoLaterOpen) {
    PrivateServer server;
    ASSERT_TRUE(server.start());
    const ServerInUse inUse(server.address());
    TMediaPlayer p;
    ASSERT_EQ(::kill(pid_t(server.pid()), SIGSTOP), 0);
    std::thread resume([pid = pid_t(server.pid())] {
        std::this_thread::sleep_for(std::chrono::seconds(8));
        ::kill(pid, SIGCONT);
    });
    p.open(g_track.toStdString());
    ASSERT_TRUE(p.isOpen());
    QTest::qWait(1500);
    EXPECT_EQ(p.mode(), mpNotReady) << "ready on a stalled server";
    p.setAudioSink("fakesink");
    QSignalSpy ready(&p, &TMediaPlayer::ready);
    p.open(g_track.toStdString());
    // Well before the server answers again (a sanitizer build on a loaded machine is slow).
    EXPECT_TRUE(ready.wait(5000)) << "the open waited for the one before it";
    resume.join();
    // The held open's handshake is answered before the server goes. A server killed in the
    // middle of it leaves libpulse's thread, which every pulsesink of the program shares,
    // spinning for good (its stream link waits for a shared-memory channel that never comes),
    // and each later open in this program would wait for it.
    QTest::qWait(1000);
}

// A server that stops answering (SIGSTOP) while a track plays: every command returns at once
// and the window's view follows it, the stall is told once, and once the server answers
// again the commands given meanwhile take effect in their order and the track plays on.
TEST(Sound, AStalledServerHoldsNoCommandAndTheTrackGoesOnOnceItAnswers) {
    PrivateServer server;
    ASSERT_TRUE(server.start());
    const ServerInUse inUse(server.address());
    TMediaPlayer p;
    QSignalSpy failed(&p, &TMediaPlayer::failed);
    ASSERT_NO_THROW(openReady(p, g_track.toStdString())) << p.errorMessage().toStdString();
    p.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.position() > 500; }, 5000));

    ASSERT_EQ(::kill(pid_t(server.pid()), SIGSTOP), 0);
    // The server answers again after 4 s whatever happens here, so a command that waits
    // for it fails this test instead of hanging it.
    std::thread resume([pid = pid_t(server.pid())] {
        std::this_thread::sleep_for(std::chrono::seconds(4));
        ::kill(pid, SIGCONT);
    });
    QElapsedTimer answered;
    answered.start();
    p.pause();
    EXPECT_LT(answered.elapsed(), 200) << "Pause waited for the stalled server";
    EXPECT_EQ(p.mode(), mpPaused);
    const int32_t pausedAt = p.position();
    answered.restart();
    p.pause(); // resumes
    EXPECT_EQ(p.mode(), mpPlaying);
    p.pause();
    EXPECT_EQ(p.mode(), mpPaused);
    EXPECT_LT(answered.elapsed(), 200) << "commands waited for the stalled server";
    EXPECT_TRUE(failed.wait(3500)) << "the stall was not told";
    EXPECT_LT(answered.elapsed(), 3500);
    if (!failed.isEmpty()) {
        EXPECT_TRUE(
            failed.front().front().value<MediaFailure>().message.contains("does not answer"))
            << failed.front().front().value<MediaFailure>().message.toStdString();
    }
    resume.join();
    QTest::qWait(1500);
    EXPECT_EQ(failed.count(), 1) << "the stall was told more than once";
    EXPECT_EQ(p.mode(), mpPaused) << "the last of the commands given should hold";
    EXPECT_NEAR(p.position(), pausedAt, 300);

    p.pause(); // resumes, now that the server answers
    EXPECT_EQ(p.mode(), mpPlaying);
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.position() > pausedAt + 500; }, 5000))
        << "the track did not go on after the stall";
    EXPECT_EQ(failed.count(), 1);
}

TEST(Sound, NoServerAtAllIsNoSoundOutputNotADamagedFile) {
    QTemporaryDir nowhere;
    const ServerInUse inUse("unix:" + nowhere.filePath("none"));
    TMediaPlayer p;
    p.setAudioSink("pulsesink server=unix:" + nowhere.filePath("none").toStdString());
    EXPECT_THROW(openReady(p, g_track.toStdString()), EMCIDeviceError);
    EXPECT_EQ(p.error(), TMediaPlayer::errNoSoundOutput) << p.errorMessage().toStdString();
    EXPECT_TRUE(p.errorMessage().contains("no sound output"));
}

// A server that runs but has no output: the sink of the server's own is chosen, and the open
// says that there is no sound output, never that the file is damaged.
TEST(Sound, ServerWithoutAnOutputIsNoSoundOutputNotADamagedFile) {
    PrivateServer server(false);
    ASSERT_TRUE(server.start());
    const ServerInUse inUse(server.address());
    for (const QString& file : {g_track, g_midi}) {
        SCOPED_TRACE(file.toStdString());
        TMediaPlayer p;
        QSignalSpy failed(&p, &TMediaPlayer::failed);
        EXPECT_THROW(openReady(p, file.toStdString()), EMCIDeviceError);
        EXPECT_EQ(p.error(), TMediaPlayer::errNoSoundOutput) << p.errorMessage().toStdString();
        EXPECT_TRUE(p.errorMessage().contains("no sound output"));
        EXPECT_FALSE(p.isOpen());
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    gst_init(&argc, &argv);
    testing::InitGoogleTest(&argc, argv);
    QTemporaryDir dir;
    g_track = dir.filePath("tone.mp3");
    g_midi = dir.filePath("song.mid");
    if (!encode("audiotestsrc wave=sine num-buffers=200 samplesperbuffer=4410 ! "
                "audio/x-raw,rate=44100,channels=2 ! lamemp3enc target=bitrate bitrate=128",
                g_track.toStdString()))
        return 1;
    g_short = dir.filePath("short.mp3");
    if (!encode("audiotestsrc wave=sine num-buffers=20 samplesperbuffer=4410 ! "
                "audio/x-raw,rate=44100,channels=2 ! lamemp3enc target=bitrate bitrate=128",
                g_short.toStdString()))
        return 1;
    g_chained = dir.filePath("chained.ogg");
    const std::string part = " num-buffers=30 samplesperbuffer=4410 ! "
                             "audio/x-raw,rate=44100,channels=2 ! vorbisenc ! oggmux";
    QFile chained(g_chained);
    if (!encode("audiotestsrc wave=sine freq=440" + part, (g_chained + ".1").toStdString()) ||
        !encode("audiotestsrc wave=sine freq=880" + part, (g_chained + ".2").toStdString()) ||
        !chained.open(QIODevice::WriteOnly))
        return 1;
    for (const char* n : {".1", ".2"}) {
        QFile in(g_chained + n);
        if (!in.open(QIODevice::ReadOnly) || chained.write(in.readAll()) != in.size())
            return 1;
    }
    chained.close();
    QFile midi(g_midi);
    midi.open(QIODevice::WriteOnly);
    midi.write(songMidi());
    midi.close();
    return RUN_ALL_TESTS();
}
