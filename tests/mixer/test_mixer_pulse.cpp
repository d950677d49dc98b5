// The sound server's mixer against real servers of the test's own: PulseAudio, and PipeWire
// with pipewire-pulse and WirePlumber, each with two null outputs. pactl plays the part of the
// other programs that change the volume, the mute and the default output.
#include "PulseMixer.h"
#include "SoundServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <csignal>
#include <ctime>
#include <gtest/gtest.h>
#include <ostream>
#include <pulse/volume.h>
#include <string>

namespace {

using testsupport::ServerKind;
using testsupport::SoundServer;

constexpr int kWaitMs = 2000;

std::string kindName(ServerKind kind) {
    return kind == ServerKind::PulseAudio ? "PulseAudio" : "PipeWire";
}

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

class MixerOnServer {
protected:
    bool open() {
        return m_mixer.open([this] {
            ++m_notices;
            m_seen.push_back(read());
        });
    }
    int32_t read() {
        int32_t v = -1;
        return m_mixer.read(v) ? v : -1;
    }
    bool readMuted() {
        bool muted = false;
        m_mixer.readMuted(muted);
        return muted;
    }
    // Waits for the sink to reach the channel volumes, which the server sets a moment later.
    static bool sinkReaches(const char* sink, const std::vector<int>& expected) {
        return QTest::qWaitFor([&] { return SoundServer::volumes(sink) == expected; }, kWaitMs);
    }

    mixer::PulseMixer m_mixer;
    int m_notices = 0;
    // What a read gave at each notice.
    std::vector<int32_t> m_seen;
};

class PulseMixerTest : public MixerOnServer, public ::testing::TestWithParam<ServerKind> {
protected:
    void SetUp() override { ASSERT_TRUE(m_server.start()) << m_server.error().toStdString(); }
    void TearDown() override { m_mixer.close(); }

    SoundServer m_server{GetParam()};
};

TEST_P(PulseMixerTest, ReadsAndSetsTheDefaultOutputKeepingItsBalance) {
    SoundServer::setVolume(SoundServer::kFirst, {"10000", "40000"});
    ASSERT_TRUE(open());
    ASSERT_TRUE(m_mixer.findSpeakers());
    const auto control = m_mixer.speakersVolume();
    ASSERT_TRUE(control);
    EXPECT_EQ(control->min, 0);
    EXPECT_EQ(control->max, 65536);
    EXPECT_EQ(read(), 40000);
    // A null output is amplified in software, so it goes above 100 % as far as desktops allow.
    EXPECT_EQ(m_mixer.speakersMaximum(), static_cast<int32_t>(PA_VOLUME_UI_MAX));
    EXPECT_TRUE(m_mixer.isAvailable());

    // Set at once after opening, while the mixer is still getting to know the server.
    ASSERT_TRUE(m_mixer.write(20000));
    EXPECT_EQ(read(), 20000);
    EXPECT_TRUE(sinkReaches(SoundServer::kFirst, {5000, 20000}))
        << "volumes " << SoundServer::pactl({"get-sink-volume", SoundServer::kFirst}).toStdString();

    // Silence loses no balance: it comes back with the volume.
    ASSERT_TRUE(m_mixer.write(0));
    EXPECT_TRUE(sinkReaches(SoundServer::kFirst, {0, 0}));
    ASSERT_TRUE(m_mixer.write(30000));
    EXPECT_TRUE(sinkReaches(SoundServer::kFirst, {7500, 30000}));
    // Above 100 %, as far as the output goes.
    ASSERT_TRUE(m_mixer.write(80000));
    EXPECT_TRUE(sinkReaches(SoundServer::kFirst, {20000, 80000}));
    EXPECT_EQ(SoundServer::loudest(SoundServer::kSecond), 65536) << "the other output was changed";
}

TEST_P(PulseMixerTest, QuickWritesAreNotUndoneByLateAnswers) {
    SoundServer::setVolume(SoundServer::kFirst, {"50000"});
    ASSERT_TRUE(open());
    // Let the mixer settle on its connection first, so every write goes straight out.
    QTest::qWait(200);
    m_seen.clear();
    // Writes close on one another's heels, with the server's answers to earlier ones handled in
    // between, as when a key is held down.
    for (int32_t v = 10000; v <= 40000; v += 1000) {
        m_mixer.write(v);
        QThread::usleep(300);
        m_seen.clear();
        QCoreApplication::processEvents();
        for (int32_t shown : m_seen)
            ASSERT_EQ(shown, v) << "a notice showed a volume that had already been replaced";
    }
    m_seen.clear();
    EXPECT_TRUE(sinkReaches(SoundServer::kFirst, {40000, 40000}));
    QTest::qWait(300);
    for (int32_t shown : m_seen)
        EXPECT_EQ(shown, 40000);
    EXPECT_EQ(read(), 40000);
}

TEST_P(PulseMixerTest, ChangesByAnotherProgramArriveUnasked) {
    SoundServer::setVolume(SoundServer::kFirst, {"30000"});
    ASSERT_TRUE(open());
    SoundServer::setVolume(SoundServer::kFirst, {"25000", "12000"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_notices > 0 && read() == 25000; }, kWaitMs))
        << "read " << read() << " after " << m_notices << " notices";

