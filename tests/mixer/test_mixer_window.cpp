// The real main window on the system mixer, against real sound servers of the test's own
// (PulseAudio, and PipeWire with pipewire-pulse and WirePlumber), with pactl as the other
// programs: the bar catches up when the window comes back from minimised, shows a mute, and
// comes to life when the server starts after the program.
#include "FormTestSupport.h"
#include "LumveraMP3.h"
#include "MasterVolume.h"
#include "SoundServer.h"
#include "TProgressBar.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

using testsupport::ModalWatcher;
using testsupport::ServerKind;
using testsupport::SoundServer;

// The longest wait for a condition; qWaitFor ends sooner when it is met.
constexpr int kWaitMs = 2000;
constexpr int kStep = 65536 / 10;

// Reads the output itself and not the bar, so a bar that moves without setting anything does not
// pass.
bool sinkLoudestReaches(const char* sink, int expected) {
    return QTest::qWaitFor([&] { return SoundServer::loudest(sink) == expected; }, kWaitMs);
}

// Supplies the suffix of the test names, which GoogleTest limits to letters, digits and
// underscores.
std::string serverName(const ::testing::TestParamInfo<ServerKind>& info) {
    return info.param == ServerKind::PulseAudio ? "PulseAudio" : "PipeWire";
}

// Does not start the server in a SetUp(), because one test opens the window first and starts the
// server afterwards.
class WindowVolumeTest : public ::testing::TestWithParam<ServerKind> {
protected:
    void openWindow() {
        // The media player never sounds here; only the volume matters.
        m_form = std::make_unique<TForm1>(TForm1Options{"fakesink sync=true", {}});
        m_form->show();
        // Waits until the window is really on screen, so that clicks and the minimising act on a
        // shown window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
        // Found by object name and type; either one missing gives null, which the next line
        // catches.
        m_bar = m_form->findChild<vcl::TProgressBar*>("VolumeBar");
        ASSERT_NE(m_bar, nullptr);
    }
    // In these tests spSkinButton3 is Volume Up and spSkinButton4 is Volume Down.
    QWidget* button(const char* name) const { return m_form->findChild<QWidget*>(name); }

    SoundServer m_server{GetParam()};
    // Declared before m_form, so it exists before the window can open a box and is still there
    // while the window is destroyed.
    ModalWatcher m_boxes;
    std::unique_ptr<TForm1> m_form;
    // Belongs to the form and is valid only as long as m_form is.
    vcl::TProgressBar* m_bar = nullptr;
};

TEST_P(WindowVolumeTest, VolumeDownAfterARestoreStepsFromTheRealValue) {
    ASSERT_TRUE(m_server.start()) << m_server.error().toStdString();
    SoundServer::setVolume(SoundServer::kFirst, {"90%"});
    // 90 % of 65536 is 58982.4, reported as 58982. The window opens only after the server has
    // taken it, so its first reading cannot be an older volume.
    ASSERT_TRUE(sinkLoudestReaches(SoundServer::kFirst, 58982));
    openWindow();
    EXPECT_EQ(m_bar->Max(), 65536);
    EXPECT_EQ(m_bar->Position(), 58982);

    // Minimised, another program sets 25 %; the bar does not follow meanwhile.
    m_form->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_form->isMinimized(); }, kWaitMs));
    SoundServer::setVolume(SoundServer::kFirst, {"25%"});
    ASSERT_TRUE(sinkLoudestReaches(SoundServer::kFirst, 16384));
    // A fixed wait, so that a bar which wrongly followed the notice would have moved by now.
    QTest::qWait(200);
    EXPECT_EQ(m_bar->Position(), 58982);

    m_form->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_form->isMinimized(); }, kWaitMs));
    // Checked as soon as the window is no longer minimised, without polling for the value: the
    // restore itself has to bring the new reading.
    EXPECT_EQ(m_bar->Position(), 16384) << "the bar did not catch up on the restore";
    QTest::mouseClick(button("spSkinButton4"), Qt::LeftButton);
    // 16384 - 6553 = 9831; a step from the old position would have set 52429.
    EXPECT_TRUE(sinkLoudestReaches(SoundServer::kFirst, 16384 - kStep))
        << "Volume Down set " << SoundServer::loudest(SoundServer::kFirst);
    EXPECT_TRUE(m_boxes.seen().empty());
}

