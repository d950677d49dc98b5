// The master volume on the system mixer, against real sound servers of the test's own
// (PulseAudio, and PipeWire with pipewire-pulse and WirePlumber), with pactl as the other
// programs: steps and presses on the default output, outputs above 100 %, a muted output, a
// change of default output, catching up after a time without notices, and the server's loss.
#include "MasterVolume.h"
#include "SoundServer.h"
#include "SystemMixer.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <ostream>
#include <pulse/volume.h>
#include <string>
#include <sys/resource.h>

namespace {

using testsupport::ServerKind;
using testsupport::SoundServer;
using volume::MasterVolume;

// An upper bound, not a fixed delay: qWaitFor returns as soon as its condition holds, and it runs
// the event loop meanwhile, so the mixer's notices can arrive.
constexpr int kWaitMs = 2000;
// Integer division cuts this to 6553. The tests compare exact values, so one step up from 40000
// has to give 46553.
constexpr int kStep = 65536 / 10;

// The quieter channel against the louder one.
double balanceOf(const char* sink) {
    // Channels at 10000 and 40000 give 0.25, whichever side is the louder one.
    const std::vector<int> v = SoundServer::volumes(sink);
    // Anything but two channels, or two silent ones, gives -1. No real balance has that value, so
    // a check against 0.25 fails, and the division by zero is avoided.
    if (v.size() != 2 || std::max(v[0], v[1]) == 0)
        return -1;
    return static_cast<double>(std::min(v[0], v[1])) / std::max(v[0], v[1]);
}

// Asks the server, not the MasterVolume under test, so it shows what really reached the output.
// The match is exact, with no tolerance.
bool sinkLoudestReaches(const char* sink, int expected) {
    return QTest::qWaitFor([&] { return SoundServer::loudest(sink) == expected; }, kWaitMs);
}

// Processor time this process spends while its event loop runs for ms: a mixer that keeps
// trying to reach a server that is away must wait between its attempts, not spin.
double cpuSecondsWhileWaiting(int ms) {
    // User and system time are added up over all threads of the process, so a busy helper thread
    // counts as well. Child processes do not count under RUSAGE_SELF.
    const auto cpu = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
               (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const double before = cpu();
    // Keeps the event loop running. A plain sleep would hold back timers and notices of this
    // thread and hide a mixer that retries too often.
    QTest::qWait(ms);
    return cpu() - before;
}

// With a sound card present the ALSA mixer takes the place of a server that is not there.
bool soundCardPresent() {
    // Device nodes are neither regular files nor directories; without QDir::System the list would
    // be empty even with a card present.
    return !QDir("/dev/snd").entryList({"controlC*"}, QDir::System).isEmpty();
}

class SystemVolumeTest : public ::testing::TestWithParam<ServerKind> {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a server
    // that did not start.
    void SetUp() override { ASSERT_TRUE(m_server.start()) << m_server.error().toStdString(); }

    // The volume on the system mixer; its notices read the mixer again, as the window has them
    // do while it is shown.
    bool setUp(bool followNotices = true) {
        // Connected before setUp(), so a notice sent from then on already finds its receiver.
        if (followNotices)
            QObject::connect(&m_volume, &MasterVolume::changeNoticed, &m_volume,
                             &MasterVolume::refresh);
        return m_volume.setUp();
    }

    // Declared before m_volume and so destroyed after it: the server outlives the mixer that talks
    // to it.
    SoundServer m_server{GetParam()};
    // Made with the fixture, before SetUp() starts the server. The test body calls setUp() only
    // once the server runs.
    MasterVolume m_volume{mixer::makeSystemMixer()};
};

TEST_P(SystemVolumeTest, StepsAndPressesSetTheDefaultOutputKeepingItsBalance) {
    SoundServer::setVolume(SoundServer::kFirst, {"10000", "40000"});
    ASSERT_TRUE(setUp());
    EXPECT_EQ(m_volume.minimum(), 0);
    EXPECT_EQ(m_volume.maximum(), 65536);
    // The volume of an output is that of its louder channel: 40000, not 10000 or a mean of the
    // two.
    EXPECT_EQ(m_volume.value(), 40000);
    EXPECT_FALSE(m_volume.isMuted());

    m_volume.stepUp();
    // Checked without a wait: the step changes the object's own value at once, while the server
    // may follow a little later.
    EXPECT_EQ(m_volume.value(), 40000 + kStep);
    EXPECT_TRUE(sinkLoudestReaches(SoundServer::kFirst, 40000 + kStep));
    // The quieter channel would be 11638.25 at a louder one of 46553. Volumes are whole numbers,
    // so the ratio needs a small tolerance.
    EXPECT_NEAR(balanceOf(SoundServer::kFirst), 0.25, 0.001);

    // Two steps with no wait between them: 46553 to 40000 to 33447. The second has to count from
    // the result of the first, not from what the server last reported.
    m_volume.stepDown();
    m_volume.stepDown();
    EXPECT_TRUE(sinkLoudestReaches(SoundServer::kFirst, 40000 - kStep));

    m_volume.setFromPress(156, 313);
    // 156 * 65536 / 313 is 32663.3, which gives 32663.
    EXPECT_EQ(m_volume.value(), 32663);
    EXPECT_TRUE(sinkLoudestReaches(SoundServer::kFirst, 32663));
    // Near the bottom the output is silenced while the bar shows where it was pressed; the
    // balance comes back with the volume.
    m_volume.setFromPress(10, 313);
    // 10 * 65536 / 313 is 2093.8 and shows as 2094, so the position is rounded and not cut off.
    EXPECT_EQ(m_volume.value(), 2094);
    EXPECT_TRUE(sinkLoudestReaches(SoundServer::kFirst, 0));
    m_volume.setFromPress(156, 313);
    EXPECT_TRUE(sinkLoudestReaches(SoundServer::kFirst, 32663));
    // With both channels at 0 the ratio can no longer be read from the output, so the quarter must
    // have been remembered across the silence.
    EXPECT_NEAR(balanceOf(SoundServer::kFirst), 0.25, 0.001);
    EXPECT_EQ(SoundServer::loudest(SoundServer::kSecond), 65536) << "the other output was changed";
}

TEST_P(SystemVolumeTest, VolumeUpAbove100PercentNeverLowersIt) {
    SoundServer::setVolume(SoundServer::kFirst, {"150%"});
    ASSERT_TRUE(setUp());
    // 150 % is 98304 on the server, but the bar ends at 65536.
    EXPECT_EQ(m_volume.value(), 65536) << "the bar is full";

    // PulseAudio's recommended upper limit for volume controls, +11 dB or roughly 153 %.
    const int ownMaximum = static_cast<int>(PA_VOLUME_UI_MAX);
    m_volume.stepUp();
    // A full step would give 98304 + 6553 = 104857, which is beyond the limit, so the limit is
    // what is expected.
    EXPECT_TRUE(sinkLoudestReaches(SoundServer::kFirst, std::min(98304 + kStep, ownMaximum)))
        << "at " << SoundServer::loudest(SoundServer::kFirst);
    m_volume.stepUp();
    EXPECT_TRUE(sinkLoudestReaches(SoundServer::kFirst, ownMaximum));
    EXPECT_EQ(m_volume.value(), 65536);

    // Set beyond the output's own maximum by another program: it stays there.
    SoundServer::setVolume(SoundServer::kFirst, {"200%"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return SoundServer::loudest(SoundServer::kFirst) == 131072; },
                                kWaitMs));
    // pactl may see the new volume before this process has its notice; the pause lets the mixer
    // catch up before the step.
    QTest::qWait(100);
    m_volume.stepUp();
    // A fixed wait, because nothing should change: polling for 131072 would succeed at once and
    // miss a late drop.
    QTest::qWait(200);
    EXPECT_EQ(SoundServer::loudest(SoundServer::kFirst), 131072);

    // Volume Down goes by the bar, as always.
    m_volume.stepDown();
    // The step counts from the full bar, 65536 - 6553 = 58983, and not from 131072.
    EXPECT_TRUE(sinkLoudestReaches(SoundServer::kFirst, 65536 - kStep));
}

TEST_P(SystemVolumeTest, AMutedOutputIsShownAndVolumeUpOrAPressUnmutesIt) {
    ASSERT_TRUE(setUp());
    // Made after setUp(), so it records only the changes that follow.
    QSignalSpy muted(&m_volume, &MasterVolume::mutedChanged);
    SoundServer::pactl({"set-sink-mute", SoundServer::kFirst, "1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_volume.isMuted(); }, kWaitMs));
    // One mute gives one signal, however many notices and refreshes led to it.
    ASSERT_EQ(muted.count(), 1);
    EXPECT_EQ(muted.at(0).at(0).toBool(), true);

    m_volume.stepDown();
    // Again a fixed wait: an unmute that came late would slip past an immediate check.
    QTest::qWait(200);
    EXPECT_TRUE(SoundServer::muted(SoundServer::kFirst)) << "Volume Down unmuted";
    EXPECT_TRUE(m_volume.isMuted());

    m_volume.stepUp();
    EXPECT_FALSE(m_volume.isMuted());
    EXPECT_TRUE(QTest::qWaitFor([] { return !SoundServer::muted(SoundServer::kFirst); }, kWaitMs));
    EXPECT_EQ(muted.last().at(0).toBool(), false);

    // Muted a second time, because the press has to unmute by itself and not profit from the step
    // before it.
    SoundServer::pactl({"set-sink-mute", SoundServer::kFirst, "1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_volume.isMuted(); }, kWaitMs));
    m_volume.setFromPress(200, 313);
    EXPECT_TRUE(QTest::qWaitFor([] { return !SoundServer::muted(SoundServer::kFirst); }, kWaitMs));
}

TEST_P(SystemVolumeTest, TheBarFollowsTheDefaultOutput) {
    SoundServer::setVolume(SoundServer::kFirst, {"50000"});
    SoundServer::setVolume(SoundServer::kSecond, {"20000"});
    ASSERT_TRUE(setUp());
    QSignalSpy values(&m_volume, &MasterVolume::valueChanged);
    SoundServer::pactl({"set-default-sink", SoundServer::kSecond});
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_volume.value() == 20000; }, kWaitMs));
    // At least one: the test does not fix how many signals a change of output may bring.
    EXPECT_GE(values.count(), 1);

    // The step has to go to the new default: 20000 - 6553 = 13447 there, while the first output
    // keeps its 50000.
    m_volume.stepDown();
    EXPECT_TRUE(sinkLoudestReaches(SoundServer::kSecond, 20000 - kStep));
    EXPECT_EQ(SoundServer::loudest(SoundServer::kFirst), 50000)
        << "Volume Down moved the old output";
}

TEST_P(SystemVolumeTest, VolumeDownAfterARefreshStepsFromTheRealValue) {
    // As while the window is minimised: notices come, nobody reads.
    SoundServer::setVolume(SoundServer::kFirst, {"90%"});
    // Without the connection the notices still come, but none of them leads to a refresh().
    ASSERT_TRUE(setUp(false));
    const int before = m_volume.value();
    SoundServer::setVolume(SoundServer::kFirst, {"25%"});
    ASSERT_TRUE(QTest::qWaitFor([] { return SoundServer::loudest(SoundServer::kFirst) == 16384; },
                                kWaitMs));
    // Gives the notices time to arrive; otherwise an unchanged value would prove only that they
    // were still on their way.
    QTest::qWait(100);
    EXPECT_EQ(m_volume.value(), before);

    // Restored: the window reads again, and the buttons step from there.
    m_volume.refresh();
    EXPECT_EQ(m_volume.value(), 16384);
    m_volume.stepDown();
    // 16384 - 6553 = 9831. A step from the stale 58982 would have set 52429 and made the output
    // much louder.
    EXPECT_TRUE(sinkLoudestReaches(SoundServer::kFirst, 16384 - kStep));
}

TEST_P(SystemVolumeTest, TheBarComesBackWithTheServer) {
    SoundServer::setVolume(SoundServer::kFirst, {"30000"});
    ASSERT_TRUE(setUp());
    // SIGKILL leaves the server no chance to say goodbye, so the mixer has to notice the broken
    // connection itself.
    m_server.stop(SIGKILL);
    // At most 0.15 s of processor time in one second of waiting.
    EXPECT_LT(cpuSecondsWhileWaiting(1000), 0.15) << "busy while the server is away";
    // Commands while the server is away change nothing and harm nothing.
    m_volume.stepUp();
    m_volume.setFromPress(100, 313);
    m_volume.refresh();

    ASSERT_TRUE(m_server.start()) << m_server.error().toStdString();
    // Asked from the new server instead of assuming the old default. The array must stay alive as
    // long as its constData() is used below.
    const QByteArray output = SoundServer::defaultOutput().toLocal8Bit();
    SoundServer::setVolume(output.constData(), {"12345"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_volume.value() == 12345; }, kWaitMs))
        << "the bar is at " << m_volume.value();
    m_volume.stepUp();
    EXPECT_TRUE(sinkLoudestReaches(output.constData(), 12345 + kStep));
}

// Runs each test of the fixture once per server. The suffix becomes part of the test's name, where
// GoogleTest allows only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Servers, SystemVolumeTest,
                         ::testing::Values(ServerKind::PulseAudio, ServerKind::PipeWire),
                         [](const auto& info) {
                             return std::string(info.param == ServerKind::PulseAudio ? "PulseAudio"
                                                                                     : "PipeWire");
                         });

