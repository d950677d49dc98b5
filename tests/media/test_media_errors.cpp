// TMediaPlayer's refusals against real GStreamer: what each kind of bad file, missing part or
// stuck pipeline raises, and the texts.
#include "MediaFixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <sys/stat.h>

namespace {

// ---- errors -------------------------------------------------------------------------------

struct ErrorCase {
    // Ends the test's full name, as in
    // Files/OpenErrors.RaiseTheMediaLayersTextAndOpenNothing/missing, so it must be unique in the
    // list and hold only letters, digits and underscores.
    const char* name;
    // A function rather than a ready path: the cases are registered before any test runs, and the
    // folder it writes into exists only once the test body has made it.
    std::function<std::string(const std::string& dir)> make; // returns the path to open
    int code;
};

std::string makeFile(const std::string& dir, const std::string& name, const std::string& bytes) {
    writeBytes(dir + "/" + name, bytes);
    return dir + "/" + name;
}

// The WMA fixture with its stream's format saying 0 channels at 0 Hz.
std::string zeroChannelWma() {
    std::string bytes = readBytes(fixture("tone.wma"));
    // The stream properties object; its WAVEFORMATEX starts 78 bytes in.
    static const unsigned char guid[16] = {0x91, 0x07, 0xdc, 0xb7, 0xb7, 0xa9, 0xcf, 0x11,
                                           0x8e, 0xe6, 0x00, 0xc0, 0x0c, 0x20, 0x53, 0x65};
    // The length is given because the GUID holds a zero byte at index 10; taken as a C string,
    // only its first ten bytes would be searched for.
    const auto at = bytes.find(std::string(reinterpret_cast<const char*>(guid), 16));
    // 86 is 78 + 2 + 6, the end of the range overwritten below: the format tag's two bytes are
    // kept, then two bytes of channels and four of sample rate are cleared.
    if (at == std::string::npos || at + 86 > bytes.size())
        return {};
    bytes.replace(at + 78 + 2, 6, std::string(6, '\0')); // channels, then samples a second
    return bytes;
}

class OpenErrors : public testing::TestWithParam<ErrorCase> {};

// Runs once per ErrorCase, each time with a new folder and a new player, so no case sees what
// another left behind.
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
        // FAIL returns from the test, so the checks after the catch run only when the open was
        // refused.
        FAIL() << "opened " << p.fileName();
    } catch (const EMCIDeviceError& e) {
        // The code, the player's stored message and the exception's text are three views of one
        // failure and have to agree.
        EXPECT_EQ(p.error(), c.code) << e.what();
        EXPECT_EQ(QString::fromStdString(e.what()), p.errorMessage());
        EXPECT_TRUE(QString::fromStdString(e.what()).endsWith('.')) << e.what();
    }
    // No timeout is set here, so the five-second default applies; a refusal that came only from
    // that timeout would overshoot 2500 ms.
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
                      // The folder carries a playable extension, so it is its kind, not its name,
                      // that gets it refused.
                      mkdir((d + "/x.mp3").c_str(), 0700);
                      return d + "/x.mp3";
                  },
                  TMediaPlayer::errNotRegularFile},
        ErrorCase{"fifo",
                  [](auto& d) {
                      // A plain blocking open of a FIFO with no writer would hang, so the player
                      // has to look at the file's kind before reading it.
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
                      // In the usual WAV layout the format chunk's body spans bytes 20 to 35, so a
                      // cut at 30 ends inside it.
                      return makeFile(d, "cut.wav", readBytes(fixture("tone.wav")).substr(0, 30));
                  },
                  TMediaPlayer::errBadFormat},
        // An installed decoder that refuses what the file states is a damaged file, not a
        // missing package.
        ErrorCase{"wma_of_no_channels_at_0_hz",
                  [](auto& d) { return makeFile(d, "zero.wma", zeroChannelWma()); },
                  TMediaPlayer::errBadFormat},
        ErrorCase{"truncated_midi",
                  [](auto& d) { return makeFile(d, "cut.mid", midiBytes().substr(0, 20)); },
                  TMediaPlayer::errBadFormat}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Media, MidiWithoutASoundFontNamesThePackageToInstall) {
    const std::string none = tmp("no-fonts");
    mkdir(none.c_str(), 0700);
    TMediaPlayer p;
    // Asked before the folders are narrowed, because the font found here supplies the bytes for
    // mine.sf2 later.
    const std::string installed = p.findSoundFont();
    ASSERT_FALSE(installed.empty());
    p.setSoundFontFolders({none});
    p.setAudioSink(kFastSink);
    EXPECT_THROW(openReady(p, fixture("tone.mid")), EMCIDeviceError);
    EXPECT_EQ(p.error(), TMediaPlayer::errNoSoundFont);
    EXPECT_TRUE(p.errorMessage().contains("timgm6mb-soundfont"));

    // Any font in a folder will do once the well-known ones are missing.
    writeBytes(tmp("no-fonts/mine.sf2"), readBytes(installed));
    // The folders are not set again: the lookup has to notice a font added since the failed open,
    // and the same player must then open the file.
    EXPECT_EQ(p.findSoundFont(), tmp("no-fonts/mine.sf2"));
    EXPECT_NO_THROW(openReady(p, fixture("tone.mid")));
}

