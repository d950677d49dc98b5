// TMediaPlayer against hostile and odd files, made here: no crash, the right box, an open that
// never holds the window long, and nothing kept from the tracks that were closed.
#include "GstEncode.h"
#include "OpenReady.h"
#include "TMediaPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <unistd.h>

using testsupport::encode;

namespace {

// Without clock sync the sink takes buffers as fast as they are decoded, so a three-second track
// ends well before the ten-second waits below.
const std::string kFastSink = "fakesink sync=false";
// Points at the QTemporaryDir in main's frame and stays null until main sets it, which happens
// after InitGoogleTest. Code that runs while tests are being registered must therefore not call
// path().
QTemporaryDir* g_dir = nullptr;

std::string path(const std::string& name) {
    return g_dir->filePath(QString::fromStdString(name)).toStdString();
}

void writeBytes(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}
std::string readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Highest byte first, as MIDI chunk lengths are stored: be32(20) gives 00 00 00 14.
std::string be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}
// Lowest byte first, as RIFF chunk sizes are stored: le32(100) gives 64 00 00 00.
std::string le32(uint32_t v) {
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

// A sparse file: the bytes at the start, then a hole up to size.
std::string sparse(const std::string& name, const std::string& head, off_t size,
                   const std::string& tail = {}) {
    const std::string p = path(name);
    writeBytes(p, head);
    const int fd = ::open(p.c_str(), O_WRONLY);
    // The file is first stretched to where the tail begins, and writing the tail there brings it
    // to exactly size bytes. With an empty tail the truncation alone sets the size, and the
    // zero-byte write returns 0, which matches. The hole reads as zeros and takes next to no disk
    // space.
    if (::ftruncate(fd, size - off_t(tail.size())) != 0 ||
        ::pwrite(fd, tail.data(), tail.size(), size - off_t(tail.size())) != ssize_t(tail.size()))
        ADD_FAILURE() << "cannot make " << p;
    ::close(fd);
    return p;
}

// Builds a format 0 file with one track whose note-on events all have a delta time of zero. The
// string lengths are passed explicitly because the literals contain NUL bytes, at which the plain
// constructor would stop. An event is four bytes and the end-of-track event four more, so 4 notes
// give a track of 20 bytes and 100000 notes one of 400004.
std::string midiWithNotesAtZero(int notes) {
    std::string track;
    for (int i = 0; i < notes; ++i)
        track += std::string("\x00\x90", 2) + char(36 + i % 60) + char(100);
    // The header is 14 bytes and "MTrk" takes four, which puts the track length at offset 18. The
    // midi_track_ffffffff case overwrites it there, so a change to this layout must be carried
    // over to that case.
    track += std::string("\x00\xff\x2f\x00", 4);
    return std::string("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0", 14) + "MTrk" +
           be32(uint32_t(track.size())) + track;
}

// The longest the window may wait for an open (AddressSanitizer makes every step slower).
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kWindowMs = 1000;
#else
// Applies to the open() call alone. Loading that goes on afterwards in the event loop is bounded
// by the longer waits in the test.
constexpr qint64 kWindowMs = 200;
#endif

// The file is made by a function, not stored as a path, because the cases are built during test
// registration, before the temporary directory and the encoded tones it may need exist.
struct HostileCase {
    const char* name;
    std::function<std::string()> make;
    std::vector<int> codes; // what may come of it; errNone: it opened
};

class Hostile : public testing::TestWithParam<HostileCase> {};

TEST_P(Hostile, IsRefusedOrPlayedWithoutHoldingTheWindow) {
    const HostileCase& c = GetParam();
    const std::string file = c.make();
    TMediaPlayer p;
    p.setAudioSink(kFastSink);
    // A timer of the window's own: it must keep ticking while the player works.
    QTimer tick;
    int ticks = 0;
    // The count rises only while this thread's event loop runs. A blocking open() would not show
    // up here, so its duration is measured separately with the clock.
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(20);
    QElapsedTimer clock;
    clock.start();
    // Connected before open(), since a refusal may be signalled from inside that call and a later
    // spy would miss it.
    QSignalSpy failedToOpen(&p, &TMediaPlayer::failed);
    p.open(file);
    const qint64 held = clock.elapsed();
    EXPECT_LT(held, kWindowMs) << "the open held the window " << held << " ms";
    // Refused at once or later: either way one failure comes by the signal, and the track is
    // not open then.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return failedToOpen.count() > 0 || (p.isOpen() && p.mode() != mpNotReady); }, 10000));
    // Stays errNone when no failure was signalled, so the list of accepted codes covers success
    // and refusal alike.
    int code = TMediaPlayer::errNone;
    QString text;
    if (!failedToOpen.isEmpty()) {
        // First emission, first argument. The signal's failure must agree with what the player
        // itself reports, because callers may use either.
        const auto f = failedToOpen.front().front().value<MediaFailure>();
        code = f.code;
        text = f.message;
        EXPECT_EQ(code, p.error());
        EXPECT_EQ(text, p.errorMessage());
        EXPECT_TRUE(f.whileOpening);
        EXPECT_FALSE(p.isOpen());
    }
    // A case may accept several codes. For one that lists only errBadFormat, opening without a
    // failure is an error too.
    EXPECT_TRUE(std::find(c.codes.begin(), c.codes.end(), code) != c.codes.end())
        << "code " << code << ": " << text.toStdString();
    if (code == TMediaPlayer::errBadFormat) {
        EXPECT_TRUE(text.startsWith("This file is damaged or is not really")) << text.toStdString();
    }
    if (code == TMediaPlayer::errNone) {
        // Opened: it plays to its end, or says why not; never neither.
        QSignalSpy finished(&p, &TMediaPlayer::finished);
        // Both spies exist before play(), so an end or failure that comes at once is still
        // counted. The sum lets either outcome end the wait.
        QSignalSpy failed(&p, &TMediaPlayer::failed);
        p.play();
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished.count() + failed.count() > 0; }, 10000));
    }
    // The waits above return at once when their condition already holds, for example after an
    // immediate refusal. Sixty milliseconds is three timer periods, enough for a tick even then.
    QTest::qWait(60);
    EXPECT_GT(ticks, 0) << "the window's timer never ran";
}

