// Files whose decoders are not installed: the failure names every missing piece by GStreamer's
// own description, in one go, and offers the distribution's plugin installer where there is
// one. The pieces are made unavailable by taking their features out of this process's registry,
// so the device and the general decoder both see them gone, as on a system without the plugin.
#include "MediaFixtures.h"
#include "MissingCodecs.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Features out of the registry while it lives; back in afterwards.
class HiddenFeatures {
public:
    // The lookup returns a reference of our own, which keeps the feature alive once the registry
    // has dropped it. Declare the object before the open that should miss the pieces; they stay
    // hidden until it goes out of scope.
    explicit HiddenFeatures(std::initializer_list<const char*> names) {
        GstRegistry* registry = gst_registry_get();
        for (const char* name : names) {
            GstPluginFeature* f = gst_registry_lookup_feature(registry, name);
            if (!f) {
                ADD_FAILURE() << name << " is not installed, so it cannot be hidden";
                // A feature that was not there marks the test as failed, but the others are still
                // hidden and later restored.
                continue;
            }
            gst_registry_remove_feature(registry, f);
            m_hidden.push_back(f);
        }
    }
    // The registry takes its own reference when a feature is added, so ours is released after that
    // and not before.
    ~HiddenFeatures() {
        for (GstPluginFeature* f : m_hidden) {
            gst_registry_add_feature(gst_registry_get(), f);
            gst_object_unref(f);
        }
    }
    // A copy would hold the same pointers and release each reference a second time.
    HiddenFeatures(const HiddenFeatures&) = delete;
    HiddenFeatures& operator=(const HiddenFeatures&) = delete;

private:
    std::vector<GstPluginFeature*> m_hidden;
};

// A plugin installer helper that writes what it was asked for, as a distribution's would take
// it, and says it installed it.
class FakeInstaller {
public:
    FakeInstaller() {
        EXPECT_TRUE(m_dir.isValid());
        m_script = m_dir.filePath("install-helper");
        m_asked = m_dir.filePath("asked");
        QFile f(m_script);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes its arguments one to a line into a temporary file, then renames it, so
        // a reader finds the whole request or none. When both steps succeed it exits with 0, which
        // counts as installed.
        f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"" +
                QFile::encodeName(m_asked) + "\"\n");
        // Closing flushes the text and ends write access before the script is run; Linux refuses
        // to execute a file that is open for writing.
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // GStreamer's install call takes its helper from this variable, so the real installer of
        // the system is not started.
        qputenv("GST_INSTALL_PLUGINS_HELPER", QFile::encodeName(m_script));
    }
    // Runs before m_dir deletes the script, and leaves the variable as the MissingCodecs fixture
    // sets it, with no helper to be found.
    ~FakeInstaller() { qputenv("GST_INSTALL_PLUGINS_HELPER", "/nonexistent/install-helper"); }
    // Empty when the helper has not yet written its request.
    QString asked() const {
        QFile f(m_asked);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    bool wasAsked() const { return QFile::exists(m_asked); }

private:
    QTemporaryDir m_dir;
    QString m_script;
    QString m_asked;
};

// Derived distributions have this file too. It decides whether the tests expect package names or
// the general advice in the message.
bool onDebian() {
    return ::access("/etc/debian_version", F_OK) == 0;
}

struct Missing {
    QString message;
    int code = 0;
    QString offer;
    std::vector<std::string> details;
};

// The failure as the error box gets it: by the player's signal, at once or a moment later.
Missing openMissing(TMediaPlayer& p, const std::string& file) {
    Missing m;
    QSignalSpy failed(&p, &TMediaPlayer::failed);
    p.open(file);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); }, 10000)) << file << " opened";
    EXPECT_EQ(failed.count(), 1);
    if (!failed.isEmpty()) {
        const auto f = failed.front().front().value<MediaFailure>();
        EXPECT_TRUE(f.whileOpening);
        EXPECT_EQ(f.code, p.error());
        m.message = f.message;
        m.details = f.missingDetails;
        // The offer is not part of the signal. It is worked out from the message and the details,
        // so a test can check the button's text without showing a box.
        m.offer = media::EMissingCodecs(m.message.toStdString(), m.details).offerText();
        EXPECT_EQ(m.details, p.missingDetails());
    }
    m.code = p.error();
    EXPECT_EQ(m.message, p.errorMessage());
    EXPECT_FALSE(p.isOpen());
    return m;
}

