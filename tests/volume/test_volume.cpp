// The volume bar's arithmetic against a scripted mixer: set-up order, steps and their limits,
// the write threshold, the press on the bar with its rounding, change notices and the close.
#include "MessageBoxes.h"
#include "Mixer.h"
#include "TProgressBar.h"
#include "Volume.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What the scripted mixer answers, and what it was asked. The test keeps it after the mixer
// itself has been handed to the set-up.
struct Script {
    bool opens = true;
    bool speakers = true;
    std::optional<mixer::VolumeControl> control = mixer::VolumeControl{7, 0, 65535};
    int32_t value = 0;
    bool readFails = false;

    std::vector<std::string> calls;
    std::vector<int32_t> writes;
    std::function<void()> onChange;
};

class ScriptedMixer : public mixer::IMixer {
public:
    explicit ScriptedMixer(std::shared_ptr<Script> s) : m_s(std::move(s)) {}
    bool Open(std::function<void()> onChange) override {
        m_s->calls.push_back("Open");
        m_s->onChange = std::move(onChange);
        return m_s->opens;
    }
    bool FindSpeakers() override {
        m_s->calls.push_back("FindSpeakers");
        return m_s->speakers;
    }
    std::optional<mixer::VolumeControl> SpeakersVolume() override {
        m_s->calls.push_back("SpeakersVolume");
        return m_s->control;
    }
    bool Read(int32_t& value) override {
        m_s->calls.push_back("Read");
        if (m_s->readFails)
            return false;
        value = m_s->value;
        return true;
    }
    bool Write(int32_t value) override {
        m_s->calls.push_back("Write");
        m_s->writes.push_back(value);
        m_s->value = value;
        return true;
    }
    void Close() override { m_s->calls.push_back("Close"); }

private:
    std::shared_ptr<Script> m_s;
};

// Closes the set-up message whenever it comes up, noting its text; duringBox runs while the
// box is still open.
class MessageCatcher {
public:
    explicit MessageCatcher(std::function<void()> duringBox = {})
        : m_duringBox(std::move(duringBox)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->objectName() != vcl::kMessageBoxName)
                return;
            texts.push_back(box->text());
            if (m_duringBox)
                m_duringBox();
            box->accept();
        });
        m_timer.start(5);
    }
    std::vector<QString> texts;

private:
    QTimer m_timer;
    std::function<void()> m_duringBox;
};

class VolumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_bar = new vcl::TProgressBar(&m_window);
        m_bar->resize(313, 17);
    }

    // Runs the set-up with the script as it stands; the mixer's notices go to the handler as the
    // main window routes them.
    bool setup() {
        return volume::MixerSetup(
            &m_window, m_bar, [this] { volume::MixerControlChange(&m_window, m_bar); },
            std::make_unique<ScriptedMixer>(m_script));
    }
    // Set-up, then the bar at the given position with the call log cleared.
    void readyAt(int32_t position) {
        ASSERT_TRUE(setup());
        m_bar->SetPosition(position);
        ASSERT_EQ(m_bar->Position(), position);
        m_script->calls.clear();
        m_script->writes.clear();
    }

    std::shared_ptr<Script> m_script = std::make_shared<Script>();
    QWidget m_window;
    vcl::TProgressBar* m_bar = nullptr;
};

TEST_F(VolumeTest, SetupGivesTheBarTheControlsRangeAndValueInOrder) {
    m_script->control = mixer::VolumeControl{42, 100, 5000};
    m_script->value = 2500;
    ASSERT_TRUE(setup());
    EXPECT_TRUE(volume::MixerReady);
    EXPECT_EQ(volume::VolumeControlId, 42u);
    EXPECT_EQ(volume::VolumeMin, 100);
    EXPECT_EQ(volume::VolumeMax, 5000);
    EXPECT_EQ(volume::VolumeValue, 2500);
    EXPECT_EQ(m_bar->Min(), 100);
    EXPECT_EQ(m_bar->Max(), 5000);
    EXPECT_EQ(m_bar->Position(), 2500);
    EXPECT_EQ(m_script->calls,
              (std::vector<std::string>{"Open", "FindSpeakers", "SpeakersVolume", "Read"}));
}