    const int before = m_notices;
    EXPECT_FALSE(readMuted());
    SoundServer::pactl({"set-sink-mute", SoundServer::kFirst, "1"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_notices > before && readMuted(); }, kWaitMs));
    EXPECT_EQ(read(), 25000) << "a mute keeps the volume";

    // The balance another program set is the one the mixer keeps.
    ASSERT_TRUE(m_mixer.write(50000));
    EXPECT_TRUE(sinkReaches(SoundServer::kFirst, {50000, 24000}));
}

TEST_P(PulseMixerTest, MuteIsReadAndLifted) {
    SoundServer::pactl({"set-sink-mute", SoundServer::kFirst, "1"});
    ASSERT_TRUE(open());
    EXPECT_TRUE(readMuted());
    ASSERT_TRUE(m_mixer.writeMuted(false));
    EXPECT_FALSE(readMuted());
    EXPECT_TRUE(QTest::qWaitFor([] { return !SoundServer::muted(SoundServer::kFirst); }, kWaitMs));
    ASSERT_TRUE(m_mixer.writeMuted(true));
    EXPECT_TRUE(QTest::qWaitFor([] { return SoundServer::muted(SoundServer::kFirst); }, kWaitMs));
}

TEST_P(PulseMixerTest, FollowsTheDefaultOutputWhenItChanges) {
    SoundServer::setVolume(SoundServer::kFirst, {"50000"});
    SoundServer::setVolume(SoundServer::kSecond, {"20000"});
    ASSERT_TRUE(open());
    ASSERT_EQ(read(), 50000);
    // A switch before the mixer follows the server would show in its first answer anyway. Once
    // it has heard a change, the switch can only reach it through the server's own event: the
    // outputs themselves do not change.
    SoundServer::setVolume(SoundServer::kFirst, {"45000"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return read() == 45000; }, kWaitMs));
    QTest::qWait(200);
    m_notices = 0;

    SoundServer::pactl({"set-default-sink", SoundServer::kSecond});
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_notices > 0 && read() == 20000; }, kWaitMs))
        << "read " << read() << "; default is " << SoundServer::defaultOutput().toStdString();

    ASSERT_TRUE(m_mixer.write(30000));
    EXPECT_TRUE(sinkReaches(SoundServer::kSecond, {30000, 30000}));
    EXPECT_EQ(SoundServer::loudest(SoundServer::kFirst), 45000) << "the old default was changed";

    // And back: the first output's own balance is not lost on the way.
    SoundServer::setVolume(SoundServer::kFirst, {"10000", "40000"});
    SoundServer::pactl({"set-default-sink", SoundServer::kFirst});
    EXPECT_TRUE(QTest::qWaitFor([&] { return read() == 40000; }, kWaitMs));
    ASSERT_TRUE(m_mixer.write(20000));
    EXPECT_TRUE(sinkReaches(SoundServer::kFirst, {5000, 20000}));
}

INSTANTIATE_TEST_SUITE_P(Servers, PulseMixerTest,
                         ::testing::Values(ServerKind::PulseAudio, ServerKind::PipeWire),
                         [](const auto& info) { return kindName(info.param); });

// The server goes away and comes back.
struct Outage {
    ServerKind kind;
    const char* name;
    int signal;
    // PipeWire: the whole stack, or only pipewire-pulse, which the mixer talks to.
    bool wholeStack;
};

std::ostream& operator<<(std::ostream& os, const Outage& o) {
    return os << kindName(o.kind) << o.name;
}

class OutageTest : public MixerOnServer, public ::testing::TestWithParam<Outage> {
protected:
    void SetUp() override { ASSERT_TRUE(m_server.start()) << m_server.error().toStdString(); }
    void TearDown() override { m_mixer.close(); }

    SoundServer m_server{GetParam().kind};
};

