// TMediaPlayer against real GStreamer. Every audio file is made here, at test time, by GStreamer
// itself (or written as bytes), in a private temporary folder.
#include "OpenReady.h"
#include "TMediaPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sys/stat.h>

namespace {

// audiotestsrc buffers of 4410 frames at 44.1 kHz: 30 of them are exactly 3 s of tone.
constexpr int kToneMs = 3000;
constexpr int kMidiMs = 1000;
const std::string kFastSink = "fakesink sync=false";

std::string g_dir; // the fixtures' folder

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs "<source> ! <encoder> ! filesink" to the end; the path goes in as a property.
void encode(const std::string& chain, const std::string& path) {
    GError* err = nullptr;
    GstElement* pipeline = gst_parse_launch((chain + " ! filesink name=out").c_str(), &err);
    ASSERT_TRUE(pipeline) << (err ? err->message : "?") << " in " << chain;
    if (err)
        g_error_free(err);
    GstElement* out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    g_object_set(out, "location", path.c_str(), nullptr);
    gst_object_unref(out);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* msg = gst_bus_timed_pop_filtered(
        bus, 30 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool ok = msg && GST_MESSAGE_TYPE(msg) == GST_MESSAGE_EOS;
    if (msg)
        gst_message_unref(msg);
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    ASSERT_TRUE(ok) << "encoding failed: " << chain;
}

// The true playing time of a file: everything a plain decoder gets out of it, to the last sample
// (for MP3 this includes the encoder's delay and padding, which the player cannot know either).
int decodedMs(const std::string& path) {
    GstElement* pipeline = gst_parse_launch(
        "filesrc name=in ! decodebin ! audioconvert ! fakesink sync=false", nullptr);
    GstElement* in = gst_bin_get_by_name(GST_BIN(pipeline), "in");
    g_object_set(in, "location", path.c_str(), nullptr);
    gst_object_unref(in);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* msg = gst_bus_timed_pop_filtered(
        bus, 30 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    gint64 pos = -1;
    if (msg && GST_MESSAGE_TYPE(msg) == GST_MESSAGE_EOS)
        gst_element_query_position(pipeline, GST_FORMAT_TIME, &pos);
    if (msg)
        gst_message_unref(msg);
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return pos < 0 ? -1 : int((pos + GST_MSECOND / 2) / GST_MSECOND);
}

std::string tone(int buffers = 30) {
    return "audiotestsrc wave=sine num-buffers=" + std::to_string(buffers) +
           " samplesperbuffer=4410 ! audio/x-raw,rate=44100,channels=2";
}

// A one-track standard MIDI file: 120 bpm, 480 ticks a quarter, one note held for 1 s.
std::string midiBytes() {
    const std::string track = std::string("\x00\xff\x51\x03\x07\xa1\x20" // tempo 500000 us
                                          "\x00\x90\x3c\x64"             // note on, C4
                                          "\x87\x40\x80\x3c\x40"         // 960 ticks, note off
                                          "\x00\xff\x2f\x00",            // end of track
                                          20);
    return std::string("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0", 14) + "MTrk" +
           std::string("\x00\x00\x00", 3) + char(track.size()) + track;
}

std::string randomBytes(size_t n) {
    std::mt19937 gen(1234);
    std::string s(n, '\0');
    for (auto& c : s)
        c = char(gen() & 0xff);
    return s;
}

std::string fixture(const std::string& name) {
    return g_dir + "/" + name;
}

class Fixtures : public testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        g_dir = m_dir.path().toStdString();
        encode(tone() + " ! lamemp3enc target=bitrate bitrate=128 cbr=true", fixture("cbr.mp3"));
        encode(tone() + " ! lamemp3enc target=quality quality=2 ! xingmux", fixture("vbr.mp3"));
        // What most encoders' streams look like: variable bit rate with no header that says
        // how long the file is.
        encode(tone() + " ! lamemp3enc target=quality quality=2", fixture("vbr-plain.mp3"));
        encode(tone() + " ! lamemp3enc target=bitrate bitrate=128 cbr=true ! id3v2mux",
               fixture("tagged.mp3"));
        encode(tone() + " ! avenc_wmav2 ! asfmux", fixture("tone.wma"));
        encode(tone() + " ! wavenc", fixture("tone.wav"));
        encode(tone() + " ! audioconvert ! vorbisenc ! oggmux", fixture("tone.ogg"));
        encode(tone() + " ! audioconvert ! flacenc", fixture("tone.flac"));
        // Pictures and sound in one file: the player must play the sound and ignore the rest.
        encode("oggmux name=mux " + tone(20) +
                   " ! audioconvert ! vorbisenc ! queue ! mux. "
                   "videotestsrc num-buffers=50 ! video/x-raw,width=64,height=48,framerate=25/1 "
                   "! theoraenc ! queue ! mux. mux.",
               fixture("video.ogg"));
        writeBytes(fixture("tone.mid"), midiBytes());
        // Short ones, for tests that play a track in real time to its end.
        encode(tone(4) + " ! lamemp3enc target=bitrate bitrate=128 cbr=true", fixture("short.mp3"));
        encode(tone(4) + " ! avenc_wmav2 ! asfmux", fixture("short.wma"));
        encode(tone(4) + " ! wavenc", fixture("short.wav"));
        encode(tone(4) + " ! audioconvert ! vorbisenc ! oggmux", fixture("short.ogg"));
    }

private:
    QTemporaryDir m_dir;
};

// Processes events until the condition holds or the time is up.
bool waitFor(const std::function<bool()>& cond, int ms) {
    return QTest::qWaitFor(cond, ms);
}

// Gives each test a folder of its own for files it makes.
class Media : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_tmp.isValid()); }
    std::string tmp(const std::string& name) const {
        return m_tmp.path().toStdString() + "/" + name;
    }
    std::string copyTo(const std::string& from, const std::string& name) const {
        writeBytes(tmp(name), readBytes(fixture(from)));
        return tmp(name);
    }
    QTemporaryDir m_tmp;
};

