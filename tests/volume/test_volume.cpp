// The master volume against a scripted mixer: set-up order, steps and their limits, the write
// threshold, the press on the bar with its rounding, change notices and the close.
#include "MasterVolume.h"
#include "ScriptedMixer.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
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

// Each test fills in m_script, drives the volume and then reads the script's call and write logs.
// The script is shared with the ScriptedMixer inside the volume, so a change to it takes effect
// while the volume is alive.
class VolumeTest : public ::testing::Test {
protected:
    // The volume on the script as it stands; its change notices read the mixer again, as the
    // window has them do while it is not minimised.
    MasterVolume& volume() {
        // Built on first use, so that a test can change the script first and can connect to
        // signals through volume() before it calls setup().
        if (!m_volume) {
            m_volume = std::make_unique<MasterVolume>(std::make_unique<ScriptedMixer>(m_script));
            // With the volume as its own receiver, the connection ends when the volume is
            // destroyed. It is what turns changeElsewhere() into a fresh read in the tests below.
            QObject::connect(m_volume.get(), &MasterVolume::changeNoticed, m_volume.get(),
                             &MasterVolume::refresh);
        }
        return *m_volume;
    }
    bool setup() { return volume().setUp(); }
    // Set-up with the mixer at the given value, then the call log cleared.
    void readyAt(int32_t position) {
        // The value has to be in the script before set-up, since set-up reads it. It must lie
        // within the control's range: the bar holds a value outside it at a bound, and the check
        // of value() below would fail.
        m_script->value = position;
        // A failed ASSERT leaves this helper but not the test that called it; the test runs on,
        // already marked as failed.
        ASSERT_TRUE(setup());
        ASSERT_EQ(volume().value(), position);
        // Drops the calls of set-up itself, so that a test can compare the whole log with what its
        // own commands caused.
        m_script->calls.clear();
        m_script->writes.clear();
    }
    int32_t position() { return volume().value(); }

    // Held here as well as in the mixer, so the logs can still be read after m_volume.reset() has
    // destroyed the volume.
    std::shared_ptr<MixerScript> m_script = std::make_shared<MixerScript>();
    std::unique_ptr<MasterVolume> m_volume;
};

TEST_F(VolumeTest, SetupAnnouncesTheControlsRangeThenItsValue) {
    m_script->control = mixer::VolumeControl{42, 100, 5000};
    m_script->value = 2500;
    // Both signals write into one list, which proves their order and not just that each came. The
    // value 2500 lies outside the 0..100 that a volume without speakers reports, so a receiver
    // that limits values to its range needs the new range first.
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
    EXPECT_EQ(m_script->calls, (std::vector<std::string>{"Open", "FindSpeakers", "SpeakersVolume",
                                                         "Read", "ReadMuted"}));
}

struct NoSpeakersCase {
    const char* name;
    bool opens;
};

// Runs the same expectations for a device that does not open and for one that opens but has no
// speakers; the two must be indistinguishable afterwards.
class NoSpeakersTest : public VolumeTest, public ::testing::WithParamInterface<NoSpeakersCase> {};

