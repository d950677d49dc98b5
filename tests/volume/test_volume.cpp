// The master volume against a scripted mixer: set-up order, steps and their limits, the write
// threshold, the press on the bar with its rounding, change notices and the close.
#include "MasterVolume.h"
#include "ScriptedMixer.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using testsupport::MixerScript;
using testsupport::ScriptedMixer;
using volume::MasterVolume;

namespace {

class VolumeTest : public ::testing::Test {
protected:
    // The volume on the script as it stands; its change notices read the mixer again, as the
    // window has them do while it is not minimised.
    MasterVolume& volume() {
        if (!m_volume) {
            m_volume = std::make_unique<MasterVolume>(std::make_unique<ScriptedMixer>(m_script));
            QObject::connect(m_volume.get(), &MasterVolume::changeNoticed, m_volume.get(),
                             &MasterVolume::refresh);
        }
        return *m_volume;
    }
    bool setup() { return volume().setUp(); }
    // Set-up with the mixer at the given value, then the call log cleared.
    void readyAt(int32_t position) {
        m_script->value = position;
        ASSERT_TRUE(setup());
        ASSERT_EQ(volume().value(), position);
        m_script->calls.clear();
        m_script->writes.clear();
    }
    int32_t position() { return volume().value(); }

    std::shared_ptr<MixerScript> m_script = std::make_shared<MixerScript>();
    std::unique_ptr<MasterVolume> m_volume;
};

TEST_F(VolumeTest, SetupAnnouncesTheControlsRangeThenItsValue) {
    m_script->control = mixer::VolumeControl{42, 100, 5000};
    m_script->value = 2500;
    std::vector<std::string> order;
    QObject::connect(&volume(), &MasterVolume::rangeChanged, [&](int min, int max) {
        order.push_back("range " + std::to_string(min) + ".." + std::to_string(max));
    });
    QObject::connect(&volume(), &MasterVolume::valueChanged,
                     [&](int v) { order.push_back("value " + std::to_string(v)); });
    ASSERT_TRUE(setup());
    EXPECT_TRUE(volume().isReady());
    EXPECT_EQ(volume().minimum(), 100);
    EXPECT_EQ(volume().maximum(), 5000);
    EXPECT_EQ(volume().value(), 2500);
    EXPECT_EQ(order, (std::vector<std::string>{"range 100..5000", "value 2500"}));
    EXPECT_EQ(m_script->calls,
              (std::vector<std::string>{"Open", "FindSpeakers", "SpeakersVolume", "Read"}));
}

struct NoSpeakersCase {
    const char* name;
    bool opens;
};

class NoSpeakersTest : public VolumeTest, public ::testing::WithParamInterface<NoSpeakersCase> {};

TEST_P(NoSpeakersTest, EveryOperationDoesNothing) {
    m_script->opens = GetParam().opens;
    m_script->speakers = false;
    QSignalSpy values(&volume(), &MasterVolume::valueChanged);
    EXPECT_FALSE(setup());
    EXPECT_FALSE(volume().isReady());
    EXPECT_EQ(m_script->calls, (std::vector<std::string>{"Open", "FindSpeakers"}));

    m_script->calls.clear();
    volume().stepUp();
    volume().stepDown();
    volume().setFromPress(200, 313);
    m_script->changeElsewhere(30000);
    volume().refresh();
    volume().close();
    EXPECT_TRUE(m_script->calls.empty());
    EXPECT_EQ(volume().minimum(), 0);
    EXPECT_EQ(volume().maximum(), 100);
    EXPECT_EQ(volume().value(), 0);
    EXPECT_EQ(values.count(), 0);
    // The mixer is not closed at the end either: the set-up had not succeeded.
    m_volume.reset();
    EXPECT_TRUE(m_script->calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Volume, NoSpeakersTest,
                         ::testing::Values(NoSpeakersCase{"NoDevice", false},
                                           NoSpeakersCase{"NoSpeakersDestination", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VolumeTest, SpeakersWithoutAUsableVolumeControlStayReadyAndWriteNothing) {
    m_script->control = std::nullopt;
    m_script->value = 30000;
    EXPECT_TRUE(setup());
    EXPECT_TRUE(volume().isReady());
    EXPECT_EQ(m_script->calls,
              (std::vector<std::string>{"Open", "FindSpeakers", "SpeakersVolume"}));

    m_script->calls.clear();
    volume().stepUp();
    volume().stepDown();
    volume().setFromPress(300, 313);
    m_script->changeElsewhere(30000);
    EXPECT_TRUE(m_script->calls.empty());
    EXPECT_EQ(volume().minimum(), 0);
    EXPECT_EQ(volume().maximum(), 100);
    EXPECT_EQ(volume().value(), 0);

    volume().close();
    EXPECT_EQ(m_script->calls, (std::vector<std::string>{"Close"}));
}

TEST_F(VolumeTest, CloseWhenReadyClosesOnce) {
    readyAt(0);
    volume().close();
    volume().close();
    m_volume.reset();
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
        volume().stepUp();
        positions.push_back(position());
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
        volume().stepDown();
        positions.push_back(position());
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
    c.up ? volume().stepUp() : volume().stepDown();
    EXPECT_EQ(position(), c.position);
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
    volume().setFromPress(c.x, c.width);
    EXPECT_EQ(position(), c.position);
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
    volume().setFromPress(-100, 100); // 4000: silence
    EXPECT_EQ(position(), 5000);
    volume().setFromPress(-99, 100); // 4010: the bar's position is written
    EXPECT_EQ(position(), 5000);
    EXPECT_EQ(m_script->writes, (std::vector<int32_t>{0, 5000}));
}

TEST(PressValue, RoundsHalvesToEven) {
    EXPECT_EQ(MasterVolume::pressValue(0, 5, 1, 2), 2);
    EXPECT_EQ(MasterVolume::pressValue(0, 7, 1, 2), 4);
    EXPECT_EQ(MasterVolume::pressValue(-3, 0, 1, 2), -2);
    EXPECT_EQ(MasterVolume::pressValue(0, 65535, 312, 313), 65326);
    EXPECT_EQ(MasterVolume::pressValue(kIntMin, kIntMax, 1, 1), kIntMax);
}

TEST_F(VolumeTest, ChangeNoticeReadsTheVolume) {
    readyAt(1000);
    QSignalSpy values(&volume(), &MasterVolume::valueChanged);
    m_script->changeElsewhere(40000);
    EXPECT_EQ(position(), 40000);
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(values.at(0).at(0).toInt(), 40000);
    EXPECT_EQ(m_script->calls, (std::vector<std::string>{"Read"}));
}

TEST_F(VolumeTest, FailedReadKeepsTheLastValueSentOrRead) {
    readyAt(6558);
    m_script->readFails = true;
    m_script->changeElsewhere(30000);
    EXPECT_EQ(position(), 6558);

    // The bar shows 5 but silence was sent; a read that fails hands on what was sent.
    volume().stepDown();
    EXPECT_EQ(position(), 5);
    EXPECT_EQ(m_script->writes, std::vector<int32_t>{0});
    m_script->changeElsewhere(30000);
    EXPECT_EQ(position(), 0);
}

TEST_F(VolumeTest, NothingAfterTheClose) {
    readyAt(30000);
    volume().close();
    m_script->calls.clear();
    volume().stepUp();
    volume().setFromPress(10, 313);
    volume().refresh();
    EXPECT_TRUE(m_script->calls.empty());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