// Holds no server or volume: these tests decide for themselves what starts first.
class LateServerTest : public ::testing::TestWithParam<ServerKind> {};

TEST_P(LateServerTest, TheBarComesToLifeWhenAServerStartsAfterTheProgram) {
    if (soundCardPresent())
        GTEST_SKIP() << "a sound card is present; its mixer would stand in for the server";
    SoundServer server(GetParam());
    MasterVolume volume(mixer::makeSystemMixer());
    // setUp() fails below and is not called again, so this connection is the way back: a notice
    // leads to refresh(), which finds the output.
    QObject::connect(&volume, &MasterVolume::changeNoticed, &volume, &MasterVolume::refresh);
    ASSERT_FALSE(volume.setUp()) << "speakers without a server";
    EXPECT_LT(cpuSecondsWhileWaiting(1000), 0.15) << "busy while waiting for a server";
    EXPECT_FALSE(volume.isReady());

    ASSERT_TRUE(server.start()) << server.error().toStdString();
    SoundServer::setVolume(SoundServer::kFirst, {"20000"});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return volume.isReady() && volume.value() == 20000; }, kWaitMs))
        << "the bar is at " << volume.value();
    EXPECT_EQ(volume.maximum(), 65536);
    volume.stepDown();
    EXPECT_TRUE(sinkLoudestReaches(SoundServer::kFirst, 20000 - kStep));
}