TEST_P(NoSpeakersTest, EveryOperationDoesNothing) {
    m_script->opens = GetParam().opens;
    m_script->speakers = false;
    QSignalSpy values(&volume(), &MasterVolume::valueChanged);
    EXPECT_FALSE(setup());
    EXPECT_FALSE(volume().isReady());
    // The speakers are looked for even when Open has failed, so the log is the same in both cases.
    EXPECT_EQ(m_script->calls, (std::vector<std::string>{"Open", "FindSpeakers"}));

    m_script->calls.clear();
    volume().stepUp();
    volume().stepDown();
    volume().setFromPress(200, 313);
    // A notice and a refresh only look for speakers again; none came.
    m_script->changeElsewhere(30000);
    volume().refresh();
    // One entry is from the notice and one from the direct refresh(); the two steps and the press
    // add none.
    EXPECT_EQ(m_script->calls, (std::vector<std::string>{"FindSpeakers", "FindSpeakers"}));
    m_script->calls.clear();
    volume().close();
    // The speakers are there from now on, so an empty log can come only from the close and not
    // from a search that found nothing.
    m_script->speakers = true;
    m_script->changeElsewhere(30000);
    EXPECT_TRUE(m_script->calls.empty()) << "looked for speakers after the close";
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

// A sound server that starts after the program, or one that gets its first output later.
TEST_F(VolumeTest, SpeakersThatComeLaterAreTakenUpAtTheNextNotice) {
    m_script->speakers = false;
    m_script->control = mixer::VolumeControl{3, 0, 65536};
    ASSERT_FALSE(setup());
    std::vector<std::string> order;
    QObject::connect(&volume(), &MasterVolume::rangeChanged, [&](int min, int max) {
        order.push_back("range " + std::to_string(min) + ".." + std::to_string(max));
    });
    QObject::connect(&volume(), &MasterVolume::valueChanged,
                     [&](int v) { order.push_back("value " + std::to_string(v)); });
    // Removes the Open and FindSpeakers of the failed set-up, so the list below shows that the
    // late start does not open the mixer a second time.
    m_script->calls.clear();

    m_script->speakers = true;
    m_script->changeElsewhere(30000);
    EXPECT_TRUE(volume().isReady());
    EXPECT_EQ(order, (std::vector<std::string>{"range 0..65536", "value 30000"}));
    EXPECT_EQ(m_script->calls,
              (std::vector<std::string>{"FindSpeakers", "SpeakersVolume", "Read", "ReadMuted"}));
    volume().stepDown();
    // The step is the range divided by ten without its remainder: 65536 / 10 = 6553, so 23447 is
    // written.
    EXPECT_EQ(m_script->writes, std::vector<int32_t>{30000 - 6553});
    volume().close();
    // Taking up the speakers late counts as a set-up that succeeded, so the mixer is now closed,
    // unlike in NoSpeakersTest.
    EXPECT_EQ(m_script->calls.back(), "Close");
}

// Being ready depends on the speakers, not on their control. Without a control there is nothing to
// read, so the scripted 30000 never reaches the bar.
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
    // Unlike a volume without speakers, this one does not search again on a notice: its speakers
    // are already found.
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
    // Two calls of close() and the destruction of the volume together leave a single Close in the
    // log.
    EXPECT_EQ(m_script->calls, (std::vector<std::string>{"Close"}));
}

TEST_F(VolumeTest, VolumeUpStepsATenthOfTheRangeAndStopsAtMax) {
    readyAt(0);
    std::vector<int32_t> expected;
    for (int k = 1; k <= 10; ++k)
        expected.push_back(6553 * k);
    // Ten steps of 6553 reach 65530. An eleventh full step would give 72083, so the position is
    // held at 65535 and the last step covers just 5.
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
    // After ten steps 65535 - 65530 = 5 is left; the eleventh would give -6548 and is held at 0.
    expected.push_back(0);
    EXPECT_EQ(positions, expected);
    ASSERT_EQ(m_script->writes.size(), 11u);
    EXPECT_EQ(positions[9], 5);
    EXPECT_EQ(m_script->writes[9], 0);  // 5 is written as silence...
    EXPECT_EQ(m_script->writes[10], 0); // ...and so is the floor.
    // The first nine stay above the threshold; the lowest of them is 65535 - 9 * 6553 = 6558.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(m_script->writes[i], positions[i]) << "press " << i + 1;
}

// position is what the bar shows after the step and written is what the mixer receives. They
// differ where a position of 4000 or less is sent as 0 while the bar keeps its place.
struct StepCase {
    int32_t min, max, start;
    bool up;
    int32_t position, written;
};

// GoogleTest prints the parameter through this operator, so a failure names the range and the
// start instead of raw bytes.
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
    // Exactly one write is expected for each step, even where the position does not move.
    EXPECT_EQ(m_script->writes, std::vector<int32_t>{c.written});
}

constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

// The step is a tenth of the width, rounded down. 10553 - 6553 = 4000 is silence, 10554 - 6553 =
// 4001 is not. 0..9 gives 9 / 10 = 0, so 5 stays 5. 0..4000 steps by 400, from 3000 to 3400.
// -100..-1 is 99 wide and steps by 9: -50 becomes -41, and -95 would become -104 but is held at
// -100. The full 32-bit range is 4294967295 wide, more than an int32_t can hold.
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