void playToEnd(TMediaPlayer& p) {
    QSignalSpy finished(&p, &TMediaPlayer::finished);
    p.play();
    ASSERT_TRUE(finished.count() > 0 || finished.wait(10000)) << "no end of track";
    EXPECT_EQ(finished.count(), 1);
}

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
    EXPECT_EQ(p.position(), paused);

    p.pause(); // resumes
    EXPECT_EQ(p.mode(), mpPlaying);
    EXPECT_EQ(p.error(), TMediaPlayer::errNone);
    ASSERT_TRUE(waitFor([&] { return p.position() > paused + 150; }, 3000));
    EXPECT_LT(p.position(), paused + 1500) << "resume must go on from the paused position";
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

// ---- errors -------------------------------------------------------------------------------

struct ErrorCase {
    const char* name;
    std::function<std::string(const std::string& dir)> make; // returns the path to open
    int code;
};

std::string makeFile(const std::string& dir, const std::string& name, const std::string& bytes) {
    writeBytes(dir + "/" + name, bytes);
    return dir + "/" + name;
}

class OpenErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(OpenErrors, RaiseTheMediaLayersTextAndOpenNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ErrorCase& c = GetParam();
    TMediaPlayer p;
    p.setAudioSink(kFastSink);
    QElapsedTimer clock;
    clock.start();
    try {
        openReady(p, c.make(dir.path().toStdString()));
        FAIL() << "opened " << p.fileName();
    } catch (const EMCIDeviceError& e) {
        EXPECT_EQ(p.error(), c.code) << e.what();
        EXPECT_EQ(QString::fromStdString(e.what()), p.errorMessage());
        EXPECT_TRUE(QString::fromStdString(e.what()).endsWith('.')) << e.what();
    }
    EXPECT_LT(clock.elapsed(), 2500) << "an open that fails must not wait out its timeout";
    EXPECT_FALSE(p.isOpen());
    EXPECT_EQ(p.mode(), mpNotReady);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenErrors,
    testing::Values(
        ErrorCase{"missing", [](auto& d) { return d + "/missing.mp3"; },
                  TMediaPlayer::errFileNotFound},
        ErrorCase{"empty_path", [](auto&) { return std::string(); }, TMediaPlayer::errFileNotFound},
        ErrorCase{"folder",
                  [](auto& d) {
                      mkdir((d + "/x.mp3").c_str(), 0700);
                      return d + "/x.mp3";
                  },
                  TMediaPlayer::errNotRegularFile},
        ErrorCase{"fifo",
                  [](auto& d) {
                      mkfifo((d + "/x.mp3").c_str(), 0600);
                      return d + "/x.mp3";
                  },
                  TMediaPlayer::errNotRegularFile},
        ErrorCase{"device", [](auto&) { return std::string("/dev/zero"); },
                  TMediaPlayer::errNotRegularFile},
        ErrorCase{"unknown_extension", [](auto& d) { return makeFile(d, "notes.txt", "hello"); },
                  TMediaPlayer::errNoDeviceForType},
        ErrorCase{"no_extension",
                  [](auto& d) { return makeFile(d, "tone", readBytes(fixture("cbr.mp3"))); },
                  TMediaPlayer::errNoDeviceForType},
        ErrorCase{"empty_mp3", [](auto& d) { return makeFile(d, "empty.mp3", ""); },
                  TMediaPlayer::errBadFormat},
        ErrorCase{"random_mp3",
                  [](auto& d) { return makeFile(d, "noise.mp3", randomBytes(64 * 1024)); },
                  TMediaPlayer::errBadFormat},
        ErrorCase{"random_wma",
                  [](auto& d) { return makeFile(d, "noise.wma", randomBytes(64 * 1024)); },
                  TMediaPlayer::errBadFormat},
        ErrorCase{"random_mid", [](auto& d) { return makeFile(d, "noise.mid", randomBytes(4096)); },
                  TMediaPlayer::errBadFormat},
        ErrorCase{"truncated_mp3",
                  [](auto& d) {
                      return makeFile(d, "cut.mp3", readBytes(fixture("cbr.mp3")).substr(0, 300));
                  },
                  TMediaPlayer::errBadFormat},
        ErrorCase{"truncated_wav_header",
                  [](auto& d) {
                      return makeFile(d, "cut.wav", readBytes(fixture("tone.wav")).substr(0, 30));
                  },
                  TMediaPlayer::errBadFormat},
        ErrorCase{"truncated_midi",
                  [](auto& d) { return makeFile(d, "cut.mid", midiBytes().substr(0, 20)); },
                  TMediaPlayer::errBadFormat}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Media, MidiWithoutASoundFontNamesThePackageToInstall) {
    const std::string none = tmp("no-fonts");
    mkdir(none.c_str(), 0700);
    TMediaPlayer p;
    const std::string installed = p.findSoundFont();
    ASSERT_FALSE(installed.empty());
    p.setSoundFontFolders({none});
    p.setAudioSink(kFastSink);
    EXPECT_THROW(openReady(p, fixture("tone.mid")), EMCIDeviceError);
    EXPECT_EQ(p.error(), TMediaPlayer::errNoSoundFont);
    EXPECT_TRUE(p.errorMessage().contains("timgm6mb-soundfont"));

    // Any font in a folder will do once the well-known ones are missing.
    writeBytes(tmp("no-fonts/mine.sf2"), readBytes(installed));
    EXPECT_EQ(p.findSoundFont(), tmp("no-fonts/mine.sf2"));
    EXPECT_NO_THROW(openReady(p, fixture("tone.mid")));
}

TEST_F(Media, NoSoundOutputIsReportedAsSuch) {
    TMediaPlayer p;
    p.setAudioSink("pulsesink server=unix:" + tmp("no-server"));
    EXPECT_THROW(openReady(p, fixture("cbr.mp3")), EMCIDeviceError);
    EXPECT_EQ(p.error(), TMediaPlayer::errNoSoundOutput);
}

TEST_F(Media, AFileThatNeverBecomesReadyFailsAfterTheTimeoutWithoutHoldingTheWindow) {
    TMediaPlayer p;
    p.setAudioSink("valve drop=true ! fakesink"); // nothing ever reaches the sink
    p.setOpenTimeout(std::chrono::milliseconds(600));
    QSignalSpy failed(&p, &TMediaPlayer::playbackFailed);
    QElapsedTimer clock;
    clock.start();
    EXPECT_NO_THROW(p.open(fixture("cbr.mp3")));
    EXPECT_LT(clock.elapsed(), 200) << "the window waited for the file";
    EXPECT_TRUE(p.isOpen());
    EXPECT_EQ(p.mode(), mpNotReady);
    EXPECT_NO_THROW(p.play()); // kept for when it is ready, which it never is
    ASSERT_TRUE(failed.wait(3000));
    EXPECT_GE(clock.elapsed(), 550);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.front().front().toString(),
              TMediaPlayer::errorText(TMediaPlayer::errNotReadyInTime));
    EXPECT_EQ(p.error(), TMediaPlayer::errNotReadyInTime);
    EXPECT_FALSE(p.isOpen());
}