const std::vector<int> kDamaged{TMediaPlayer::errBadFormat};
// For files that are costly to read but not plainly broken. Whether they open, time out or are
// refused may depend on the machine; the test insists on a definite outcome without a blocked
// window.
const std::vector<int> kBounded{TMediaPlayer::errNone, TMediaPlayer::errNotReadyInTime,
                                TMediaPlayer::errBadFormat};

INSTANTIATE_TEST_SUITE_P(
    Files, Hostile,
    testing::Values(
        HostileCase{"id3_size_ff",
                    [] {
                        // ID3 sizes keep seven bits in a byte with the top bit clear, so ff is not
                        // a legal size byte. Real MP3 data follows the tag, yet the file must
                        // still be refused.
                        writeBytes(path("ff.mp3"),
                                   std::string("ID3\x03\x00\x00\xff\xff\xff\xff", 10) +
                                       readBytes(path("tone.mp3")));
                        return path("ff.mp3");
                    },
                    kDamaged},
        HostileCase{"id3_larger_than_file",
                    [] {
                        // The size bytes are legal here but state 268435455 bytes, far more than
                        // the file holds.
                        writeBytes(path("big.mp3"),
                                   std::string("ID3\x03\x00\x00\x7f\x7f\x7f\x7f", 10) +
                                       readBytes(path("tone.mp3")));
                        return path("big.mp3");
                    },
                    kDamaged},
        HostileCase{"id3_64mib_of_empty_frames",
                    [] {
                        // The size decodes as 0x20 << 21 = 67108864, which is 64 MiB. With the ten
                        // header bytes the tag ends exactly where the tail, a complete MP3,
                        // begins; the zeros between come from the hole.
                        return sparse("tag64.mp3",
                                      std::string("ID3\x03\x00\x00\x20\x00\x00\x00", 10),
                                      (64 << 20) + 10 + off_t(readBytes(path("tone.mp3")).size()),
                                      readBytes(path("tone.mp3")));
                    },
                    kBounded},
        HostileCase{"midi_track_ffffffff",
                    [] {
                        std::string m = midiWithNotesAtZero(4);
                        // Overwrites the track length after "MThd" with its 10 further bytes and
                        // "MTrk", that is at offset 18. The true length is 20 bytes.
                        m.replace(18, 4, be32(0xffffffff));
                        writeBytes(path("long.mid"), m);
                        return path("long.mid");
                    },
                    kDamaged},
        HostileCase{"midi_100000_notes_at_zero",
                    [] {
                        writeBytes(path("notes.mid"), midiWithNotesAtZero(100000));
                        return path("notes.mid");
                    },
                    kBounded},
        HostileCase{"wave_chunk_beyond_file",
                    [] {
                        // The LIST chunk claims nearly 2 GiB but two bytes follow it. The RIFF
                        // size of 100 is also more than the 22 bytes written.
                        writeBytes(path("chunk.wav"),
                                   "RIFF" + le32(100) + "WAVE" + "LIST" + le32(0x7ffffff0) + "xx");
                        return path("chunk.wav");
                    },
                    kDamaged},
        HostileCase{"wave_of_2_gib",
                    [] {
                        std::string wav = readBytes(path("tone.wav"));
                        // Keeps the first 44 bytes of a real WAVE file, where its header lies, and
                        // extends the file to 4096 bytes past 2 GiB. The cast comes before the
                        // shift because 1 << 31 does not fit in an int.
                        return sparse("huge.wav", wav.substr(0, 44), (off_t(1) << 31) + 4096);
                    },
                    {TMediaPlayer::errTooLarge}},
        HostileCase{"rf64",
                    [] {
                        // The file is 48 bytes long, so errTooLarge has to follow from the RF64
                        // header and not from the size on disk.
                        writeBytes(path("x.wav"), "RF64" + le32(0xffffffff) + "WAVE" + "ds64" +
                                                      le32(28) + std::string(28, '\0'));
                        return path("x.wav");
                    },
                    {TMediaPlayer::errTooLarge}},
        HostileCase{"text_named_mp3",
                    [] {
                        std::string text;
                        // 400 times 35 characters makes 14000 bytes of text, so the refusal cannot
                        // rest on the file being nearly empty.
                        for (int i = 0; i < 400; ++i)
                            text += "This is only a letter, not a song. ";
                        writeBytes(path("letter.mp3"), text);
                        return path("letter.mp3");
                    },
                    kDamaged},
        HostileCase{"png_named_wav",
                    [] {
                        writeBytes(path("picture.wav"),
                                   std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16) +
                                       std::string(200, '\0'));
                        return path("picture.wav");
                    },
                    kDamaged}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Contents, AudioOfAnotherKindPlaysThroughTheGeneralDecoder) {
    struct Case {
        const char* file;
        const char* device;
    };
    // Both files hold AAC, one inside MP4 under an mp3 name and one as a plain ADTS stream. The
    // device must follow from the content where the extension misleads.
    for (const Case& c : {Case{"m4a.mp3", "general"}, Case{"tone.aac", "general"}}) {
        SCOPED_TRACE(c.file);
        TMediaPlayer p;
        p.setAudioSink(kFastSink);
        ASSERT_NO_THROW(openReady(p, path(c.file))) << p.errorMessage().toStdString();
        EXPECT_EQ(p.deviceName(), c.device);
        EXPECT_NEAR(p.length(), 3000, 150);
        QSignalSpy finished(&p, &TMediaPlayer::finished);
        p.play();
        EXPECT_TRUE(finished.wait(10000));
        // The position must stay near the end of the three seconds once the track has finished,
        // not fall back to the start.
        EXPECT_GT(p.position(), 2500);
    }
}