TEST_F(VolumeTest, SetupTakesARangeAboveTheFormRange) {
    // The bar's range has to move past its form maximum of 100 in one go.
    m_script->control = mixer::VolumeControl{1, 200, 300};
    m_script->value = 250;
    ASSERT_TRUE(setup());
    EXPECT_EQ(m_bar->Min(), 200);
    EXPECT_EQ(m_bar->Max(), 300);
    EXPECT_EQ(m_bar->Position(), 250);
}

struct NoSpeakersCase {
    const char* name;
    bool opens;
};

class NoSpeakersTest : public VolumeTest, public ::testing::WithParamInterface<NoSpeakersCase> {};

TEST_P(NoSpeakersTest, MessageOnceThenEveryOperationDoesNothing) {
    m_script->opens = GetParam().opens;
    m_script->speakers = false;
    int readsDuringBox = -1;
    MessageCatcher catcher([this, &readsDuringBox] {
        // A notice that arrives while the message is up finds the mixer not ready.
        m_script->value = 30000;
        if (m_script->onChange)
            m_script->onChange();
        readsDuringBox =
            static_cast<int>(std::count(m_script->calls.begin(), m_script->calls.end(), "Read"));
    });
    EXPECT_FALSE(setup());
    ASSERT_EQ(catcher.texts.size(), 1u);
    EXPECT_EQ(catcher.texts[0], QString("?????? ?? ?????? !"));
    EXPECT_EQ(readsDuringBox, 0);
    EXPECT_FALSE(volume::MixerReady);
    EXPECT_EQ(m_script->calls, (std::vector<std::string>{"Open", "FindSpeakers"}));

    m_script->calls.clear();
    volume::VolumeUp(m_bar);
    volume::VolumeDown(m_bar);
    volume::VolumeBarMouseDown(m_bar, 200);
    if (m_script->onChange)
        m_script->onChange();
    volume::MixerControlChange(&m_window, m_bar);
    volume::MixerClose();
    EXPECT_TRUE(m_script->calls.empty());
    EXPECT_EQ(m_bar->Min(), 0);
    EXPECT_EQ(m_bar->Max(), 100);
    EXPECT_EQ(m_bar->Position(), 0);
    EXPECT_EQ(catcher.texts.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Volume, NoSpeakersTest,
                         ::testing::Values(NoSpeakersCase{"NoDevice", false},
                                           NoSpeakersCase{"NoSpeakersDestination", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VolumeTest, SpeakersWithoutAUsableVolumeControlStayReadyAndWriteNothing) {
    m_script->control = std::nullopt;
    m_script->value = 30000;
    EXPECT_TRUE(setup());
    EXPECT_TRUE(volume::MixerReady);
    EXPECT_EQ(m_script->calls,
              (std::vector<std::string>{"Open", "FindSpeakers", "SpeakersVolume"}));

    m_script->calls.clear();
    volume::VolumeUp(m_bar);
    volume::VolumeDown(m_bar);
    volume::VolumeBarMouseDown(m_bar, 300);
    m_script->onChange();
    EXPECT_TRUE(m_script->calls.empty());
    EXPECT_EQ(m_bar->Min(), 0);
    EXPECT_EQ(m_bar->Max(), 100);
    EXPECT_EQ(m_bar->Position(), 0);

    volume::MixerClose();
    EXPECT_EQ(m_script->calls, (std::vector<std::string>{"Close"}));
}

TEST_F(VolumeTest, CloseWhenReadyClosesOnce) {
    readyAt(0);
    volume::MixerClose();
    volume::MixerClose();
    EXPECT_EQ(m_script->calls, (std::vector<std::string>{"Close"}));
}

TEST_F(VolumeTest, VolumeUpStepsATenthOfTheRangeAndStopsAtMax) {
    readyAt(0);
    std::vector<int32_t> expected;
    for (int k = 1; k <= 10; ++k)
        expected.push_back(6553 * k);
    expected.push_back(65535);
    std::vector<int32_t> positions;
    for (int i = 0; i < 11; ++i) {
        volume::VolumeUp(m_bar);
        positions.push_back(m_bar->Position());
    }
    EXPECT_EQ(positions, expected);
    EXPECT_EQ(positions[9], 65530);
    // Every one of these is above the threshold, so it is written as it stands.
    EXPECT_EQ(m_script->writes, expected);
}

TEST_F(VolumeTest, VolumeDownStepsToFiveThenZeroWritingSilence) {
    readyAt(65535);
    std::vector<int32_t> positions;
    for (int i = 0; i < 11; ++i) {
        volume::VolumeDown(m_bar);
        positions.push_back(m_bar->Position());
    }
    std::vector<int32_t> expected;
    for (int k = 1; k <= 10; ++k)
        expected.push_back(65535 - 6553 * k);
    expected.push_back(0);
    EXPECT_EQ(positions, expected);
    ASSERT_EQ(m_script->writes.size(), 11u);
    EXPECT_EQ(positions[9], 5);
    EXPECT_EQ(m_script->writes[9], 0);  // 5 is written as silence...
    EXPECT_EQ(m_script->writes[10], 0); // ...and so is the floor.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(m_script->writes[i], positions[i]) << "press " << i + 1;
}

struct StepCase {
    int32_t min, max, start;
    bool up;
    int32_t position, written;
};

std::ostream& operator<<(std::ostream& os, const StepCase& c) {
    return os << c.min << ".." << c.max << " from " << c.start << (c.up ? " up" : " down");
}

class StepTest : public VolumeTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, PositionAndWrittenValue) {
    const StepCase c = GetParam();
    m_script->control = mixer::VolumeControl{1, c.min, c.max};
    readyAt(c.start);
    c.up ? volume::VolumeUp(m_bar) : volume::VolumeDown(m_bar);
    EXPECT_EQ(m_bar->Position(), c.position);
    EXPECT_EQ(m_script->writes, std::vector<int32_t>{c.written});
}

constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Volume, StepTest,
    ::testing::Values(
        // The threshold: 4000 is silence, 4001 is not.
        StepCase{0, 65535, 10553, false, 4000, 0}, StepCase{0, 65535, 10554, false, 4001, 4001},
        StepCase{0, 65535, 0, true, 6553, 6553},
        // A range under 10 wide has no step: the position is written again (or silence).
        StepCase{0, 9, 5, true, 5, 0}, StepCase{0, 9, 5, false, 5, 0},
        StepCase{10000, 10009, 10005, true, 10005, 10005},
        StepCase{10000, 10009, 10005, false, 10005, 10005},
        // A maximum of 4000 or less can only be set to silence.
        StepCase{0, 4000, 3000, true, 3400, 0}, StepCase{0, 4000, 4000, true, 4000, 0},
        // Negative bounds.
        StepCase{-100, -1, -50, true, -41, 0}, StepCase{-100, -1, -95, false, -100, 0},
        // Ranges as wide as 32 bits allow neither wrap the step nor the position.
        StepCase{kIntMin, kIntMax, kIntMax - 5, true, kIntMax, kIntMax},
        StepCase{kIntMin, kIntMax, kIntMin + 5, false, kIntMin, 0}));

struct PressCase {
    int32_t min, max;
    int width, x;
    int32_t position, written;
};

std::ostream& operator<<(std::ostream& os, const PressCase& c) {
    return os << c.min << ".." << c.max << " width " << c.width << " at " << c.x;
}

class PressTest : public VolumeTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, PositionAndWrittenValue) {
    const PressCase c = GetParam();
    m_script->control = mixer::VolumeControl{1, c.min, c.max};
    readyAt(c.min);
    m_bar->resize(c.width, m_bar->height());
    ASSERT_EQ(m_bar->Width(), c.width);
    volume::VolumeBarMouseDown(m_bar, c.x);
    EXPECT_EQ(m_bar->Position(), c.position);
    EXPECT_EQ(m_script->writes, std::vector<int32_t>{c.written});
}

