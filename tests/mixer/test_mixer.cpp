// The volume bar on the real system mixer: ALSA's "default" device on a private PulseAudio
// server with a null sink, whose volume pactl reads and changes from outside.
#include "AlsaMixer.h"
#include "MasterVolume.h"
#include "TProgressBar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kSink = "lumvera_mixer_test";

// A PulseAudio server of the test's own, in a fresh runtime folder, with a null sink as its
// default output. The test process (and so the mixer) is pointed at it.
class PrivatePulse {
public:
    PrivatePulse() {
        if (!m_dir.isValid())
            return;
        const QString root = m_dir.path();
        QDir().mkpath(root + "/pulse");
        QDir().mkpath(root + "/state");
        writeFile(root + "/pulse.pa",
                  QString("load-module module-native-protocol-unix socket=%1/pulse/native "
                          "auth-anonymous=1\n"
                          "load-module module-null-sink sink_name=%2\n"
                          "set-default-sink %2\n")
                      .arg(root, kSink));
        writeFile(root + "/client.conf", "autospawn = no\n");
        // The mixer's sound-server client lives in this process: it must never start a server
        // of its own, and must find this one.
        qputenv("PULSE_CLIENTCONFIG", (root + "/client.conf").toLocal8Bit());
        qputenv("PULSE_COOKIE", (root + "/cookie").toLocal8Bit());
        qputenv("PULSE_SERVER", ("unix:" + root + "/pulse/native").toLocal8Bit());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", root);
        env.insert("PULSE_RUNTIME_PATH", root + "/pulse");
        env.insert("PULSE_STATE_PATH", root + "/state");
        // Each server would take the name org.PulseAudio1 on a session bus, and the second
        // one to start would give up: the servers of tests running side by side stay off it.
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        m_server.setProcessEnvironment(env);
        m_server.setProgram("pulseaudio");
        m_server.setArguments({"-n", "-F", root + "/pulse.pa", "--daemonize=no",
                               "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no",
                               "--system=no", "--log-target=file:" + root + "/pulse.log"});
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start();
        if (!m_server.waitForStarted(5000))
            return;
        for (int i = 0; i < 200 && !m_up; ++i) {
            QProcess info;
            info.setStandardOutputFile(QProcess::nullDevice());
            info.setStandardErrorFile(QProcess::nullDevice());
            info.start("pactl", {"info"});
            m_up = info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit &&
                   info.exitCode() == 0;
            if (!m_up)
                QTest::qSleep(25);
        }
    }
    ~PrivatePulse() { Stop(SIGTERM); }

    bool Up() const { return m_up; }

    void Stop(int signal) {
        if (m_server.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(m_server.processId()), signal);
        m_server.waitForFinished(5000);
    }

    static QString Pactl(const QStringList& args) {
        QProcess p;
        p.start("pactl", args);
        p.waitForFinished(5000);
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }
    static void SetVolume(const QStringList& channels) {
        Pactl(QStringList{"set-sink-volume", kSink} + channels);
    }
    // The raw volume of every channel of the sink, as pactl reports it.
    static std::vector<int> Volumes() {
        const QString out = Pactl({"get-sink-volume", kSink});
        std::vector<int> v;
        static const QRegularExpression re(R"(:\s*(\d+)\s*/)");
        for (auto it = re.globalMatch(out); it.hasNext();)
            v.push_back(it.next().captured(1).toInt());
        return v;
    }

private:
    static void writeFile(const QString& path, const QString& text) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
    }

    QTemporaryDir m_dir;
    QProcess m_server;
    bool m_up = false;
};