// The end of a run that a seek has replaced must not end the new run.
TEST(EndOfStream, OneFromBeforeARewindDoesNotEndTheNewRun) {
    TMediaPlayer p;
    // Real-time playback is needed here: short.mp3 is 3 x 4410 / 44100 = 0.3 s long, so it runs
    // out during the 900 ms sleep. That sleep runs no event loop, which leaves the end message
    // undelivered.
    p.setAudioSink("fakesink sync=true");
    ASSERT_NO_THROW(openReady(p, path("short.mp3")));
    QSignalSpy finished(&p, &TMediaPlayer::finished);
    p.play();
    // The track ends meanwhile; its end waits in the event queue, unseen.
    QThread::msleep(900);
    p.rewind();
    p.play();
    // Long enough to deliver messages left in the queue, yet shorter than the new run's 300 ms. An
    // end seen now could only be the old one.
    QTest::qWait(100);
    EXPECT_EQ(finished.count(), 0) << "the old end ended the new run";
    EXPECT_EQ(p.mode(), mpPlaying);
    EXPECT_LT(p.position(), 400);
    EXPECT_TRUE(finished.wait(3000)) << "the new run's own end never came";
}

// A long variable bit rate file without a header that states its length: the open returns
// with the parser's guess, and the frames' own length follows.
TEST(Length, OfALongFileFollowsFromTheFramesAfterTheOpen) {
    TMediaPlayer p;
    p.setAudioSink(kFastSink);
    // Watching from before the open, so a correction that arrives while openReady still waits is
    // recorded too.
    QSignalSpy changed(&p, &TMediaPlayer::lengthChanged);
    ASSERT_NO_THROW(openReady(p, path("long-vbr.mp3"))) << p.errorMessage().toStdString();
    const int32_t guess = p.length();
    EXPECT_GT(guess, 0);
    // 600 buffers of 4410 samples at 44100 Hz make 60 s. The first length may be a guess, but it
    // has to settle within 100 ms of that.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(p.length() - 60000) < 100; }, 5000))
        << "the length stayed at " << p.length() << " (the guess was " << guess << ")";
    ASSERT_GT(changed.count(), 0);
    EXPECT_EQ(changed.last().front().toLongLong(), p.length());
    // Opening another track stops a walk under way; nothing of it reaches the new track.
    ASSERT_NO_THROW(p.open(path("long-vbr.mp3")));
    ASSERT_NO_THROW(openReady(p, path("tone.mp3")));
    // Gives a late result of the abandoned walk time to arrive. It would show as a length near
    // 60000 instead of 3000.
    QTest::qWait(500);
    EXPECT_NEAR(p.length(), 3000, 60);
}