INSTANTIATE_TEST_SUITE_P(
    Volume, PressTest,
    ::testing::Values(PressCase{0, 65535, 313, 0, 0, 0}, PressCase{0, 65535, 313, 19, 3978, 0},
                      PressCase{0, 65535, 313, 20, 4188, 4188},
                      PressCase{0, 65535, 313, 156, 32663, 32663},
                      PressCase{0, 65535, 313, 312, 65326, 65326},
                      // Halves go to the even neighbour.
                      PressCase{0, 5, 2, 1, 2, 0}, PressCase{0, 7, 2, 1, 4, 0},
                      PressCase{-3, 0, 2, 1, -2, 0},
                      // Above the threshold the rounded value itself is written.
                      PressCase{0, 8001, 2, 1, 4000, 0}, PressCase{0, 8003, 2, 1, 4002, 4002},
                      PressCase{4001, 4001, 313, 100, 4001, 4001}));

TEST_F(VolumeTest, PressDecidesTheThresholdByTheComputedValue) {
    // Left of the bar's start the computed value falls below the range, where the bar holds
    // its minimum of 5000; the threshold looks at the computed value all the same.
    m_script->control = mixer::VolumeControl{1, 5000, 6000};
    readyAt(5500);
    m_bar->resize(100, m_bar->height());
    volume::VolumeBarMouseDown(m_bar, -100); // 4000: silence
    EXPECT_EQ(m_bar->Position(), 5000);
    volume::VolumeBarMouseDown(m_bar, -99); // 4010: the bar's position is written
    EXPECT_EQ(m_bar->Position(), 5000);
    EXPECT_EQ(m_script->writes, (std::vector<int32_t>{0, 5000}));
}