TEST_F(Media, NoSoundOutputIsReportedAsSuch) {
    TMediaPlayer p;
    // Nothing here creates that socket, so the connection fails while the MP3 itself is playable.
    p.setAudioSink("pulsesink server=unix:" + tmp("no-server"));
    EXPECT_THROW(openReady(p, fixture("cbr.mp3")), EMCIDeviceError);
    EXPECT_EQ(p.error(), TMediaPlayer::errNoSoundOutput);
}

// The default bound: long enough for a slow drive, never so long that a stuck file is left
// unexplained.
TEST_F(Media, ByDefaultAFileThatNeverBecomesReadyIsToldAfterFiveSeconds) {
    EXPECT_EQ(TMediaPlayer::kDefaultOpenTimeout, std::chrono::seconds(5));
    TMediaPlayer p;
    p.setAudioSink("valve drop=true ! fakesink"); // nothing ever reaches the sink
    // The spy is connected before the open so that it misses no report; its wait runs the event
    // loop through which the timeout is told.
    QSignalSpy failed(&p, &TMediaPlayer::failed);
    QElapsedTimer clock;
    clock.start();
    EXPECT_NO_THROW(p.open(fixture("cbr.mp3")));
    ASSERT_TRUE(failed.wait(7000)) << "the stuck open was never told";
    EXPECT_GE(clock.elapsed(), 4900);
    EXPECT_LT(clock.elapsed(), 6500);
    EXPECT_EQ(p.error(), TMediaPlayer::errNotReadyInTime);
}

TEST_F(Media, AFileThatNeverBecomesReadyFailsAfterTheTimeoutWithoutHoldingTheWindow) {
    TMediaPlayer p;
    p.setAudioSink("valve drop=true ! fakesink"); // nothing ever reaches the sink
    // Set before the open it is to bound, and well above the 200 ms allowed below, so an open that
    // blocked until the timeout would be caught.
    p.setOpenTimeout(std::chrono::milliseconds(600));
    QSignalSpy failed(&p, &TMediaPlayer::failed);
    QElapsedTimer clock;
    clock.start();
    EXPECT_NO_THROW(p.open(fixture("cbr.mp3")));
    EXPECT_LT(clock.elapsed(), 200) << "the window waited for the file";
    EXPECT_TRUE(p.isOpen());
    EXPECT_EQ(p.mode(), mpNotReady);
    EXPECT_NO_THROW(p.play()); // kept for when it is ready, which it never is
    ASSERT_TRUE(failed.wait(3000));
    EXPECT_GE(clock.elapsed(), 550);
    // The waiting Play must not add a report of its own to that of the open.
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.front().front().value<MediaFailure>().message,
              TMediaPlayer::errorText(TMediaPlayer::errNotReadyInTime));
    EXPECT_EQ(p.error(), TMediaPlayer::errNotReadyInTime);
    EXPECT_FALSE(p.isOpen());
}

