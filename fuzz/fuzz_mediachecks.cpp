// libFuzzer target: any bytes as a file, through the media layer's own checks (the ID3v2 size,
// RIFF WAVE and MIDI chunk sizes, the sniffing of what a file holds, the element chain chosen)
// and its frame walks (MPEG and ADTS). The first byte picks the type the file's name would
// claim; the rest is the file.
#include "AdtsFrames.h"
#include "ElementChain.h"
#include "FileChecks.h"
#include "MpegFrames.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

using namespace media;

constexpr Kind kKinds[] = {Kind::Mpeg,      Kind::WindowsMedia, Kind::Wave,
                           Kind::Sequencer, Kind::Aac,          Kind::General};

void require(bool holds) {
    if (!holds)
        std::abort();
}

// Any frame lasts at most about a millisecond a byte (8 kbit/s), and the last one may be cut
// off after its four header bytes: a length beyond that was added up wrongly.
constexpr int64_t kMsPerByte = 1;
constexpr int64_t kLongestFrameMs = 150;

void checkFileChecks(const MemoryBytes& bytes, std::span<const uint8_t> file, Kind claimed) {
    const FileCheck c = checkFile(bytes, claimed);
    require(c.audioStart >= 0 && c.audioStart <= bytes.size());
    if (c.verdict == Verdict::Playable) {
        // The device the name asks for plays it, or the general decoder, which has no fallback.
        const ElementChain chain = elementChain(c, [] { return std::string("gm.sf2"); });
        require(chain.kind == claimed || chain.kind == Kind::General);
        require(!chain.elements.empty() && chain.named == claimed);
        require(chain.skipBytes == 0 || chain.skipBytes == c.audioStart);
        if (chain.fallback)
            require(chain.fallback->kind == Kind::General && !chain.fallback->fallback);
    }
    // Size bytes with bit 7 set never reach id3demux.
    if (file.size() >= 10 && file[0] == 'I' && file[1] == 'D' && file[2] == '3') {
        const bool synchsafe = ((file[6] | file[7] | file[8] | file[9]) & 0x80) == 0;
        if (!synchsafe)
            require(c.verdict == Verdict::Damaged);
    }
    int64_t start = -1;
    const Verdict tag = checkId3Tag(bytes, start);
    require(start >= 0 && start <= bytes.size());
    require(tag == Verdict::Playable || start == 0);
    // The same bytes give the same answer: nothing in the checks depends on earlier calls.
    const FileCheck again = checkFile(bytes, claimed);
    require(again.verdict == c.verdict && again.content == c.content &&
            again.audioStart == c.audioStart);

    const Verdict wave = checkRiffWave(bytes, 0);
    const Verdict midi = checkMidi(bytes, 0);
    require(wave == Verdict::Playable || wave == Verdict::Damaged || wave == Verdict::TooLarge);
    require(midi == Verdict::Playable || midi == Verdict::Damaged);
    if (file.size() < 14)
        require(midi == Verdict::Damaged);
}

void checkFrameWalks(const MemoryBytes& bytes, int64_t start) {
    const int64_t end = bytes.size();
    const std::atomic<bool> never{false};
    if (const auto at = findMpegFrames(bytes, start, end, end)) {
        require(*at >= start && *at + 4 <= end);
        uint8_t h[4];
        require(bytes.readExactly(*at, h, 4) && parseMpegHeader(h).has_value());
    }
    const MpegLength mpeg = scanMpegLength(bytes, start, end, never);
    if (mpeg.ms)
        require(*mpeg.ms >= 0 && *mpeg.ms <= (end - start) * kMsPerByte + kLongestFrameMs);
    require(!(mpeg.fromHeader && mpeg.ms));
    const std::atomic<bool> stopped{true};
    require(!scanMpegLength(bytes, start, end, stopped).ms);
    // The guess: walked in part, the rest read at spread places; none walked, and all.
    for (const int64_t head : {int64_t(0), (end - start) / 2, end}) {
        const std::optional<int64_t> guess = sampleMpegLengthMs(bytes, start, end, head, 8, 64);
        if (guess)
            require(*guess >= 0);
    }
    (void)mpegFrameStatesLength(bytes, start, end);

    // Walked whole, and walked in part with the rest estimated.
    for (const int64_t limit : {end, std::max<int64_t>(1, (end - start) / 3)}) {
        if (const auto adts = scanAdtsLength(bytes, start, end, limit, never)) {
            require(adts->ms >= 0);
            require(adts->walkedBytes >= start);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const Kind claimed = kKinds[data[0] % std::size(kKinds)];
    const std::span<const uint8_t> file(data + 1, size - 1);
    const MemoryBytes bytes(file);
    checkFileChecks(bytes, file, claimed);
    int64_t start = 0;
    checkId3Tag(bytes, start);
    checkFrameWalks(bytes, start);
    return 0;
}