// Variable bit rate without a header, 20 s of a quiet tone and then 70 s of noise, too long to
// be walked at the open: the bit rate of the first frames says little of the rest. The length
// is never far off, from the open on, and comes to the frames' own without a jump.
TEST(Length, OfAFileWhoseBitRateChangesIsNeverFarOff) {
    TMediaPlayer p;
    p.setAudioSink(kFastSink);
    std::vector<int64_t> lengths;
    QObject::connect(&p, &TMediaPlayer::lengthChanged, [&](qint64 ms) { lengths.push_back(ms); });
    ASSERT_NO_THROW(openReady(p, path("quiet-then-noise.mp3"))) << p.errorMessage().toStdString();
    // The length at the open is added by hand, since it need not have been announced by the
    // signal. With the signalled values and the one read during playback, the list holds the
    // lengths a user could have seen.
    lengths.push_back(p.length());
    p.play();
    QTest::qWait(1500);
    lengths.push_back(p.length());
    // 200 + 700 buffers of a tenth of a second make 90 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(p.length() - 90000) < 100; }, 5000))
        << "the length stayed at " << p.length();
    // Five per cent of 90000 is 4500, so each recorded length must lie between 85500 and 94500 ms.
    for (const int64_t ms : lengths)
        EXPECT_NEAR(double(ms), 90000.0, 90000 * 0.05) << "a length of " << ms << " ms was shown";
}