// A missing decoder cannot be arranged in this process, whose GStreamer has every plug-in, so a
// child run of this program gets a plug-in folder without the MP3 decoders.
constexpr const char* kChildEnv = "LUMVERA_MEDIA_NO_MP3_DECODER";

// Plays two parts, chosen by the environment variable: the parent prepares the plug-in folder and
// starts this program again, and the child does the failing open. The variable's value is the
// MP3's path.
TEST(MissingDecoder, NamesTheElementAndThePackage) {
    if (qEnvironmentVariableIsSet(kChildEnv)) {
        TMediaPlayer p;
        p.setAudioSink(kFastSink);
        EXPECT_THROW(openReady(p, qEnvironmentVariable(kChildEnv).toStdString()), EMCIDeviceError);
        EXPECT_EQ(p.error(), TMediaPlayer::errDecoderMissing);
        EXPECT_TRUE(p.errorMessage().contains("MPEG-1 Layer 3 (MP3) decoder"))
            << p.errorMessage().toStdString();
        EXPECT_TRUE(p.errorMessage().contains("gstreamer1.0-plugins-good"));
        // Without this return the child would go on to start a child of its own.
        return;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GstPlugin* mpg123 = gst_registry_find_plugin(gst_registry_get(), "mpg123");
    ASSERT_TRUE(mpg123);
    // The file name belongs to the plug-in, so it is copied into a QString before the reference is
    // dropped.
    const QString pluginDir = QFileInfo(QString::fromUtf8(gst_plugin_get_filename(mpg123))).path();
    gst_object_unref(mpg123);
    const QString plugins = dir.filePath("plugins");
    QDir().mkpath(plugins);
    // Links everything except mpg123 and libav, since libav brings MP3 decoders too and would
    // stand in for the missing one.
    for (const QFileInfo& so : QDir(pluginDir).entryInfoList({"*.so"}, QDir::Files))
        if (so.fileName() != "libgstmpg123.so" && so.fileName() != "libgstlibav.so")
            QFile::link(so.absoluteFilePath(), plugins + "/" + so.fileName());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("GST_PLUGIN_SYSTEM_PATH_1_0", plugins);
    // These variables would add further folders to the search, and a decoder could come back
    // through them.
    env.remove("GST_PLUGIN_PATH_1_0");
    env.remove("GST_PLUGIN_PATH");
    // A registry of its own keeps the child from reading the usual plug-in cache, or overwriting
    // it with the reduced set.
    env.insert("GST_REGISTRY_1_0", dir.filePath("registry.bin"));
    env.insert(kChildEnv, QString::fromStdString(fixture("cbr.mp3")));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=MissingDecoder.NamesTheElementAndThePackage"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    // A filter that matches nothing can also exit with 0, so the output must show that one test
    // passed. Renaming the test means changing the filter too.
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test.")) << out.toStdString();
}

TEST(ErrorTexts, ACodeWithoutTextIsUnknown) {
    EXPECT_EQ(TMediaPlayer::errorText(-1), "Unknown error code");
    EXPECT_EQ(TMediaPlayer::errorText(99999), "Unknown error code");
    // Guards against a lookup that answers every code with the unknown text.
    EXPECT_NE(TMediaPlayer::errorText(TMediaPlayer::errBadFormat), "Unknown error code");
}

} // namespace

int main(int argc, char** argv) {
    // Created first, since signal waits and applicationFilePath need it. GStreamer and gtest then
    // each take their own options out of argc and argv.
    QCoreApplication app(argc, argv);
    gst_init(&argc, &argv);
    testing::InitGoogleTest(&argc, argv);
    // The child gets its file's path from the parent, so it registers no fixtures.
    if (!qEnvironmentVariableIsSet(kChildEnv))
        testing::AddGlobalTestEnvironment(new Fixtures); // gtest owns and deletes it
    return RUN_ALL_TESTS();
}