TEST(PressValue, RoundsHalvesToEven) {
    EXPECT_EQ(volume::PressValue(0, 5, 1, 2), 2);
    EXPECT_EQ(volume::PressValue(0, 7, 1, 2), 4);
    EXPECT_EQ(volume::PressValue(-3, 0, 1, 2), -2);
    EXPECT_EQ(volume::PressValue(0, 65535, 312, 313), 65326);
    EXPECT_EQ(volume::PressValue(kIntMin, kIntMax, 1, 1), kIntMax);
}

TEST_F(VolumeTest, ChangeNoticeReadsTheVolumeIntoTheBar) {
    readyAt(1000);
    m_script->value = 40000;
    m_script->onChange();
    EXPECT_EQ(m_bar->Position(), 40000);
    EXPECT_EQ(volume::VolumeValue, 40000);
    EXPECT_EQ(m_script->calls, (std::vector<std::string>{"Read"}));
}

TEST_F(VolumeTest, ChangeNoticeIsIgnoredWhileMinimised) {
    readyAt(1000);
    m_window.showMinimized();
    ASSERT_TRUE(m_window.isMinimized());
    m_script->value = 40000;
    m_script->onChange();
    EXPECT_EQ(m_bar->Position(), 1000);
    EXPECT_TRUE(m_script->calls.empty());

    // Restoring does not catch up; the next notice does.
    m_window.showNormal();
    ASSERT_FALSE(m_window.isMinimized());
    EXPECT_EQ(m_bar->Position(), 1000);
    m_script->onChange();
    EXPECT_EQ(m_bar->Position(), 40000);
}

TEST_F(VolumeTest, FailedReadKeepsTheLastValueSentOrRead) {
    m_script->value = 30000;
    readyAt(30000);
    m_script->readFails = true;
    m_script->onChange();
    EXPECT_EQ(m_bar->Position(), 30000);

    // The bar shows 5 but silence was sent; a read that fails hands on what was sent.
    m_bar->SetPosition(6558);
    volume::VolumeDown(m_bar);
    EXPECT_EQ(m_bar->Position(), 5);
    m_script->onChange();
    EXPECT_EQ(m_bar->Position(), 0);
    EXPECT_EQ(volume::VolumeValue, 0);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
