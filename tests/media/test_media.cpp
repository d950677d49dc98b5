// TMediaPlayer against real GStreamer: opening, the length, playing, and odd file names.
#include "MediaFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <chrono>
#include <thread>

namespace {
// ---- opening and length -------------------------------------------------------------------

struct OpenCase {
    const char* file;
    const char* device;
    int lengthMs;
};

class OpenEachFormat : public testing::TestWithParam<OpenCase> {};

TEST_P(OpenEachFormat, IsStoppedAtTheStartWithItsTrueLength) {
    const OpenCase& c = GetParam();
    TMediaPlayer p;
    p.setAudioSink(kFastSink);
    ASSERT_NO_THROW(openReady(p, fixture(c.file))) << p.errorMessage().toStdString();
    EXPECT_TRUE(p.isOpen());
    EXPECT_EQ(p.deviceName(), c.device);
    EXPECT_EQ(p.mode(), mpStopped);
    EXPECT_EQ(p.error(), TMediaPlayer::errNone);
    const int truth = decodedMs(fixture(c.file));
    ASSERT_NEAR(truth, c.lengthMs, 100) << "the fixture is not what the test thinks it is";
    EXPECT_NEAR(p.length(), truth, 50);
    EXPECT_EQ(p.position(), 0);
    playToEnd(p);
    EXPECT_EQ(p.mode(), mpStopped);
    EXPECT_EQ(p.position(), p.length());
    EXPECT_NEAR(p.length(), truth, 50) << "the length drifted while playing";
}

INSTANTIATE_TEST_SUITE_P(Formats, OpenEachFormat,
                         testing::Values(OpenCase{"cbr.mp3", "mpegaudio", kToneMs},
                                         OpenCase{"vbr.mp3", "mpegaudio", kToneMs},
                                         OpenCase{"vbr-plain.mp3", "mpegaudio", kToneMs},
                                         OpenCase{"tagged.mp3", "mpegaudio", kToneMs},
                                         OpenCase{"bigtag.mp3", "mpegaudio", kToneMs},
                                         OpenCase{"tone.wma", "windowsmedia", kToneMs},
                                         OpenCase{"tone.wav", "waveaudio", kToneMs},
                                         OpenCase{"tone.mid", "sequencer", kMidiMs},
                                         OpenCase{"tone.ogg", "general", kToneMs},
                                         OpenCase{"tone.flac", "general", kToneMs},
                                         OpenCase{"video.ogg", "general", 2000}),
                         [](const auto& info) {
                             std::string n = info.param.file;
                             for (auto& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST_F(Media, ExtensionIsMatchedWhateverItsCase) {
    TMediaPlayer p;
    p.setAudioSink(kFastSink);
    ASSERT_NO_THROW(openReady(p, copyTo("cbr.mp3", "LOUD.Mp3")));
    EXPECT_EQ(p.deviceName(), "mpegaudio");
}

TEST_F(Media, FileItsDeviceCannotPlayIsOpenedByTheGeneralDevice) {
    TMediaPlayer p;
    p.setAudioSink(kFastSink);
    ASSERT_NO_THROW(openReady(p, copyTo("tone.wav", "wave-in-disguise.mp3")))
        << p.errorMessage().toStdString();
    EXPECT_EQ(p.deviceName(), "general");
    EXPECT_NEAR(p.length(), kToneMs, 50);
    playToEnd(p);
}

TEST_F(Media, TruncatedMp3PlaysWhatItHasAndEndsAtItsLength) {
    const std::string whole = readBytes(fixture("cbr.mp3"));
    TMediaPlayer p;
    p.setAudioSink(kFastSink);
    const std::string half = tmp("half.mp3");
    writeBytes(half, whole.substr(0, whole.size() / 2));
    ASSERT_NO_THROW(openReady(p, half));
    EXPECT_NEAR(p.length(), kToneMs / 2, 100);
    playToEnd(p);
    EXPECT_EQ(p.position(), p.length());
}

// ---- playing ------------------------------------------------------------------------------

// These run in real time on the desktop's output (the test environment's null sink).
TEST_F(Media, PauseStopsThePositionAndASecondPauseResumesFromThere) {
    TMediaPlayer p;
    ASSERT_NO_THROW(openReady(p, fixture("cbr.mp3"))) << p.errorMessage().toStdString();
    p.play();
    EXPECT_EQ(p.mode(), mpPlaying);
    ASSERT_TRUE(waitFor([&] { return p.position() > 300; }, 3000));

    p.pause();
    EXPECT_EQ(p.mode(), mpPaused);
    const int32_t paused = p.position();
    QTest::qWait(300);
    // Once the pause is carried out the view is where the pipeline stopped, a round trip to the
    // server later (a millisecond or two on PipeWire); a track that played on would be 300 ms on.
    EXPECT_NEAR(p.position(), paused, 10);

    p.pause(); // resumes
    EXPECT_EQ(p.mode(), mpPlaying);
    EXPECT_EQ(p.error(), TMediaPlayer::errNone);
    ASSERT_TRUE(waitFor([&] { return p.position() > paused + 150; }, 3000));
    EXPECT_LT(p.position(), paused + 1500) << "resume must go on from the paused position";
}

// The open returns before the track is ready; Play and Pause given meanwhile show as done at
// once and are carried out when it is: paused at the start, and the next Pause plays it.
TEST_F(Media, PlayAndPauseBeforeTheTrackIsReadyAreCarriedOutOnceItIs) {
    TMediaPlayer p;
    QSignalSpy ready(&p, &TMediaPlayer::ready);
    p.open(fixture("cbr.mp3"));
    ASSERT_TRUE(p.isOpen());
    EXPECT_EQ(p.mode(), mpNotReady); // its pipeline comes back by the event loop at the earliest
    p.pause();                       // nothing to pause yet
    EXPECT_EQ(p.mode(), mpNotReady);
    p.play();
    EXPECT_EQ(p.mode(), mpPlaying);
    p.pause();
    EXPECT_EQ(p.mode(), mpPaused);
    ASSERT_TRUE(ready.wait(5000));
    EXPECT_EQ(p.mode(), mpPaused);
    QTest::qWait(300);
    EXPECT_EQ(p.position(), 0);
    p.pause();
    EXPECT_EQ(p.mode(), mpPlaying);
    ASSERT_TRUE(waitFor([&] { return p.position() > 200; }, 3000));
}

// A caller that will not be back in the event loop for a while (the window being made at the
// start) takes the ready track itself: the kept Play starts then, and the track plays on while
// the caller is busy elsewhere.
TEST_F(Media, AKeptPlayStartsWhenTheCallerTakesTheReadyTrack) {
    TMediaPlayer p;
    QSignalSpy ready(&p, &TMediaPlayer::ready);
    QSignalSpy failed(&p, &TMediaPlayer::failed);
    p.open(fixture("cbr.mp3"));
    ASSERT_TRUE(p.isOpen());
    EXPECT_FALSE(p.waitUntilReady(std::chrono::milliseconds(0)) && p.mode() == mpNotReady);
    p.play();
    ASSERT_TRUE(p.waitUntilReady(std::chrono::seconds(5)));
    EXPECT_EQ(p.mode(), mpPlaying);
    EXPECT_EQ(ready.count(), 1);
    // A test output left without a stream for a moment (the test before let its own go, the
    // fresh one not yet there) has rendered up to 2 s of silence ahead and takes back only the fresh stream's
    // latency of it, so the first sample may come up to 1.5 s after PLAYING. A Play that waited
    // for the event loop would still stand at 0 after this.
    std::this_thread::sleep_for(std::chrono::milliseconds(2000)); // no event loop meanwhile
    QCoreApplication::processEvents();
    ASSERT_TRUE(waitFor([&] { return p.position() > 0; }, 1000));
    EXPECT_GT(p.position(), 400) << "the Play waited for the event loop";
    // The opening's own notice, which came after, takes nothing a second time.
    QTest::qWait(200);
    EXPECT_EQ(ready.count(), 1);
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_EQ(p.mode(), mpPlaying);
}

// A Play kept for a track on its way starts the moment the pipeline is ready, even while the
// caller is away from the event loop and never takes the track itself.
TEST_F(Media, AKeptPlayStartsWithoutTheCaller) {
    TMediaPlayer p;
    p.open(fixture("cbr.mp3"));
    p.play();
    // The test output may place the first sample up to 1.5 s after PLAYING (see above).
    std::this_thread::sleep_for(std::chrono::milliseconds(2000)); // no event loop meanwhile
    QCoreApplication::processEvents();
    ASSERT_TRUE(waitFor([&] { return p.position() > 0; }, 2000));
    EXPECT_GT(p.position(), 400) << "the Play waited for the caller";
    EXPECT_EQ(p.mode(), mpPlaying);
}

// A track that ends before its caller has heard that it is ready still ends, once.
TEST_F(Media, ATrackThatEndsBeforeTheCallerHearsOfItEnds) {
    TMediaPlayer p;
    p.setAudioSink(kFastSink);
    QSignalSpy finished(&p, &TMediaPlayer::finished);
    p.open(fixture("cbr.mp3"));
    p.play();
    std::this_thread::sleep_for(std::chrono::milliseconds(1000)); // played through meanwhile
    ASSERT_TRUE(finished.count() > 0 || finished.wait(3000)) << "the end was lost";
    QTest::qWait(200);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(p.mode(), mpStopped);
    EXPECT_EQ(p.position(), p.length());
}

// A Pause given after the kept Play has started, before the caller heard that the track is
// ready: a play and a pause, and the track stays paused where it stopped.
TEST_F(Media, APauseAfterTheKeptPlayStartedPausesTheTrack) {
    TMediaPlayer p;
    p.open(fixture("cbr.mp3"));
    p.play();
    std::this_thread::sleep_for(std::chrono::milliseconds(800)); // ready and playing meanwhile
    p.pause();
    EXPECT_EQ(p.mode(), mpPaused);
    QTest::qWait(300);
    EXPECT_EQ(p.mode(), mpPaused);
    const int32_t paused = p.position();
    QTest::qWait(400);
    EXPECT_NEAR(p.position(), paused, 10) << "the track played on";
    p.pause(); // resumes from there
    EXPECT_EQ(p.mode(), mpPlaying);
    ASSERT_TRUE(waitFor([&] { return p.position() > paused + 150; }, 3000));
}

// Pause pressed a thousand times at once: the track ends as the last press asks, and goes on
// from where it was.
TEST_F(Media, ABurstOfPausesEndsAsTheLastOneAsks) {
    TMediaPlayer p;
    ASSERT_NO_THROW(openReady(p, fixture("cbr.mp3")));
    p.play();
    ASSERT_TRUE(waitFor([&] { return p.position() > 300; }, 3000));
    const int32_t before = p.position();
    for (int i = 0; i < 1000; ++i)
        p.pause();
    EXPECT_EQ(p.mode(), mpPlaying);
    ASSERT_TRUE(waitFor([&] { return p.position() > before + 300; }, 3000)) << "it stopped";
    for (int i = 0; i < 1001; ++i)
        p.pause();
    EXPECT_EQ(p.mode(), mpPaused);
    QTest::qWait(300);
    const int32_t paused = p.position();
    QTest::qWait(300);
    EXPECT_EQ(p.position(), paused) << "still playing";
    EXPECT_GE(paused, before + 300);
    p.pause();
    ASSERT_TRUE(waitFor([&] { return p.position() > paused + 150; }, 3000));
    EXPECT_LT(p.position(), paused + 1500) << "not from where it was paused";
    EXPECT_EQ(p.error(), TMediaPlayer::errNone);
}

TEST_F(Media, PlayOnAPlayingOrPausedTrackGoesOnFromWhereItIs) {
    TMediaPlayer p;
    ASSERT_NO_THROW(openReady(p, fixture("cbr.mp3")));
    p.play();
    ASSERT_TRUE(waitFor([&] { return p.position() > 400; }, 3000));
    const int32_t before = p.position();
    p.play();
    EXPECT_EQ(p.mode(), mpPlaying);
    EXPECT_GE(p.position(), before);

    p.pause();
    const int32_t paused = p.position();
    p.play();
    EXPECT_EQ(p.mode(), mpPlaying);
    EXPECT_GE(p.position(), paused);
}

TEST_F(Media, ResumeOfATrackThatIsNotPausedIsRefusedQuietly) {
    TMediaPlayer p;
    p.setAudioSink(kFastSink);
    ASSERT_NO_THROW(openReady(p, fixture("cbr.mp3")));
    p.resume();
    EXPECT_EQ(p.error(), TMediaPlayer::errNotPaused);
    EXPECT_EQ(p.mode(), mpStopped);
}

TEST_F(Media, PauseOnAStoppedTrackDoesNothing) {
    TMediaPlayer p;
    p.setAudioSink(kFastSink);
    ASSERT_NO_THROW(openReady(p, fixture("cbr.mp3")));
    p.pause();
    EXPECT_EQ(p.mode(), mpStopped);
    playToEnd(p);
    p.pause();
    EXPECT_EQ(p.mode(), mpStopped);
    EXPECT_EQ(p.position(), p.length());
}

TEST_F(Media, PlayAtTheEndStartsTheTrackAgain) {
    for (const char* file : {"short.mp3", "short.wma", "short.wav", "tone.mid", "short.ogg"}) {
        SCOPED_TRACE(file);
        TMediaPlayer p;
        p.setAudioSink("fakesink sync=true"); // in real time, so a new run starts where it is
        ASSERT_NO_THROW(openReady(p, fixture(file)));
        playToEnd(p);
        ASSERT_EQ(p.position(), p.length());
        QSignalSpy finished(&p, &TMediaPlayer::finished);
        p.play();
        EXPECT_EQ(p.mode(), mpPlaying);
        ASSERT_TRUE(waitFor([&] { return p.position() > 0 || finished.count() > 0; }, 3000));
        EXPECT_LT(p.position(), p.length() / 2) << "the new run did not start at the start";
        ASSERT_TRUE(finished.count() > 0 || finished.wait(5000)); // a second run, noticed again
        EXPECT_EQ(p.position(), p.length());
    }
}

TEST_F(Media, RewindMovesAPlayingTrackToItsStartAndStopsIt) {
    TMediaPlayer p;
    ASSERT_NO_THROW(openReady(p, fixture("cbr.mp3")));
    p.play();
    ASSERT_TRUE(waitFor([&] { return p.position() > 300; }, 3000));
    p.rewind();
    EXPECT_EQ(p.error(), TMediaPlayer::errNone);
    EXPECT_EQ(p.mode(), mpStopped);
    EXPECT_LT(p.position(), 50);
}

TEST_F(Media, ANewOpenClosesThePreviousTrack) {
    TMediaPlayer p;
    p.setAudioSink(kFastSink);
    QSignalSpy finished(&p, &TMediaPlayer::finished);
    ASSERT_NO_THROW(openReady(p, fixture("cbr.mp3")));
    p.play();
    ASSERT_NO_THROW(openReady(p, fixture("tone.mid")));
    EXPECT_EQ(p.deviceName(), "sequencer");
    EXPECT_EQ(p.mode(), mpStopped);
    EXPECT_EQ(p.position(), 0);
    EXPECT_NEAR(p.length(), kMidiMs, 50);
    QTest::qWait(200); // whatever the closed track had queued must not reach the new one
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(p.mode(), mpStopped);

    // Reopening the same file starts it again.
    p.play();
    ASSERT_TRUE(finished.wait(10000));
    ASSERT_NO_THROW(openReady(p, fixture("tone.mid")));
    EXPECT_EQ(p.position(), 0);
    EXPECT_EQ(p.mode(), mpStopped);
}

TEST_F(Media, AFailedOpenLeavesNoDeviceOpen) {
    TMediaPlayer p;
    p.setAudioSink(kFastSink);
    ASSERT_NO_THROW(openReady(p, fixture("cbr.mp3")));
    p.play();
    EXPECT_THROW(openReady(p, tmp("missing.mp3")), EMCIDeviceError);
    EXPECT_FALSE(p.isOpen());
    EXPECT_EQ(p.mode(), mpNotReady);
    EXPECT_EQ(p.deviceName(), "");
    EXPECT_THROW(p.play(), EMCIDeviceError);
}

// ---- no device open -----------------------------------------------------------------------

TEST(NoDevice, CommandsRaiseOrFailQuietlyAsTheWindowExpects) {
    TMediaPlayer p;
    EXPECT_EQ(p.mode(), mpNotReady);
    EXPECT_FALSE(p.isOpen());
    EXPECT_TRUE(p.autoRewind());
    for (const auto& command : std::vector<std::function<void()>>{
             [&] { p.play(); }, [&] { p.pause(); }, [&] { (void)p.length(); },
             [&] { (void)p.position(); }}) {
        try {
            command();
            ADD_FAILURE() << "no error raised";
        } catch (const EMCIDeviceError& e) {
            EXPECT_STREQ(e.what(), "No MCI device open");
        }
    }
    EXPECT_NO_THROW(p.resume());
    EXPECT_EQ(p.error(), TMediaPlayer::errNotOpen);
    EXPECT_NO_THROW(p.rewind());
    EXPECT_NO_THROW(p.close());
}

// ---- file names ---------------------------------------------------------------------------

TEST_F(Media, OddFileNamesOpenAndPlay) {
    const std::vector<std::string> names = {
        "with blanks in it.mp3",
        "it's \"quoted\".mp3",
        "#1 hit.mp3",
        "100% pure %20 noise.mp3",
        "what?.mp3",
        "$(touch pwned); `ls` & | ; <x>.mp3",
        "Ünïcødé – ñandú 日本.mp3",
        std::string("latin1 \xe9t\xe9 \xff.mp3"), // not valid UTF-8
        "-starts-with-dash.mp3",
        "file:not-a-uri.mp3",
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        TMediaPlayer p;
        p.setAudioSink(kFastSink);
        ASSERT_NO_THROW(openReady(p, copyTo("cbr.mp3", name))) << p.errorMessage().toStdString();
        EXPECT_NEAR(p.length(), kToneMs, 50);
        playToEnd(p);
    }
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("pwned")));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    gst_init(&argc, &argv);
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new Fixtures); // gtest owns and deletes it
    return RUN_ALL_TESTS();
}