// The width comes before x here, whereas setFromPress() takes x first; keep this in mind when
// adding cases.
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
    // Starting at the minimum makes the press at x = 0 a press that moves nothing, and it must
    // still write once.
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
    // Starts away from the minimum, so the first press has to move the bar. The computed values
    // are 5000 + 1000 * -100 / 100 = 4000 and 5000 + 1000 * -99 / 100 = 4010.
    readyAt(5500);
    volume().setFromPress(-100, 100); // 4000: silence
    EXPECT_EQ(position(), 5000);
    volume().setFromPress(-99, 100); // 4010: the bar's position is written
    EXPECT_EQ(position(), 5000);
    EXPECT_EQ(m_script->writes, (std::vector<int32_t>{0, 5000}));
}

// Needs no mixer, since pressValue() is static. -3 + 1.5 = -1.5 goes to -2, the even neighbour,
// and the last case needs a width that does not fit in 32 bits.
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
    // A volume that is ready goes straight to reading the level and the mute, without another
    // search for speakers.
    EXPECT_EQ(m_script->calls, (std::vector<std::string>{"Read", "ReadMuted"}));
}

TEST_F(VolumeTest, FailedReadKeepsTheLastValueSentOrRead) {
    // 6558 is one step of 6553 above 5, so a single step down ends below the threshold and makes
    // the bar and the written value differ.
    readyAt(6558);
    m_script->readFails = true;
    m_script->changeElsewhere(30000);
    EXPECT_EQ(position(), 6558);

    // The bar shows 5 but silence was sent; a read that fails hands on what was sent.
    volume().stepDown();
    EXPECT_EQ(position(), 5);
    EXPECT_EQ(m_script->writes, std::vector<int32_t>{0});
    m_script->changeElsewhere(30000);
    // The failed read falls back on the 0 that was written, so the bar drops from 5 to 0; the
    // 30000 set elsewhere stays unseen.
    EXPECT_EQ(position(), 0);
}

// A write the mixer refuses leaves the output as it was; the bar shows that, not the value it
// would have had.
struct FailedWriteCase {
    const char* name;
    int32_t value;
    std::function<void(MasterVolume&)> act;
    // What a Volume Up writes afterwards, once the mixer takes writes again.
    int32_t next;
};

std::ostream& operator<<(std::ostream& os, const FailedWriteCase& c) {
    return os << c.name;
}

class FailedWriteTest : public VolumeTest, public ::testing::WithParamInterface<FailedWriteCase> {};

TEST_P(FailedWriteTest, TheBarShowsWhatTheOutputKept) {
    const FailedWriteCase c = GetParam();
    m_script->control = mixer::VolumeControl{1, 0, 65536};
    // The speakers may go beyond the bar's 65536, up to 99957, which the case that starts at 70000
    // needs.
    m_script->maximum = 99957;
    m_script->value = c.value;
    ASSERT_TRUE(setup());
    // Taken from the bar and not from c.value: at 70000 the bar shows its maximum, 65536.
    const int32_t shown = position();
    m_script->writeFails = true;
    QSignalSpy values(&volume(), &MasterVolume::valueChanged);
    c.act(volume());
    EXPECT_EQ(position(), shown);
    // How many changes are announced is left open; the last one must bring the bar back to where
    // it was.
    ASSERT_FALSE(values.isEmpty());
    EXPECT_EQ(values.last().at(0).toInt(), shown);
    EXPECT_EQ(m_script->value, c.value);

    // The next step goes from what the output has.
    m_script->writeFails = false;
    volume().stepUp();
    // The log was not cleared in between, so this also shows that the refused write is not in it.
    EXPECT_EQ(m_script->writes, std::vector<int32_t>{c.next});
}