// The real mixer, with a log of what the volume code asks of it.
class LoggingMixer : public mixer::IMixer {
public:
    explicit LoggingMixer(std::shared_ptr<std::vector<std::string>> log) : m_log(std::move(log)) {}
    bool open(std::function<void()> onChange) override {
        m_log->push_back("Open");
        return m_real.open(std::move(onChange));
    }
    bool findSpeakers() override {
        m_log->push_back("FindSpeakers");
        return m_real.findSpeakers();
    }
    std::optional<mixer::VolumeControl> speakersVolume() override {
        m_log->push_back("SpeakersVolume");
        return m_real.speakersVolume();
    }
    bool read(int32_t& value) override {
        m_log->push_back("Read");
        return m_real.read(value);
    }
    bool write(int32_t value) override {
        m_log->push_back("Write");
        return m_real.write(value);
    }
    void close() override {
        m_log->push_back("Close");
        m_real.close();
    }
    const mixer::AlsaMixer& Real() const { return m_real; }

private:
    mixer::AlsaMixer m_real;
    std::shared_ptr<std::vector<std::string>> m_log;
};

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_bar = new vcl::TProgressBar(&m_window);
        m_bar->setGeometry(0, 0, 313, 17);
        m_window.resize(400, 100);
        m_window.show();
    }
    void TearDown() override {
        if (m_volume)
            m_volume->close();
    }

    // The volume wired to the bar as the main window wires it: the bar shows the range and the
    // value, and a change notice reads the mixer again unless the window is minimised.
    bool setup() {
        auto mixer = std::make_unique<LoggingMixer>(m_log);
        m_mixer = mixer.get();
        m_volume = std::make_unique<volume::MasterVolume>(std::move(mixer));
        QObject::connect(m_volume.get(), &volume::MasterVolume::rangeChanged, m_bar,
                         [this](int min, int max) {
                             m_bar->SetMin(min);
                             m_bar->SetMax(max);
                         });
        QObject::connect(m_volume.get(), &volume::MasterVolume::valueChanged, m_bar,
                         &vcl::TProgressBar::SetPosition);
        QObject::connect(m_volume.get(), &volume::MasterVolume::changeNoticed, m_bar, [this] {
            ++m_notices;
            if (!m_window.isMinimized())
                m_volume->refresh();
        });
        return m_volume->setUp();
    }

    std::shared_ptr<std::vector<std::string>> m_log = std::make_shared<std::vector<std::string>>();
    LoggingMixer* m_mixer = nullptr;
    std::unique_ptr<volume::MasterVolume> m_volume;
    QWidget m_window;
    vcl::TProgressBar* m_bar = nullptr;
    int m_notices = 0;
};

class ServerTest : public MixerTest {
protected:
    void SetUp() override {
        MixerTest::SetUp();
        ASSERT_TRUE(m_pulse.Up()) << "the private sound server did not start";
    }
    PrivatePulse m_pulse;
};

TEST_F(ServerTest, SetupTakesTheSinksRangeAndVolume) {
    PrivatePulse::SetVolume({"30000"});
    ASSERT_TRUE(setup());
    EXPECT_EQ(m_volume->minimum(), 0);
    EXPECT_EQ(m_volume->maximum(), 65536);
    EXPECT_EQ(m_bar->Min(), 0);
    EXPECT_EQ(m_bar->Max(), 65536);
    EXPECT_EQ(m_bar->Position(), 30000);
}

TEST_F(ServerTest, SetupReadsTheLoudestChannel) {
    PrivatePulse::SetVolume({"10000", "50000"});
    ASSERT_TRUE(setup());
    EXPECT_EQ(m_bar->Position(), 50000);
}

TEST_F(ServerTest, VolumeCommandsSetEveryChannelOfTheSink) {
    PrivatePulse::SetVolume({"10000", "30000"});
    ASSERT_TRUE(setup());
    m_volume->stepUp();
    EXPECT_EQ(m_bar->Position(), 30000 + 6553);
    EXPECT_EQ(PrivatePulse::Volumes(), (std::vector<int>{36553, 36553}));

    m_volume->stepDown();
    m_volume->stepDown();
    EXPECT_EQ(PrivatePulse::Volumes(), (std::vector<int>{23447, 23447}));

    m_volume->setFromPress(156, m_bar->Width());
    EXPECT_EQ(m_bar->Position(), 32663);
    EXPECT_EQ(PrivatePulse::Volumes(), (std::vector<int>{32663, 32663}));

    // Near the bottom the sink is silenced while the bar shows where it was pressed.
    m_volume->setFromPress(10, m_bar->Width());
    EXPECT_EQ(m_bar->Position(), 2094);
    EXPECT_EQ(PrivatePulse::Volumes(), (std::vector<int>{0, 0}));
}