TEST_P(OutageTest, TheMixerStopsQuietlyAndFollowsAgainWhenTheServerIsBack) {
    SoundServer::setVolume(SoundServer::kFirst, {"30000"});
    ASSERT_TRUE(open());
    ASSERT_EQ(read(), 30000);

    m_server.stop(GetParam().signal, GetParam().wholeStack);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_mixer.isAvailable(); }, kWaitMs))
        << "the server's going away went unnoticed";
    EXPECT_GE(m_notices, 1) << "the loss was not reported";
    EXPECT_EQ(read(), -1);
    EXPECT_FALSE(m_mixer.write(40000));

    // Away for a while: the mixer keeps trying, without spinning.
    const double cpuBefore = cpuSeconds();
    QTest::qWait(1200);
    EXPECT_LT(cpuSeconds() - cpuBefore, 0.2) << "CPU seconds used while the server was away";

    ASSERT_TRUE(m_server.start()) << m_server.error().toStdString();
    QElapsedTimer back;
    back.start();
    const int noticesBefore = m_notices;
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_mixer.isAvailable(); }, kWaitMs))
        << "not back " << back.elapsed() << " ms after the server";
    EXPECT_GT(m_notices, noticesBefore);
    const QByteArray output = SoundServer::defaultOutput().toLocal8Bit();
    EXPECT_TRUE(QTest::qWaitFor([&] { return read() == SoundServer::loudest(output.constData()); },
                                kWaitMs));

    // Following and setting again, as before.
    SoundServer::setVolume(output.constData(), {"12345"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return read() == 12345; }, kWaitMs));
    ASSERT_TRUE(m_mixer.write(23456));
    EXPECT_TRUE(sinkReaches(output.constData(), {23456, 23456}));
}

INSTANTIATE_TEST_SUITE_P(
    Servers, OutageTest,
    ::testing::Values(Outage{ServerKind::PulseAudio, "Terminated", SIGTERM, true},
                      Outage{ServerKind::PulseAudio, "Killed", SIGKILL, true},
                      Outage{ServerKind::PipeWire, "Terminated", SIGTERM, true},
                      Outage{ServerKind::PipeWire, "Killed", SIGKILL, true},
                      Outage{ServerKind::PipeWire, "PulseServerKilled", SIGKILL, false}),
    [](const auto& info) { return kindName(info.param.kind) + info.param.name; });

// Where the mixer finds nothing to work with.
TEST(PulseMixerAbsent, NoServerMeansNoMixer) {
    SoundServer server(ServerKind::PulseAudio); // never started: its socket does not exist
    mixer::PulseMixer m;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(m.open([] {}));
    EXPECT_LT(clock.elapsed(), 1000) << "a missing server should be known at once";
    EXPECT_FALSE(m.findSpeakers());
    EXPECT_FALSE(m.speakersVolume());
    int32_t v = 7;
    EXPECT_FALSE(m.read(v));
    EXPECT_EQ(v, 7);
    EXPECT_FALSE(m.write(100));
    EXPECT_FALSE(m.isAvailable());
    // Nothing keeps trying behind a mixer that never opened.
    const double cpuBefore = cpuSeconds();
    QTest::qWait(600);
    EXPECT_LT(cpuSeconds() - cpuBefore, 0.1);
}

// On PipeWire the server puts up a placeholder output ("auto_null", "Dummy Output") whenever
// it has none; sound sent there goes nowhere, so it counts as no output.
class NoOutputTest : public ::testing::TestWithParam<ServerKind> {};

TEST_P(NoOutputTest, AServerWithoutOutputsHasNoSpeakers) {
    SoundServer server(GetParam(), false);
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    mixer::PulseMixer m;
    int notices = 0;
    EXPECT_TRUE(m.open([&] { ++notices; }));
    EXPECT_FALSE(m.findSpeakers());
    EXPECT_FALSE(m.speakersVolume());
    EXPECT_FALSE(m.isAvailable());

    // An output that appears later is taken up.
    SoundServer::pactl(
        {"load-module", "module-null-sink", "sink_name=late", SoundServer::kAwakeSink});
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.isAvailable(); }, kWaitMs));
    EXPECT_GE(notices, 1);
    ASSERT_TRUE(m.speakersVolume());
    EXPECT_EQ(m.speakersVolume()->max, 65536);
}

INSTANTIATE_TEST_SUITE_P(Servers, NoOutputTest,
                         ::testing::Values(ServerKind::PulseAudio, ServerKind::PipeWire),
                         [](const auto& info) { return kindName(info.param); });

TEST(PulseMixerAbsent, AServerThatNeverAnswersDoesNotHoldTheProgram) {
    SoundServer server(ServerKind::PulseAudio);
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    server.signal(SIGSTOP);
    mixer::PulseMixer m;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(m.open([] {}));
    EXPECT_GE(clock.elapsed(), mixer::PulseMixer::kOpenPatience.count() - 100)
        << "the server was not waited for";
    EXPECT_LT(clock.elapsed(), mixer::PulseMixer::kOpenPatience.count() + 1000);
    server.signal(SIGCONT);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