// Good for comparing two moments, not as an absolute figure: listing the directory itself takes a
// descriptor while it runs.
long openDescriptors() {
    return long(QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}
long residentKb() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    // A line such as "VmRSS:   1234 kB" loses its six-character label and the blanks around it,
    // and the part before the next space is the number. Without such a line the result is -1.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

TEST(Leaks, ThreeHundredOpensKeepDescriptorsAndMemoryFlat) {
    TMediaPlayer p;
    p.setAudioSink(kFastSink);
    // Opens one track over the last without close() and without waiting for it to be ready, so an
    // open may be replaced while still under way. A failed assertion leaves this lambda only; the
    // test itself goes on.
    auto openSome = [&](int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_NO_THROW(p.open(path("tone.mp3"))) << p.errorMessage().toStdString();
            QCoreApplication::processEvents();
        }
    };
    openSome(30); // caches, plug-ins and thread pools settle first
    p.close();
    // Lets teardown from the warm-up finish, so the baseline does not include descriptors that are
    // about to go.
    QTest::qWait(300);
    const long fds = openDescriptors();
    const long rss = residentKb();
    openSome(300);
    p.close();
    // The last pipelines are torn down on threads of their own.
    static_cast<void>(QTest::qWaitFor([&] { return openDescriptors() <= fds + 2; }, 3000));
    std::printf("300 opens: descriptors %ld -> %ld, RSS %ld -> %ld kB\n", fds, openDescriptors(),
                rss, residentKb());
    EXPECT_LE(openDescriptors(), fds + 2);
#if !defined(__SANITIZE_ADDRESS__) // AddressSanitizer keeps freed memory back for a while
    // 12288 kB over 300 opens allows about 41 kB an open; a pipeline or decoded track kept each
    // time would soon exceed that.
    EXPECT_LT(residentKb() - rss, 12 * 1024) << "RSS grew from " << rss << " kB";
#endif
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    gst_init(&argc, &argv);
    testing::InitGoogleTest(&argc, argv);
    QTemporaryDir dir;
    // Must come before the encodes and RUN_ALL_TESTS, which both go through path(). The directory
    // is a local of main and so outlives the tests.
    g_dir = &dir;
    // 30 buffers of 4410 samples at 44100 Hz give the 3 s that the length checks expect.
    const std::string tone = "audiotestsrc wave=sine num-buffers=30 samplesperbuffer=4410 ! "
                             "audio/x-raw,rate=44100,channels=2";
    // The tests share these files, so the first encode that fails ends the program with 1 before a
    // test runs.
    if (!encode(tone + " ! lamemp3enc target=bitrate bitrate=128 cbr=true", path("tone.mp3")) ||
        !encode("audiotestsrc num-buffers=3 samplesperbuffer=4410 ! audio/x-raw,rate=44100 ! "
                "lamemp3enc",
                path("short.mp3")) ||
        !encode(tone + " ! wavenc", path("tone.wav")) ||
        !encode("audiotestsrc wave=pink-noise num-buffers=600 samplesperbuffer=4410 ! "
                "audio/x-raw,rate=44100,channels=2 ! lamemp3enc target=quality quality=2",
                path("long-vbr.mp3")) ||
        !encode("audiotestsrc wave=sine volume=0.02 num-buffers=200 samplesperbuffer=4410 ! "
                "audio/x-raw,rate=44100,channels=2 ! c. "
                "audiotestsrc wave=pink-noise num-buffers=700 samplesperbuffer=4410 ! "
                "audio/x-raw,rate=44100,channels=2 ! c. "
                "concat name=c ! lamemp3enc target=quality quality=2",
                path("quiet-then-noise.mp3")) ||
        !encode(tone + " ! audioconvert ! avenc_aac ! mp4mux", path("m4a.mp3")) ||
        !encode(tone + " ! audioconvert ! avenc_aac ! aacparse ! audio/mpeg,stream-format=adts",
                path("tone.aac")))
        return 1;
    return RUN_ALL_TESTS();
}