TEST_F(ServerTest, AChangeMadeElsewhereReachesTheBar) {
    PrivatePulse::SetVolume({"30000"});
    ASSERT_TRUE(setup());
    PrivatePulse::SetVolume({"20000"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_bar->Position() == 20000; }, 5000))
        << "bar at " << m_bar->Position();
    // A mute is a change of another control: it re-reads the volume, which stays.
    const int before = m_notices;
    PrivatePulse::Pactl({"set-sink-mute", kSink, "1"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_notices > before; }, 5000));
    EXPECT_EQ(m_bar->Position(), 20000);
}

TEST_F(ServerTest, AChangeWhileMinimisedShowsOnlyWhenReadAgain) {
    PrivatePulse::SetVolume({"30000"});
    ASSERT_TRUE(setup());
    m_window.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window.isMinimized(); }, 2000));

    const int before = m_notices;
    PrivatePulse::SetVolume({"12345"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_notices > before; }, 5000))
        << "the change notice never came";
    EXPECT_EQ(m_bar->Position(), 30000);

    // Restored, the window reads the mixer again: the bar catches up, and follows from there.
    m_window.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window.isMinimized(); }, 2000));
    EXPECT_EQ(m_bar->Position(), 30000);
    m_volume->refresh();
    EXPECT_EQ(m_bar->Position(), 12345);
    PrivatePulse::SetVolume({"23456"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_bar->Position() == 23456; }, 5000));
}

struct KillCase {
    const char* name;
    int signal;
};

std::ostream& operator<<(std::ostream& os, const KillCase& c) {
    return os << c.name;
}

class KillTest : public ServerTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillTest, ServerGoingAwayEndsNoticesQuietly) {
    PrivatePulse::SetVolume({"30000"});
    ASSERT_TRUE(setup());
    ASSERT_TRUE(m_mixer->Real().isListening());
    m_pulse.Stop(GetParam().signal);

    const double cpuBefore = cpuSeconds();
    QTest::qWait(1000);
    const double cpuUsed = cpuSeconds() - cpuBefore;
    // A descriptor that stays ready after the server has gone must not keep the loop spinning.
    EXPECT_LT(cpuUsed, 0.3) << "CPU seconds used while idle";
    EXPECT_FALSE(m_mixer->Real().isListening()) << "the server's going away went unnoticed";
    EXPECT_EQ(m_bar->Position(), 30000);

    // The commands harm nothing, and the bar shows no volume that no output took.
    m_volume->stepUp();
    EXPECT_EQ(m_bar->Position(), 30000);
    m_volume->setFromPress(100, m_bar->Width());
    m_volume->refresh();
    QTest::qWait(100);
    m_volume->close();
    EXPECT_EQ(m_log->back(), "Close");
}

INSTANTIATE_TEST_SUITE_P(Mixer, KillTest,
                         ::testing::Values(KillCase{"Terminated", SIGTERM},
                                           KillCase{"Killed", SIGKILL}),
                         [](const auto& info) { return std::string(info.param.name); });

bool soundCardPresent() {
    const QStringList controls = QDir("/dev/snd").entryList({"controlC*"}, QDir::System);
    return !controls.isEmpty();
}

// The window's message for this case is tested with the window.
TEST_F(MixerTest, NoSoundServerFindsNoSpeakersAndDoesNothing) {
    if (soundCardPresent())
        GTEST_SKIP()
            << "a sound card is present; this needs a machine with neither server nor card";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile conf(dir.filePath("client.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("autospawn = no\n");
    conf.close();
    qputenv("PULSE_CLIENTCONFIG", conf.fileName().toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + dir.filePath("missing/native")).toLocal8Bit());

    EXPECT_FALSE(setup());
    EXPECT_FALSE(m_volume->isReady());

    m_log->clear();
    m_volume->stepUp();
    m_volume->stepDown();
    m_volume->setFromPress(200, m_bar->Width());
    m_volume->refresh();
    QTest::qWait(100);
    m_volume->close();
    // The refresh only looked for speakers again.
    EXPECT_EQ(*m_log, std::vector<std::string>{"FindSpeakers"});
    EXPECT_EQ(m_bar->Min(), 0);
    EXPECT_EQ(m_bar->Max(), 100);
    EXPECT_EQ(m_bar->Position(), 0);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
