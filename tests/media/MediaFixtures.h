#pragma once
// The files the TMediaPlayer tests play, made at test time by GStreamer itself (or written as
// bytes) in a private temporary folder, and the helpers that open and play them.
#include "GstEncode.h"
#include "OpenReady.h"
#include "TMediaPlayer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <string>

namespace {

// audiotestsrc buffers of 4410 frames at 44.1 kHz: 30 of them are exactly 3 s of tone.
constexpr int kToneMs = 3000;
constexpr int kMidiMs = 1000;
const std::string kFastSink = "fakesink sync=false";

std::string g_dir; // the fixtures' folder, set once by Fixtures

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Encodes to a file; the test ends at a failure.
inline void encode(const std::string& chain, const std::string& path) {
    ASSERT_TRUE(testsupport::encode(chain, path)) << "encoding failed: " << chain;
}

// The true playing time of a file: everything a plain decoder gets out of it, to the last sample
// (for MP3 this includes the encoder's delay and padding, which the player cannot know either).
inline int decodedMs(const std::string& path) {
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

inline std::string tone(int buffers = 30) {
    return "audiotestsrc wave=sine num-buffers=" + std::to_string(buffers) +
           " samplesperbuffer=4410 ! audio/x-raw,rate=44100,channels=2";
}

// A one-track standard MIDI file: 120 bpm, 480 ticks a quarter, one note held for 1 s.
inline std::string midiBytes() {
    const std::string track = std::string("\x00\xff\x51\x03\x07\xa1\x20" // tempo 500000 us
                                          "\x00\x90\x3c\x64"             // note on, C4
                                          "\x87\x40\x80\x3c\x40"         // 960 ticks, note off
                                          "\x00\xff\x2f\x00",            // end of track
                                          20);
    return std::string("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0", 14) + "MTrk" +
           std::string("\x00\x00\x00", 3) + char(track.size()) + track;
}

inline std::string randomBytes(size_t n) {
    std::mt19937 gen(1234);
    std::string s(n, '\0');
    for (auto& c : s)
        c = char(gen() & 0xff);
    return s;
}

inline std::string fixture(const std::string& name) {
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
        // A tag of 2 MiB, nearly all padding, that the media layer reads past itself.
        writeBytes(fixture("bigtag.mp3"), std::string("ID3\x03\x00\x00\x01\x00\x00\x00", 10) +
                                              std::string(2 * 1024 * 1024, '\0') +
                                              readBytes(fixture("cbr.mp3")));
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
inline bool waitFor(const std::function<bool()>& cond, int ms) {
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

inline void playToEnd(TMediaPlayer& p) {
    QSignalSpy finished(&p, &TMediaPlayer::finished);
    p.play();
    ASSERT_TRUE(finished.count() > 0 || finished.wait(10000)) << "no end of track";
    EXPECT_EQ(finished.count(), 1);
}

} // namespace