// The next step starts from the output: 30000 + 6553 = 36553. Had the refused step down been kept,
// it would start at 23447 and write 30000. From 70000 it gives 76553; counted from the full bar it
// would be 72089.
INSTANTIATE_TEST_SUITE_P(
    Volume, FailedWriteTest,
    ::testing::Values(
        FailedWriteCase{"VolumeUp", 30000, [](MasterVolume& v) { v.stepUp(); }, 36553},
        FailedWriteCase{"VolumeDown", 30000, [](MasterVolume& v) { v.stepDown(); }, 36553},
        FailedWriteCase{"DownToSilence", 6000, [](MasterVolume& v) { v.stepDown(); }, 12553},
        FailedWriteCase{"Press", 30000, [](MasterVolume& v) { v.setFromPress(300, 313); }, 36553},
        FailedWriteCase{"SetValue", 30000, [](MasterVolume& v) { v.setValue(9000); }, 36553},
        FailedWriteCase{"UpAboveTheMaximum", 70000, [](MasterVolume& v) { v.stepUp(); }, 76553}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VolumeTest, AvailableWhileTheMixerAnswers) {
    m_script->speakers = false;
    QSignalSpy available(&volume(), &MasterVolume::availableChanged);
    ASSERT_FALSE(setup());
    EXPECT_FALSE(volume().isAvailable());
    ASSERT_EQ(available.count(), 1);

    m_script->speakers = true;
    m_script->changeElsewhere(20000);
    EXPECT_TRUE(volume().isAvailable());
    m_script->available = false; // the sound server went away
    m_script->readFails = true;
    // The notice carries 0, but the read fails, so the bar must keep 20000.
    m_script->changeElsewhere(0);
    EXPECT_FALSE(volume().isAvailable());
    EXPECT_EQ(position(), 20000);
    m_script->available = true;
    m_script->readFails = false;
    m_script->changeElsewhere(30000);
    EXPECT_TRUE(volume().isAvailable());
    EXPECT_EQ(position(), 30000);
    std::vector<bool> said;
    for (const QList<QVariant>& signal : available)
        said.push_back(signal.at(0).toBool());
    // Each change of state is announced once, beginning with the false of the failed set-up.
    EXPECT_EQ(said, (std::vector<bool>{false, true, false, true}));
}

// Speakers above the bar's maximum: set so by another program, or an output amplified in
// software beyond 100 %.
struct AboveCase {
    // ownMaximum is the speakers' own limit, empty if they report none; an empty writes means that
    // the step must not write at all.
    const char* name;
    int32_t value;
    std::optional<int32_t> ownMaximum;
    std::vector<int32_t> writes;
};

std::ostream& operator<<(std::ostream& os, const AboveCase& c) {
    return os << c.name;
}

class AboveMaximumTest : public VolumeTest, public ::testing::WithParamInterface<AboveCase> {};

TEST_P(AboveMaximumTest, VolumeUpNeverLowersTheSpeakers) {
    const AboveCase c = GetParam();
    m_script->control = mixer::VolumeControl{1, 0, 65536};
    m_script->maximum = c.ownMaximum;
    m_script->value = c.value;
    ASSERT_TRUE(setup());
    EXPECT_EQ(position(), 65536) << "the bar is full";
    volume().stepUp();
    EXPECT_EQ(position(), 65536);
    EXPECT_EQ(m_script->writes, c.writes);
    // Holds whether or not there was a write: a step up may leave the output where it is but not
    // reduce it.
    EXPECT_GE(m_script->value, c.value);
}

// 70000 + 6553 = 76553 is below the limit and is written. 95000 + 6553 = 101553 is held at 99957.
// From 131072 writing the limit would lower the output, so nothing is sent; without an own maximum
// the same goes for 70000 and the bar's 65536.
INSTANTIATE_TEST_SUITE_P(
    Volume, AboveMaximumTest,
    ::testing::Values(AboveCase{"OneStepUp", 70000, 99957, {76553}},
                      AboveCase{"UpToTheOwnMaximum", 95000, 99957, {99957}},
                      AboveCase{"AtTheOwnMaximumStays", 99957, 99957, {}},
                      AboveCase{"BeyondTheOwnMaximumStays", 131072, 99957, {}},
                      AboveCase{"NoOwnMaximumAboveTheBarStays", 70000, std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VolumeTest, VolumeDownAboveTheMaximumGoesByTheBar) {
    m_script->control = mixer::VolumeControl{1, 0, 65536};
    m_script->maximum = 99957;
    readyAt(65536);
    // The level is raised by a notice because readyAt() checks that the bar equals the value
    // given, which fails above the maximum. The step then goes from the full bar to 58983, not
    // from 98304 to 91751.
    m_script->changeElsewhere(98304);
    volume().stepDown();
    EXPECT_EQ(position(), 65536 - 6553);
    EXPECT_EQ(m_script->writes, std::vector<int32_t>{65536 - 6553});
}

TEST_F(VolumeTest, MutedSpeakersAreReportedAtSetUpAndOnNotice) {
    m_script->muted = true;
    m_script->value = 30000;
    // Attached before set-up, because the mute found there is announced during it.
    QSignalSpy muted(&volume(), &MasterVolume::mutedChanged);
    ASSERT_TRUE(setup());
    EXPECT_TRUE(volume().isMuted());
    ASSERT_EQ(muted.count(), 1);
    EXPECT_TRUE(muted.at(0).at(0).toBool());
    EXPECT_EQ(position(), 30000) << "a mute keeps the level the bar shows";

    m_script->muted = false;
    m_script->changeElsewhere(30000);
    EXPECT_FALSE(volume().isMuted());
    ASSERT_EQ(muted.count(), 2);
    EXPECT_FALSE(muted.at(1).at(0).toBool());
    // A notice that changes nothing about the mute says nothing about it.
    m_script->changeElsewhere(20000);
    EXPECT_EQ(muted.count(), 2);
}

struct UnmuteCase {
    const char* name;
    std::function<void(MasterVolume&)> command;
    bool unmutes;
};

std::ostream& operator<<(std::ostream& os, const UnmuteCase& c) {
    return os << c.name;
}

class UnmuteTest : public VolumeTest, public ::testing::WithParamInterface<UnmuteCase> {};

// Setting a value unmutes like a press does. A step down writes its 30000 - 6553 = 23447 and
// leaves the mute on.
TEST_P(UnmuteTest, OnlyVolumeUpAndAPressUnmute) {
    m_script->muted = true;
    readyAt(30000);
    // Attached after set-up, so the mute announced there is not counted and the count is that of
    // the command alone.
    QSignalSpy muted(&volume(), &MasterVolume::mutedChanged);
    GetParam().command(volume());
    EXPECT_EQ(volume().isMuted(), !GetParam().unmutes);
    EXPECT_EQ(*m_script->muted, !GetParam().unmutes);
    EXPECT_EQ(muted.count(), GetParam().unmutes ? 1 : 0);
    // The volume is set as well, the unmute first.
    ASSERT_EQ(m_script->writes.size(), 1u);
    if (GetParam().unmutes) {
        // readyAt() has emptied the log, so its first entry is the first call the command made.
        EXPECT_EQ(m_script->calls.front(), "Unmute");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Volume, UnmuteTest,
    ::testing::Values(UnmuteCase{"VolumeUp", [](MasterVolume& v) { v.stepUp(); }, true},
                      UnmuteCase{"Press", [](MasterVolume& v) { v.setFromPress(100, 313); }, true},
                      UnmuteCase{"SetValue", [](MasterVolume& v) { v.setValue(20000); }, true},
                      UnmuteCase{"VolumeDown", [](MasterVolume& v) { v.stepDown(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VolumeTest, NothingAfterTheClose) {
    readyAt(30000);
    volume().close();
    // Removes the Close entry, so that the log must stay empty; refresh() may not even look for
    // speakers again.
    m_script->calls.clear();
    volume().stepUp();
    volume().setFromPress(10, 313);
    volume().refresh();
    EXPECT_TRUE(m_script->calls.empty());
}

} // namespace

int main(int argc, char** argv) {
    // The application object is made before the tests create their QObjects and outlives them,
    // which is why the tests have a main of their own.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The result is non-zero if a test failed, and the test runner sees it as the exit code.
    return RUN_ALL_TESTS();
}