class MissingCodecs : public Media {
protected:
    void SetUp() override {
        Media::SetUp();
        // Set for each test, so that by default no installer exists, whatever the machine has. A
        // test that wants one creates a FakeInstaller afterwards, which overrides this.
        qputenv("GST_INSTALL_PLUGINS_HELPER", "/nonexistent/install-helper");
        m_player.setAudioSink(kFastSink);
        // Shorter than the ten seconds openMissing waits, so an open that hangs is reported as a
        // timeout by the player within that wait.
        m_player.setOpenTimeout(std::chrono::seconds(5));
    }
    TMediaPlayer m_player;
};

TEST_F(MissingCodecs, WmaNamesTheDemuxerAndTheDecoderInOneFailure) {
    // Both layers of the file are taken away: the container's demuxer and the audio decoder behind
    // it. A search that stopped at the first gap would name only the demuxer.
    HiddenFeatures gone{"asfdemux", "avdec_wmav2"};
    const Missing m = openMissing(m_player, fixture("tone.wma"));
    EXPECT_EQ(m.code, TMediaPlayer::errDecoderMissing);
    EXPECT_TRUE(m.message.contains("Advanced Streaming Format (ASF) demuxer"))
        << m.message.toStdString();
    EXPECT_TRUE(m.message.contains("Windows Media Audio 8 decoder")) << m.message.toStdString();
    EXPECT_EQ(m.offer, QString()) << "no installer on this system, nothing to offer";
    EXPECT_FALSE(m.message.contains("Choose Install"));
    if (onDebian()) {
        EXPECT_TRUE(m.message.contains("gstreamer1.0-plugins-ugly")) << m.message.toStdString();
        EXPECT_TRUE(m.message.contains("gstreamer1.0-libav")) << m.message.toStdString();
    } else {
        EXPECT_TRUE(m.message.contains("package manager")) << m.message.toStdString();
    }
}

TEST_F(MissingCodecs, APieceBothTriesLackIsNamedOnceAndWhatIsThereNotAtAll) {
    HiddenFeatures gone{"avdec_wmav2"};
    const Missing m = openMissing(m_player, fixture("tone.wma"));
    EXPECT_EQ(m.code, TMediaPlayer::errDecoderMissing);
    // The device and the general decoder each fail for want of this same piece, so their findings
    // have to be merged. The demuxer is still installed and must not appear, nor the package it
    // comes from.
    EXPECT_EQ(m.message.count("Windows Media Audio 8 decoder"), 1) << m.message.toStdString();
    EXPECT_FALSE(m.message.contains("ASF")) << m.message.toStdString();
    if (onDebian()) {
        EXPECT_TRUE(m.message.contains("gstreamer1.0-libav")) << m.message.toStdString();
        EXPECT_FALSE(m.message.contains("gstreamer1.0-plugins-ugly")) << m.message.toStdString();
    }
}

TEST_F(MissingCodecs, MidiNamesTheSoundFontAndTheSynthesiserTogether) {
    const std::string none = tmp("no-fonts");
    // An empty folder as the place to look guarantees that no sound font is found, even on a
    // machine that has one.
    ASSERT_EQ(mkdir(none.c_str(), 0700), 0);
    m_player.setSoundFontFolders({none});
    HiddenFeatures gone{"fluiddec"};
    const Missing m = openMissing(m_player, fixture("tone.mid"));
    // Two things are missing but there is one code: the sound font decides it, while the message
    // has to mention the synthesiser as well.
    EXPECT_EQ(m.code, TMediaPlayer::errNoSoundFont);
    EXPECT_TRUE(m.message.contains("General MIDI sound font")) << m.message.toStdString();
    EXPECT_TRUE(m.message.contains("MIDI synthesiser")) << m.message.toStdString();
    if (onDebian()) {
        EXPECT_TRUE(m.message.contains("gstreamer1.0-plugins-bad")) << m.message.toStdString();
        EXPECT_TRUE(m.message.contains("timgm6mb-soundfont")) << m.message.toStdString();
    }
}

