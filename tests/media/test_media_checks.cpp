// The media layer's own checks over bytes: sizes a file states against the file, the element
// chain they choose, the frame walks that give a length, and the position that never runs back.
#include "AdtsFrames.h"
#include "ElementChain.h"
#include "FileChecks.h"
#include "MpegFrames.h"
#include "OggPages.h"
#include "PositionTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace media;

namespace {

using Bytes = std::string;

// Each char() keeps only the low eight bits, so the shifts alone pick the bytes, highest first:
// be32(6) is 00 00 00 06. The braces build the string from a list of characters, so zero bytes
// stay in it. MIDI chunks state their lengths this way round.
Bytes be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}
// The RIFF order, lowest byte first: le32(16) is 10 00 00 00.
Bytes le32(uint32_t v) {
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

// MPEG-1 layer III, 128 kbit/s, 44.1 kHz, no padding: 417 bytes and 1152 samples a frame.
Bytes mpegFrames(int count, const Bytes& firstBody = {}) {
    // The frame size follows from the rate: 144 * 128000 / 44100 is 417.9, cut to 417 without
    // padding. A walk that steps from header to header relies on each frame being just that long.
    Bytes out;
    for (int i = 0; i < count; ++i) {
        // The explicit length keeps the fourth header byte, a zero that would otherwise end the
        // literal.
        Bytes frame("\xff\xfb\x90\x00", 4);
        // Only the first frame carries the body, right behind its four header bytes, which is
        // where a Xing header is put by the tests below.
        frame += (i == 0 ? firstBody : Bytes());
        // Fills the frame with zeros up to its size; a body over 413 bytes would be cut here, so
        // the next header stays in step.
        frame.resize(417, '\0');
        out += frame;
    }
    return out;
}

// The size comes as four raw bytes rather than as a number, so that a case can state one no valid
// tag may have. A valid size holds seven bits a byte and leaves out the ten header bytes: 00 01 00
// 00 means 16384.
Bytes id3(const Bytes& sizeBytes, const Bytes& body) {
    return Bytes("ID3\x03\x00\x00", 6) + sizeBytes + body;
}

// headerLength changes only what the chunk states; the six bytes written stay the same: format 0,
// one track, 480 ticks a quarter note (01 e0).
Bytes smf(const Bytes& chunks, uint32_t headerLength = 6) {
    return "MThd" + be32(headerLength) + Bytes("\x00\x00\x00\x01\x01\xe0", 6) + chunks;
}
// One note: on at once, off after 83 60, which is 3 * 128 + 96 = 480 ticks, then the end of the
// track. The count of 13 is needed because the first byte is already zero, and the cases below
// state it as the true track length.
const Bytes kTrackEvents("\x00\x90\x3c\x64\x83\x60\x80\x3c\x40\x00\xff\x2f\x00", 13);
// The stated length is separate from the events, so a case can claim 14 bytes where 13 follow.
Bytes mtrk(const Bytes& events, uint32_t length) {
    return "MTrk" + be32(length) + events;
}

// riffSize is written as given. A truthful one counts the four letters of WAVE and the chunks, but
// not the eight bytes before them.
Bytes wave(const Bytes& chunks, uint32_t riffSize) {
    return "RIFF" + le32(riffSize) + "WAVE" + chunks;
}
// 24 bytes with its chunk header: PCM, 2 channels, 44100 Hz (ac44), 176400 bytes a second, 4 bytes
// a sample frame, 16 bits. The RIFF sizes in the cases count on those 24.
const Bytes kFmt = "fmt " + le32(16) +
                   Bytes("\x01\x00\x02\x00\x44\xac\x00\x00\x10\xb1\x02\x00\x04\x00\x10\x00", 16);

// The claimed kind stands in for what a file's name would say, so the same bytes can be tried
// under a right and a wrong name.
FileCheck check(const Bytes& b, Kind claimed) {
    MemoryBytes bytes({reinterpret_cast<const uint8_t*>(b.data()), b.size()});
    return checkFile(bytes, claimed);
}

// For a verdict other than Playable the last field is not looked at; those rows just repeat the
// claimed kind.
struct CheckCase {
    const char* name;
    Bytes bytes;
    Kind claimed;
    Verdict verdict;
    Kind kind; // the device chosen, when playable
};

class Checks : public testing::TestWithParam<CheckCase> {};

// A playable verdict does not yet say what plays the file, so the result is passed on to
// elementChain, and the kind compared is the one chosen there. The fixed sound font name keeps the
// outcome independent of the fonts installed on the machine.
TEST_P(Checks, GiveTheVerdictAndTheDevice) {
    const CheckCase& c = GetParam();
    const FileCheck r = check(c.bytes, c.claimed);
    // Compared as int so that a failure prints plain numbers for the enumerators.
    EXPECT_EQ(int(r.verdict), int(c.verdict));
    if (c.verdict == Verdict::Playable) {
        EXPECT_EQ(int(elementChain(r, [] { return std::string("gm.sf2"); }).kind), int(c.kind));
    }
}

// Eight frames in a row are enough to pass as MPEG; the two_frames_only case below shows that two
// are not.
const Bytes kSong = mpegFrames(8);

// The sizes decide most cases. kSong is 8 * 417 = 3336 bytes, so id3_beyond_file states 16384
// where 3346 exist, header included. id3_exactly_the_file is 10 + 4 bytes with no audio behind the
// tag, which is playable but left to the general device. In rmid, 35 is a 14-byte header chunk, an
// 8-byte track header and 13 event bytes. wave_cut_off states 4036 = 4 + 24 + 8 + 4000: only the
// data chunk may promise more than the file holds, while an overlong LIST chunk is damage.
INSTANTIATE_TEST_SUITE_P(
    Files, Checks,
    testing::Values(
        CheckCase{"plain_mp3", kSong, Kind::Mpeg, Verdict::Playable, Kind::Mpeg},
        CheckCase{"tagged_mp3", id3(Bytes("\x00\x00\x00\x10", 4), Bytes(16, '\0')) + kSong,
                  Kind::Mpeg, Verdict::Playable, Kind::Mpeg},
        // Size bytes with bit 7 set are no ID3 size at all: id3demux asserts on them.
        CheckCase{"id3_size_ff", id3(Bytes("\xff\xff\xff\xff", 4), {}) + kSong, Kind::Mpeg,
                  Verdict::Damaged, Kind::Mpeg},
        CheckCase{"id3_size_one_high_bit", id3(Bytes("\x00\x00\x80\x00", 4), {}) + kSong,
                  Kind::Mpeg, Verdict::Damaged, Kind::Mpeg},
        CheckCase{"id3_beyond_file", id3(Bytes("\x00\x01\x00\x00", 4), {}) + kSong, Kind::Mpeg,
                  Verdict::Damaged, Kind::Mpeg},
        CheckCase{"id3_exactly_the_file", id3(Bytes("\x00\x00\x00\x04", 4), Bytes(4, '\0')),
                  Kind::Mpeg, Verdict::Playable, Kind::General},
        CheckCase{"id3_header_cut", Bytes("ID3\x03\x00", 5), Kind::Mpeg, Verdict::Playable,
                  Kind::General},
        CheckCase{"empty", {}, Kind::Mpeg, Verdict::Damaged, Kind::Mpeg},
        // Two stray frame-like runs in another format's data do not make it MPEG.
        CheckCase{"two_frames_only", Bytes(4, '\0') + "ftypM4A " + mpegFrames(2), Kind::Mpeg,
                  Verdict::Playable, Kind::General},
        CheckCase{"noise_named_mp3", Bytes(5000, '\x17'), Kind::Mpeg, Verdict::Playable,
                  Kind::General},
        CheckCase{"midi", smf(mtrk(kTrackEvents, 13)), Kind::Sequencer, Verdict::Playable,
                  Kind::Sequencer},
        CheckCase{"midi_track_ffffffff", smf(mtrk(kTrackEvents, 0xffffffff)), Kind::Sequencer,
                  Verdict::Damaged, Kind::Sequencer},
        CheckCase{"midi_track_one_too_long", smf(mtrk(kTrackEvents, 14)), Kind::Sequencer,
                  Verdict::Damaged, Kind::Sequencer},
        CheckCase{"midi_header_ffffffff", smf(mtrk(kTrackEvents, 13), 0xffffffff), Kind::Sequencer,
                  Verdict::Damaged, Kind::Sequencer},
        CheckCase{"midi_no_track", smf({}), Kind::Sequencer, Verdict::Damaged, Kind::Sequencer},
        CheckCase{"midi_named_mp3", smf(mtrk(kTrackEvents, 13)), Kind::Mpeg, Verdict::Playable,
                  Kind::General},
        CheckCase{"rmid",
                  "RIFF" + le32(4 + 8 + 35) + "RMID" + "data" + le32(35) +
                      smf(mtrk(kTrackEvents, 13)),
                  Kind::Sequencer, Verdict::Playable, Kind::Sequencer},
        CheckCase{"rmid_data_beyond_file",
                  "RIFF" + le32(100) + "RMID" + "data" + le32(1000) + smf(mtrk(kTrackEvents, 13)),
                  Kind::Sequencer, Verdict::Damaged, Kind::Sequencer},
        CheckCase{"wave", wave(kFmt + "data" + le32(4) + Bytes(4, '\0'), 4 + 24 + 12), Kind::Wave,
                  Verdict::Playable, Kind::Wave},
        // A recording that was cut off: more data stated than there is still plays.
        CheckCase{"wave_cut_off", wave(kFmt + "data" + le32(4000) + Bytes(4, '\0'), 4036),
                  Kind::Wave, Verdict::Playable, Kind::Wave},
        CheckCase{"wave_chunk_beyond_file", wave("LIST" + le32(0x7fffffff) + kFmt, 100), Kind::Wave,
                  Verdict::Damaged, Kind::Wave},
        CheckCase{"wave_short_format",
                  wave("fmt " + le32(4) + Bytes(4, '\0') + "data" + le32(0), 24), Kind::Wave,
                  Verdict::Damaged, Kind::Wave},
        CheckCase{"wave_data_before_format", wave("data" + le32(4) + Bytes(4, '\0') + kFmt, 48),
                  Kind::Wave, Verdict::Damaged, Kind::Wave},
        CheckCase{"wave_without_data", wave(kFmt, 28), Kind::Wave, Verdict::Damaged, Kind::Wave},
        CheckCase{"rf64", "RF64" + le32(0xffffffff) + "WAVE" + kFmt, Kind::Wave, Verdict::TooLarge,
                  Kind::Wave},
        CheckCase{"wave_named_mp3", wave(kFmt + "data" + le32(4) + Bytes(4, '\0'), 40), Kind::Mpeg,
                  Verdict::Playable, Kind::General}),
    [](const auto& info) { return std::string(info.param.name); });

// What the checks found -> the elements that play it. The device the name asks for where the
// bytes agree, else the general decoder; a device falls back to the general decoder.
struct ChainCase {
    // Also becomes the test's name, so it has to be unique in the suite and made of letters,
    // digits and underscores.
    const char* name;
    // The kind the file's name claims; it is kept in the chain even where another kind is chosen.
    Kind named;
    Content content;
    // Where the audio begins in the file, behind a leading tag; 0 when there is none.
    int64_t audioStart;
    // The kind chosen: the named one if the content agrees with it, otherwise General.
    Kind kind;
    // The device name does not follow the kind one to one: an Aac chain is played by "general"
    // too.
    const char* device;
    const char* elements; // joined by " ! "
    // Expected for the specific devices only; a chain that already starts with decodebin has
    // nothing further to fall back to.
    bool fallback;
    // Stays 0 while audioStart is below kSkippedTag, and from there on equals the whole of
    // audioStart.
    int64_t skipBytes;
};

// The same chain is expected with and without a skipped tag: id3demux stays in it even when
// skipBytes already passes the tag.
const char* const kMpegChain =
    "id3demux ! mpegaudioparse ! mpg123audiodec ! audioconvert ! audioresample";
// decodebin finds the demuxer and decoder by itself, which is why one chain serves every content
// the specific devices do not take.
const char* const kGeneralChain = "decodebin ! audioconvert ! audioresample";

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChainCase. Without it, a failing case would be printed as the raw bytes of the struct.
void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

class Chains : public testing::TestWithParam<ChainCase> {};

// The FileCheck is filled in by hand, so only the choice of elements is tested here, whatever
// checkFile would make of real bytes.
TEST_P(Chains, FollowFromTheNameAndTheBytes) {
    const ChainCase& c = GetParam();
    FileCheck file;
    file.verdict = Verdict::Playable;
    file.named = c.named;
    file.content = c.content;
    file.audioStart = c.audioStart;
    // Counts the calls of the lookup passed in, so the test sees not only which font was chosen
    // but that the other kinds never asked for one.
    int fontLookups = 0;
    const ElementChain chain = elementChain(file, [&] {
        ++fontLookups;
        return std::string("/usr/share/sounds/sf2/gm.sf2");
    });
    // Joined into one string so that a single comparison covers the elements, their number and
    // their order.
    std::string elements;
    for (const char* e : chain.elements)
        elements += (elements.empty() ? "" : " ! ") + std::string(e);
    EXPECT_EQ(int(chain.kind), int(c.kind));
    EXPECT_STREQ(chain.device, c.device);
    EXPECT_EQ(elements, c.elements);
    EXPECT_EQ(int(chain.named), int(c.named)) << "the damaged-file text names the claimed type";
    EXPECT_EQ(chain.audioStart, c.audioStart);
    EXPECT_EQ(chain.skipBytes, c.skipBytes);
    // The sound font is looked for only where the synthesiser plays.
    EXPECT_EQ(fontLookups, c.kind == Kind::Sequencer ? 1 : 0);
    EXPECT_EQ(chain.soundFont, c.kind == Kind::Sequencer ? "/usr/share/sounds/sf2/gm.sf2" : "");
    ASSERT_EQ(chain.fallback != nullptr, c.fallback);
    if (chain.fallback) {
        // The fallback is checked as a full chain of its own: it must carry the claimed name and
        // the skipped bytes along, and must end the line by having no fallback itself.
        const ElementChain& general = *chain.fallback;
        EXPECT_EQ(int(general.kind), int(Kind::General));
        EXPECT_STREQ(general.device, "general");
        EXPECT_EQ(general.elements.size(), 3u);
        EXPECT_STREQ(general.elements.front(), "decodebin");
        EXPECT_EQ(int(general.named), int(c.named));
        EXPECT_EQ(general.skipBytes, c.skipBytes) << "the fallback reads past the same tag";
        EXPECT_EQ(general.fallback, nullptr);
    }
}

// Multiplied as int before it is widened: 209715200 still fits, but 2048 MiB would overflow.
constexpr int64_t kHugeTag = 200 * 1024 * 1024;

// The two rows at kSkippedTag - 1 and kSkippedTag pin the limit: the first skips nothing, the
// second the whole tag. The rows whose name and content disagree all expect the general chain
// without a fallback, and the last one shows that a huge tag is skipped there as well.
INSTANTIATE_TEST_SUITE_P(
    Files, Chains,
    testing::Values(ChainCase{"mp3", Kind::Mpeg, Content::Mpeg, 0, Kind::Mpeg, "mpegaudio",
                              kMpegChain, true, 0},
                    ChainCase{"mp3_small_tag", Kind::Mpeg, Content::Mpeg, 4096, Kind::Mpeg,
                              "mpegaudio", kMpegChain, true, 0},
                    ChainCase{"mp3_tag_just_under_a_mib", Kind::Mpeg, Content::Mpeg,
                              kSkippedTag - 1, Kind::Mpeg, "mpegaudio", kMpegChain, true, 0},
                    ChainCase{"mp3_tag_of_a_mib", Kind::Mpeg, Content::Mpeg, kSkippedTag,
                              Kind::Mpeg, "mpegaudio", kMpegChain, true, kSkippedTag},
                    ChainCase{"mp3_huge_tag", Kind::Mpeg, Content::Mpeg, kHugeTag, Kind::Mpeg,
                              "mpegaudio", kMpegChain, true, kHugeTag},
                    ChainCase{"wma", Kind::WindowsMedia, Content::Asf, 0, Kind::WindowsMedia,
                              "windowsmedia",
                              "asfdemux ! avdec_wmav2 ! audioconvert ! audioresample", true, 0},
                    ChainCase{"wav", Kind::Wave, Content::Wave, 0, Kind::Wave, "waveaudio",
                              "wavparse ! audioconvert ! audioresample", true, 0},
                    ChainCase{"midi", Kind::Sequencer, Content::Midi, 0, Kind::Sequencer,
                              "sequencer", "midiparse ! fluiddec ! audioconvert ! audioresample",
                              true, 0},
                    ChainCase{"aac", Kind::Aac, Content::Adts, 0, Kind::Aac, "general",
                              kGeneralChain, false, 0},
                    ChainCase{"ogg", Kind::General, Content::OtherAudio, 0, Kind::General,
                              "general", kGeneralChain, false, 0},
                    ChainCase{"flac_behind_a_huge_tag", Kind::General, Content::OtherAudio,
                              kHugeTag, Kind::General, "general", kGeneralChain, false, kHugeTag},
                    ChainCase{"m4a_of_unknown_bytes", Kind::General, Content::Unknown, 0,
                              Kind::General, "general", kGeneralChain, false, 0},
                    ChainCase{"ogg_holding_mpeg", Kind::General, Content::Mpeg, 0, Kind::General,
                              "general", kGeneralChain, false, 0},
                    // Names that lie about the bytes.
                    ChainCase{"wave_named_mp3", Kind::Mpeg, Content::Wave, 0, Kind::General,
                              "general", kGeneralChain, false, 0},
                    ChainCase{"m4a_named_mp3", Kind::Mpeg, Content::OtherAudio, 0, Kind::General,
                              "general", kGeneralChain, false, 0},
                    ChainCase{"noise_named_mp3", Kind::Mpeg, Content::Unknown, 0, Kind::General,
                              "general", kGeneralChain, false, 0},
                    ChainCase{"adts_named_mp3", Kind::Mpeg, Content::Adts, 0, Kind::General,
                              "general", kGeneralChain, false, 0},
                    ChainCase{"mpeg_named_wav", Kind::Wave, Content::Mpeg, 0, Kind::General,
                              "general", kGeneralChain, false, 0},
                    ChainCase{"midi_named_wav", Kind::Wave, Content::Midi, 0, Kind::General,
                              "general", kGeneralChain, false, 0},
                    ChainCase{"ogg_named_wma", Kind::WindowsMedia, Content::OtherAudio, 0,
                              Kind::General, "general", kGeneralChain, false, 0},
                    ChainCase{"mpeg_named_midi", Kind::Sequencer, Content::Mpeg, 0, Kind::General,
                              "general", kGeneralChain, false, 0},
                    ChainCase{"asf_named_midi", Kind::Sequencer, Content::Asf, 0, Kind::General,
                              "general", kGeneralChain, false, 0},
                    ChainCase{"mpeg_named_aac", Kind::Aac, Content::Mpeg, 0, Kind::General,
                              "general", kGeneralChain, false, 0},
                    ChainCase{"mpeg_named_aac_behind_a_huge_tag", Kind::Aac, Content::Mpeg,
                              kHugeTag, Kind::General, "general", kGeneralChain, false, kHugeTag}),
    [](const auto& info) { return std::string(info.param.name); });

// An Ogg page of the given flags (2: a stream begins, 4: it ends) and stream, with a body of
// size bytes.
std::string oggPage(uint8_t flags, uint8_t serial, int size) {
    // The fixed part comes to 27 bytes: these four, version, flags, 8 of granule position, 4 of
    // stream number, 8 of sequence number and checksum, and the segment count. The checksum stays
    // zero, so the pages serve only a walk that does not verify it.
    std::string page("OggS", 4);
    page += char(0);
    page += char(flags);
    page += std::string(8, '\0'); // granule position
    page += std::string(1, char(serial)) + std::string(3, '\0');
    page += std::string(8, '\0'); // sequence number, checksum
    std::string lacing;
    // Runs while left is 0 or more, so a packet always ends with a value below 255: 600 gives 255,
    // 255, 90, while 255 gives 255, 0 and an empty body a single 0.
    for (int left = size; left >= 0; left -= 255)
        lacing += char(std::min(left, 255));
    // The count is one byte, so at most 255 segments fit, which limits size to 65024.
    page += char(lacing.size());
    return page + lacing + std::string(size_t(size), 'x');
}

// A chain needs an end before the next beginning. Two beginnings in a row, as in the grouped
// streams, are one piece of audio with company.
TEST(OggChains, AStreamBeginningAfterOneEndedIsAChain) {
    const std::string first = oggPage(2, 1, 30) + oggPage(0, 1, 600) + oggPage(4, 1, 300);
    const std::string second = oggPage(2, 2, 30) + oggPage(4, 2, 300);
    // Two streams side by side (audio and a second logical stream) begin together.
    const std::string grouped =
        oggPage(2, 1, 30) + oggPage(2, 2, 30) + oggPage(4, 1, 300) + oggPage(4, 2, 300);
    // One page more than the walk covers, none of them ending the stream. The walk runs out
    // undecided, and the expected answer is then true, as if the file were chained.
    std::string manyPages;
    for (int i = 0; i < kOggPagesWalked + 1; ++i)
        manyPages += oggPage(0, 1, 0);
    // The offset of 6 is the length of "ID3tag". The 20 bytes kept of the second stream are fewer
    // than a page header's 27, so no beginning can be read. Where first loses its last byte, its
    // final page reaches one byte into second; the next page is then looked for at "ggS" and not
    // found.
    struct Case {
        const char* name;
        std::string bytes;
        int64_t offset;
        bool chained;
    } cases[] = {
        {"one stream", first, 0, false},
        {"two joined", first + second, 0, true},
        {"two joined behind a tag", "ID3tag" + first + second, 6, true},
        {"two streams grouped", grouped, 0, false},
        {"cut inside the second's first page", first + second.substr(0, 20), 0, false},
        {"a page that overruns the file", first.substr(0, first.size() - 1) + second, 0, false},
        {"not ogg", std::string(400, 'x'), 0, false},
        {"longer than the walk", oggPage(2, 1, 30) + manyPages, 0, true},
    };
    for (const Case& c : cases) {
        MemoryBytes bytes({reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()});
        EXPECT_EQ(isChainedOgg(bytes, c.offset), c.chained) << c.name;
    }
}

TEST(MpegWalk, AddsUpEveryFrameAndSkipsWhatIsNoFrame) {
    // This is the stop flag, despite its name: false lets the scan run, and the next test passes
    // true to end it.
    const std::atomic<bool> go{false};
    struct Case {
        Bytes bytes;
        int64_t ms;
    };
    // 2612 ms. The division comes last, over the total; rounding each frame down to 26 ms would
    // give 2600.
    const int64_t hundred = 100 * 1152 * 1000 / 44100;
    // The filler bytes, 333 of 01 and 77 of zero, hold no ff and so no start of a frame; the
    // length must come out the same whether they stand before the frames or between them.
    for (const Case& c :
         {Case{mpegFrames(100), hundred}, Case{Bytes(333, '\x01') + mpegFrames(100), hundred},
          Case{mpegFrames(50) + Bytes(77, '\0') + mpegFrames(50), hundred}}) {
        MemoryBytes bytes({reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()});
        const MpegLength r = scanMpegLength(bytes, 0, bytes.size(), go);
        ASSERT_TRUE(r.ms);
        EXPECT_EQ(*r.ms, c.ms);
        // The length was added up from the frames, not taken from a header in the first one.
        EXPECT_FALSE(r.fromHeader);
    }
}

TEST(MpegWalk, LeavesAStatedLengthToTheParserAndStopsWhenAsked) {
    const std::atomic<bool> go{false};
    // Behind the four header bytes come 32 of side information, as in an MPEG-1 stereo frame, so
    // "Xing" stands at byte 36, where a reader looks for it.
    const Bytes xing = mpegFrames(10, Bytes(32, '\0') + "Xing");
    MemoryBytes withXing({reinterpret_cast<const uint8_t*>(xing.data()), xing.size()});
    EXPECT_TRUE(scanMpegLength(withXing, 0, withXing.size(), go).fromHeader);

    const Bytes plain = mpegFrames(10000);
    MemoryBytes bytes({reinterpret_cast<const uint8_t*>(plain.data()), plain.size()});
    // Already set when the scan begins: a stopped scan must give no length at all, not the sum so
    // far.
    const std::atomic<bool> stop{true};
    EXPECT_FALSE(scanMpegLength(bytes, 0, bytes.size(), stop).ms);
}

// Quiet, then loud: a guess from the first frames' bit rate would be four times too long.
TEST(MpegWalk, TheGuessWeighsEveryPartOfTheFile) {
    // The rate index fills the upper half of the third header byte; the zero lower half means 44.1
    // kHz without padding. The caller has to pass the frame size that fits the index: 144 * 32000
    // / 44100 is 104 for index 1, and 144 * 320000 / 44100 is 1044 for index 14.
    const auto frames = [](int count, char rateIndex, size_t bytes) {
        Bytes out;
        for (int i = 0; i < count; ++i) {
            Bytes frame("\xff\xfb", 2);
            frame += char(rateIndex << 4);
            frame += '\0';
            frame.resize(bytes, '\0');
            out += frame;
        }
        return out;
    };
    // 32 and 320 kbit/s at 44.1 kHz, 1152 samples a frame.
    const Bytes stream = frames(2000, 1, 104) + frames(1000, 14, 1044);
    // The quiet part is two thirds of the time but only 208000 of 1252000 bytes, a sixth, so a
    // guess has to weigh the parts by their bit rates.
    MemoryBytes bytes({reinterpret_cast<const uint8_t*>(stream.data()), stream.size()});
    const std::atomic<bool> go{false};
    const int64_t exact = *scanMpegLength(bytes, 0, bytes.size(), go).ms;
    // 78367 ms. The int64_t is needed because 3000 * 1152 * 1000 is 3456000000, more than an int
    // holds.
    EXPECT_EQ(exact, int64_t(3000) * 1152 * 1000 / 44100);
    // With a head walked frame by frame, and with none.
    for (const int64_t head : {int64_t(64 * 1024), int64_t(0)}) {
        const std::optional<int64_t> guess = sampleMpegLengthMs(bytes, 0, bytes.size(), head);
        ASSERT_TRUE(guess);
        // Three hundredths of 78367 allow about 2350 ms either way.
        EXPECT_NEAR(double(*guess), double(exact), exact * 0.03) << "head " << head;
    }
    // With a head as long as the file nothing is left to guess, so the result must equal the full
    // scan exactly.
    EXPECT_EQ(sampleMpegLengthMs(bytes, 0, bytes.size(), bytes.size()), exact);
    EXPECT_FALSE(mpegFrameStatesLength(bytes, 0, bytes.size()));
    const Bytes xing = mpegFrames(10, Bytes(32, '\0') + "Xing");
    MemoryBytes withXing({reinterpret_cast<const uint8_t*>(xing.data()), xing.size()});
    EXPECT_TRUE(mpegFrameStatesLength(withXing, 0, withXing.size()));
    // An empty range gives no length rather than a length of 0.
    EXPECT_FALSE(sampleMpegLengthMs(MemoryBytes({}), 0, 0, 0));
}

TEST(AdtsWalk, AddsUpFramesAndEstimatesTheRest) {
    // 44.1 kHz, one raw block a frame, 100 bytes a frame.
    Bytes frame("\xff\xf1\x50\x80\x0c\x9f\xfc", 7);
    // Must match the size in the header, where 0c and the top three bits of 9f make 12 * 8 + 4 =
    // 100.
    frame.resize(100, '\0');
    Bytes stream;
    for (int i = 0; i < 1000; ++i)
        stream += frame;
    MemoryBytes bytes({reinterpret_cast<const uint8_t*>(stream.data()), stream.size()});
    const std::atomic<bool> go{false};
    // INT64_MAX lets the walk cover the whole file, so this length is counted and not estimated.
    const auto whole = scanAdtsLength(bytes, 0, bytes.size(), INT64_MAX, go);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->ms, 1000 * 1024 * 1000 / 44100);
    // 10000 bytes are 100 of the 1000 frames. Even if their time is cut to 2321 ms before it is
    // scaled by ten, 23210 is only 9 ms from the true 23219.
    const auto guess = scanAdtsLength(bytes, 0, bytes.size(), 10000, go);
    ASSERT_TRUE(guess);
    EXPECT_NEAR(guess->ms, whole->ms, 20); // an estimate: the walked part scaled to the file
}

TEST(Position, NeverRunsBackUntilReset) {
    struct Step {
        // Empty when there was no reading at all; the position shown must then stay as it was.
        std::optional<int64_t> reported;
        int64_t shown;
    };
    // One tracker goes through all the steps, so their order matters: after 250, neither 0, nor a
    // missing reading, nor the slightly lower 240 may move it, and 900 does.
    PositionTracker t;
    for (const Step& s : {Step{100, 100}, Step{250, 250}, Step{0, 250}, Step{std::nullopt, 250},
                          Step{240, 250}, Step{900, 900}})
        EXPECT_EQ(t.update(s.reported), s.shown) << "reported " << s.reported.value_or(-1);
    // Forgets the 900 reached above, so the lower 30 is accepted as a new start.
    t.reset();
    EXPECT_EQ(t.update(30), 30);
}

} // namespace