TEST_P(LateServerTest, TheBarComesToLifeWhenTheServerGetsItsFirstOutput) {
    // Started without outputs, so the connection works but there is nothing to set.
    SoundServer server(GetParam(), false);
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    MasterVolume volume(mixer::makeSystemMixer());
    QObject::connect(&volume, &MasterVolume::changeNoticed, &volume, &MasterVolume::refresh);
    ASSERT_FALSE(volume.setUp()) << "speakers on a server without outputs";

    constexpr const char* kLate = "lumvera_mixer_late";
    bool loaded = false;
    SoundServer::pactl(
        {"load-module", "module-null-sink", QString("sink_name=") + kLate, SoundServer::kAwakeSink},
        &loaded);
    ASSERT_TRUE(loaded);
    // Waits until the new sink is the default, since the volume follows the default output.
    ASSERT_TRUE(QTest::qWaitFor([&] { return SoundServer::defaultOutput() == kLate; }, kWaitMs));
    SoundServer::setVolume(kLate, {"30000"});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return volume.isReady() && volume.value() == 30000; }, kWaitMs))
        << "the bar is at " << volume.value();
    volume.stepUp();
    EXPECT_TRUE(sinkLoudestReaches(kLate, 30000 + kStep));
}

INSTANTIATE_TEST_SUITE_P(Servers, LateServerTest,
                         ::testing::Values(ServerKind::PulseAudio, ServerKind::PipeWire),
                         [](const auto& info) {
                             return std::string(info.param == ServerKind::PulseAudio ? "PulseAudio"
                                                                                     : "PipeWire");
                         });

// No parameter is needed, because the server is never started and its kind makes no difference.
TEST(SystemVolumeAbsent, NoServerAndNoCardMeanNoSpeakers) {
    if (soundCardPresent())
        GTEST_SKIP()
            << "a sound card is present; this needs a machine with neither server nor card";
    SoundServer server(ServerKind::PulseAudio); // never started
    MasterVolume volume(mixer::makeSystemMixer());
    EXPECT_FALSE(volume.setUp());
    EXPECT_FALSE(volume.isReady());
}

} // namespace

int main(int argc, char** argv) {
    // Has to exist before the tests run, since their waits, timers and queued signals need its
    // event loop.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