TEST_F(MissingCodecs, TheGeneralDecodersMissingAudioDecoderIsNamed) {
    HiddenFeatures gone{"vorbisdec"};
    const Missing m = openMissing(m_player, fixture("tone.ogg"));
    EXPECT_EQ(m.code, TMediaPlayer::errDecoderMissing);
    EXPECT_TRUE(m.message.contains("Vorbis decoder")) << m.message.toStdString();
    ASSERT_FALSE(m.details.empty());
    // The detail string carries the media type that an installer searches by, not just the
    // description shown to the user.
    EXPECT_NE(m.details.front().find("decoder-audio/x-vorbis"), std::string::npos)
        << m.details.front();
}

TEST_F(MissingCodecs, TheInstallerIsOfferedAndStartedWithoutWaitingForIt) {
    // Created after SetUp has run, so its helper replaces the nonexistent one.
    FakeInstaller installer;
    HiddenFeatures gone{"asfdemux", "avdec_wmav2"};
    m_player.setOpenTimeout(std::chrono::seconds(5));
    const Missing m = openMissing(m_player, fixture("tone.wma"));
    EXPECT_EQ(m.offer, "Install");
    EXPECT_TRUE(m.message.contains("Choose Install")) << m.message.toStdString();
    EXPECT_FALSE(m.message.contains("gstreamer1.0-")) << "the installer finds the packages itself";

    bool finished = false;
    bool installed = false;
    media::installMissing(m.details, [&](bool ok) {
        finished = true;
        installed = ok;
    });
    // Checked before the event loop runs again. A callback made inside installMissing would mean
    // that the window had waited for the helper.
    EXPECT_FALSE(finished) << "the helper's end comes later, through the event loop";
    ASSERT_TRUE(waitFor([&] { return finished; }, 20000));
    EXPECT_TRUE(installed);
    // Read after the callback, when the helper has ended and its request file is in place.
    const QString asked = installer.asked();
    EXPECT_TRUE(asked.contains("decoder-video/x-ms-asf")) << asked.toStdString();
    EXPECT_TRUE(asked.contains("decoder-audio/x-wma")) << asked.toStdString();
}

TEST(MissingCodecsInstaller, AFailedInstallSaysSoAndNothingIsOfferedWithoutDetails) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString script = dir.filePath("refusing-helper");
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 4\n"); // the user cancelled
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    qputenv("GST_INSTALL_PLUGINS_HELPER", QFile::encodeName(script));
    bool finished = false;
    // Starts as true, so the final check passes only if the callback really reported a failure.
    bool installed = true;
    // Fields are separated by bars: the tool, its version, the program asking, the description for
    // the user and the type to look for.
    media::installMissing({"gstreamer|1.0|test|Windows Media Audio 8 decoder|"
                           "decoder-audio/x-wma, wmaversion=(int)2"},
                          [&](bool ok) {
                              finished = true;
                              installed = ok;
                          });
    ASSERT_TRUE(waitFor([&] { return finished; }, 20000));
    EXPECT_FALSE(installed);
    // A list whose one entry is empty counts as having no details, so no button is offered.
    EXPECT_EQ(media::EMissingCodecs("x", {""}).offerText(), QString());
    qputenv("GST_INSTALL_PLUGINS_HELPER", "/nonexistent/install-helper");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    gst_init(&argc, &argv);
    testing::InitGoogleTest(&argc, argv);
    // Registered before RUN_ALL_TESTS, which sets the environment up ahead of the first test.
    // GStreamer is already initialised by then.
    testing::AddGlobalTestEnvironment(new Fixtures); // gtest owns and deletes it
    return RUN_ALL_TESTS();
}