// A missing decoder cannot be arranged in this process, whose GStreamer has every plug-in, so a
// child run of this program gets a plug-in folder without the MP3 decoders.
constexpr const char* kChildEnv = "LUMVERA_MEDIA_NO_MP3_DECODER";

TEST(MissingDecoder, NamesTheElementAndThePackage) {
    if (qEnvironmentVariableIsSet(kChildEnv)) {
        TMediaPlayer p;
        p.setAudioSink(kFastSink);
        EXPECT_THROW(openReady(p, qEnvironmentVariable(kChildEnv).toStdString()), EMCIDeviceError);
        EXPECT_EQ(p.error(), TMediaPlayer::errDecoderMissing);
        EXPECT_TRUE(p.errorMessage().contains("mpg123audiodec")) << p.errorMessage().toStdString();
        EXPECT_TRUE(p.errorMessage().contains("gstreamer1.0-plugins-good"));
        return;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GstPlugin* mpg123 = gst_registry_find_plugin(gst_registry_get(), "mpg123");
    ASSERT_TRUE(mpg123);
    const QString pluginDir = QFileInfo(QString::fromUtf8(gst_plugin_get_filename(mpg123))).path();
    gst_object_unref(mpg123);
    const QString plugins = dir.filePath("plugins");
    QDir().mkpath(plugins);
    for (const QFileInfo& so : QDir(pluginDir).entryInfoList({"*.so"}, QDir::Files))
        if (so.fileName() != "libgstmpg123.so" && so.fileName() != "libgstlibav.so")
            QFile::link(so.absoluteFilePath(), plugins + "/" + so.fileName());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("GST_PLUGIN_SYSTEM_PATH_1_0", plugins);
    env.remove("GST_PLUGIN_PATH_1_0");
    env.remove("GST_PLUGIN_PATH");
    env.insert("GST_REGISTRY_1_0", dir.filePath("registry.bin"));
    env.insert(kChildEnv, QString::fromStdString(fixture("cbr.mp3")));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=MissingDecoder.NamesTheElementAndThePackage"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test.")) << out.toStdString();
}

TEST(ErrorTexts, ACodeWithoutTextIsUnknown) {
    EXPECT_EQ(TMediaPlayer::errorText(-1), "Unknown error code");
    EXPECT_EQ(TMediaPlayer::errorText(99999), "Unknown error code");
    EXPECT_NE(TMediaPlayer::errorText(TMediaPlayer::errBadFormat), "Unknown error code");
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
    if (!qEnvironmentVariableIsSet(kChildEnv))
        testing::AddGlobalTestEnvironment(new Fixtures); // gtest owns and deletes it
    return RUN_ALL_TESTS();
}