TEST_P(WindowVolumeTest, TheBarFollowsPactlShowsAMuteAndFollowsTheDefaultOutput) {
    ASSERT_TRUE(m_server.start()) << m_server.error().toStdString();
    SoundServer::setVolume(SoundServer::kFirst, {"30000"});
    SoundServer::setVolume(SoundServer::kSecond, {"50000"});
    ASSERT_TRUE(sinkLoudestReaches(SoundServer::kSecond, 50000));
    openWindow();
    EXPECT_EQ(m_bar->Position(), 30000);

    SoundServer::setVolume(SoundServer::kFirst, {"40000"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_bar->Position() == 40000; }, kWaitMs));

    SoundServer::pactl({"set-sink-mute", SoundServer::kFirst, "1"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_bar->Muted(); }, kWaitMs));
    EXPECT_EQ(m_bar->Position(), 40000) << "a mute keeps the level";
    // One click does two things, it unmutes and it raises the volume by a step. The second shows
    // in the last check of the first output.
    QTest::mouseClick(button("spSkinButton3"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([] { return !SoundServer::muted(SoundServer::kFirst); }, kWaitMs))
        << "Volume Up left the output muted";
    EXPECT_FALSE(m_bar->Muted());

    SoundServer::pactl({"set-default-sink", SoundServer::kSecond});
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_bar->Position() == 50000; }, kWaitMs))
        << "the bar is at " << m_bar->Position();
    QTest::mouseClick(button("spSkinButton4"), Qt::LeftButton);
    EXPECT_TRUE(sinkLoudestReaches(SoundServer::kSecond, 50000 - kStep));
    // 46553 comes from the Volume Up click before the change of default. The Volume Down click
    // after it must not have touched this output.
    EXPECT_EQ(SoundServer::loudest(SoundServer::kFirst), 40000 + kStep) << "the old output moved";
    EXPECT_TRUE(m_boxes.seen().empty());
}

TEST_P(WindowVolumeTest, TheBarShowsNoVolumeWhileTheServerIsAway) {
    ASSERT_TRUE(m_server.start()) << m_server.error().toStdString();
    SoundServer::setVolume(SoundServer::kFirst, {"30000"});
    ASSERT_TRUE(sinkLoudestReaches(SoundServer::kFirst, 30000));
    openWindow();
    EXPECT_TRUE(m_bar->isEnabled());
    EXPECT_EQ(m_bar->Position(), 30000);

    // SIGTERM lets the server shut down in order, unlike a kill.
    m_server.stop(SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_bar->isEnabled(); }, kWaitMs))
        << "the bar still looks live with no server";
    // Volume Up with no server to take it: the bar must stay at 30000 and not move on to 36553.
    QTest::mouseClick(button("spSkinButton3"), Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_EQ(m_bar->Position(), 30000) << "the bar shows a volume no output took";

    ASSERT_TRUE(m_server.start()) << m_server.error().toStdString();
    SoundServer::setVolume(SoundServer::kFirst, {"45000"});
    // Allows 6 s instead of 2, as the mixer first has to find the new server. Both conditions are
    // needed, since an enabled bar could still show the old 30000.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_bar->isEnabled() && m_bar->Position() == 45000; },
                                3 * kWaitMs))
        << "the bar is " << (m_bar->isEnabled() ? "live" : "disabled") << " at "
        << m_bar->Position();
    QTest::mouseClick(button("spSkinButton3"), Qt::LeftButton);
    EXPECT_TRUE(sinkLoudestReaches(SoundServer::kFirst, 45000 + kStep));
    EXPECT_TRUE(m_boxes.seen().empty());
}

TEST_P(WindowVolumeTest, AServerThatStartsLaterBringsTheBarToLife) {
    if (!QDir("/dev/snd").entryList({"controlC*"}, QDir::System).isEmpty())
        GTEST_SKIP() << "a sound card is present; its mixer would stand in for the server";
    openWindow();
    // Exactly one box, about the missing speakers. The count is checked again at the end, so
    // coming to life must not bring another.
    ASSERT_EQ(m_boxes.seen().size(), 1u);
    EXPECT_EQ(m_boxes.seen().front().text, QString::fromLatin1(volume::kNoSpeakersMessage));
    EXPECT_FALSE(m_bar->isEnabled());

    ASSERT_TRUE(m_server.start()) << m_server.error().toStdString();
    SoundServer::setVolume(SoundServer::kFirst, {"20000"});
    // The maximum is part of the condition, because a position means nothing until the bar has the
    // range of the mixer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_bar->Max() == 65536 && m_bar->Position() == 20000; },
                                kWaitMs))
        << "the bar is at " << m_bar->Position() << " of " << m_bar->Max();
    EXPECT_TRUE(m_bar->isEnabled());
    // A press at x = 156 on a bar 313 wide: 156 * 65536 / 313 is 32663.3, so 32663 is expected.
    QTest::mouseClick(m_bar, Qt::LeftButton, {}, QPoint(156, 8));
    EXPECT_TRUE(sinkLoudestReaches(SoundServer::kFirst, 32663));
    EXPECT_EQ(m_boxes.seen().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Servers, WindowVolumeTest,
                         ::testing::Values(ServerKind::PulseAudio, ServerKind::PipeWire),
                         serverName);

} // namespace

int main(int argc, char** argv) {
    // Also when ctest lists the tests, which it does without the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets need a QApplication, and it reads the platform variable when it is made, so the
    // variable has to be set before this line.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
