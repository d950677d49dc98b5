/*
 * Decides from a file's own bytes whether it may be played and what it holds. checkFile first gets
 * past an ID3v2 tag, then sniffs the bytes behind it. The content found, not the file's name,
 * picks the deeper check: a walk over the chunks for WAVE or MIDI, a look for a chained Ogg, or
 * none. Chunk sizes are widened to 64 bits before they are added to offsets, so a huge stated size
 * cannot wrap round and seem to fit.
 */
#include "FileChecks.h"

#include "AdtsFrames.h"
#include "MpegFrames.h"
#include "OggPages.h"
#include "TagHeader.h"

#include <cstring>

namespace media {

namespace {

// Where the first MPEG frame may sit behind the tag (encoders leave some padding).
constexpr int64_t kMpegSearch = 64 * 1024;
// More chunks than any real file has: a file of tiny chunks is refused, not walked for ever.
constexpr int kMaxChunks = 4096;

// RIFF sizes are little-endian: 24 08 00 00 (hex) is 2084. MIDI sizes are big-endian and go
// through be32. The casts keep a top byte of 0x80 or more from being shifted into an int's sign
// bit.
uint32_t le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint32_t be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Fixed signatures are tried first and the MPEG frame search last, as it may have to look through
// 64 KiB. Each comparison beyond the first four bytes also asks got whether those bytes were
// really read.
Content sniff(const ByteSource& bytes, int64_t start) {
    uint8_t h[16] = {};
    const int64_t got = bytes.readAt(start, h, sizeof h);
    if (got < 4)
        return Content::Unknown;
    if (std::memcmp(h, "RIFF", 4) == 0 && got >= 12 && std::memcmp(h + 8, "WAVE", 4) == 0)
        return Content::Wave;
    if (std::memcmp(h, "RIFF", 4) == 0 && got >= 12 && std::memcmp(h + 8, "RMID", 4) == 0)
        return Content::Midi;
    if (std::memcmp(h, "RF64", 4) == 0 || std::memcmp(h, "BW64", 4) == 0)
        return Content::Wave64;
    if (std::memcmp(h, "MThd", 4) == 0)
        return Content::Midi;
    static const uint8_t asf[16] = {0x30, 0x26, 0xb2, 0x75, 0x8e, 0x66, 0xcf, 0x11,
                                    0xa6, 0xd9, 0x00, 0xaa, 0x00, 0x62, 0xce, 0x6c};
    if (got >= 16 && std::memcmp(h, asf, 16) == 0)
        return Content::Asf;
    if (std::memcmp(h, "OggS", 4) == 0 || std::memcmp(h, "fLaC", 4) == 0 ||
        (got >= 8 && std::memcmp(h + 4, "ftyp", 4) == 0))
        return Content::OtherAudio;
    // A sync pattern can turn up by chance, so a second header has to stand exactly where the
    // first frame ends. A stream of a single frame is therefore not taken for ADTS.
    if (got >= 7) {
        if (const auto f = parseAdtsHeader(h)) {
            uint8_t n[7];
            if (bytes.readExactly(start + f->bytes, n, sizeof n) && parseAdtsHeader(n))
                return Content::Adts;
        }
    }
    const int64_t end = bytes.size();
    if (findMpegFrames(bytes, start, start + kMpegSearch, end))
        return Content::Mpeg;
    return Content::Unknown;
}

} // namespace

Verdict checkId3Tag(const ByteSource& bytes, int64_t& audioStart) {
    audioStart = 0;
    uint8_t h[10];
    if (!bytes.readExactly(0, h, sizeof h) || std::memcmp(h, "ID3", 3) != 0)
        return Verdict::Playable; // no tag
    for (int i = 6; i < 10; ++i)
        if (h[i] & 0x80)
            return Verdict::Damaged; // size bytes carry 7 bits each: id3demux asserts on more
    const int64_t tagBytes = ID3v2::TagLength(std::span<const unsigned char, 10>(h, 10));
    // A tag exactly as long as the file passes; sniff then finds nothing to read and answers
    // Unknown.
    if (tagBytes > bytes.size())
        return Verdict::Damaged; // a tag longer than the file
    audioStart = tagBytes;
    return Verdict::Playable;
}

Verdict checkRiffWave(const ByteSource& bytes, int64_t offset) {
    const int64_t size = bytes.size();
    // Compares the size of the whole file, any tag included, before a single byte is read.
    if (size > kLargestWave)
        return Verdict::TooLarge;
    uint8_t h[12];
    if (!bytes.readExactly(offset, h, sizeof h))
        return Verdict::Damaged;
    if (std::memcmp(h, "RF64", 4) == 0 || std::memcmp(h, "BW64", 4) == 0)
        return Verdict::TooLarge;
    // The RIFF size counts the four bytes of "WAVE", so a value below 4 contradicts the header.
    if (std::memcmp(h, "RIFF", 4) != 0 || std::memcmp(h + 8, "WAVE", 4) != 0 || le32(h + 4) < 4)
        return Verdict::Damaged;
    bool haveFormat = false;
    int64_t pos = offset + 12;
    for (int chunks = 0; chunks < kMaxChunks; ++chunks) {
        uint8_t c[8];
        if (!bytes.readExactly(pos, c, sizeof c))
            return Verdict::Damaged; // the file ends before its data
        const int64_t length = le32(c + 4);
        if (std::memcmp(c, "data", 4) == 0)
            // A recording that was cut off states more data than there is: what is there
            // plays. Data without a format before it does not.
            return haveFormat ? Verdict::Playable : Verdict::Damaged;
        // Only chunks before the data get here, and they must lie wholly within the file, or the
        // next header could not be found.
        if (pos + 8 + length > size)
            return Verdict::Damaged;
        if (std::memcmp(c, "fmt ", 4) == 0) {
            if (length < 16)
                return Verdict::Damaged;
            haveFormat = true;
        }
        // RIFF chunks are padded to an even length that the size leaves out: a length of 5 moves
        // pos by 8 + 5 + 1 = 14.
        pos += 8 + length + (length & 1);
    }
    return Verdict::Damaged;
}

Verdict checkMidi(const ByteSource& bytes, int64_t offset) {
    int64_t end = bytes.size();
    uint8_t h[14];
    if (!bytes.readExactly(offset, h, 12))
        return Verdict::Damaged;
    if (std::memcmp(h, "RIFF", 4) == 0) {
        // RMID: the standard MIDI file is the "data" chunk of a RIFF file.
        int64_t pos = offset + 12;
        for (int chunks = 0;; ++chunks) {
            uint8_t c[8];
            if (chunks == kMaxChunks || !bytes.readExactly(pos, c, sizeof c))
                return Verdict::Damaged;
            const int64_t length = le32(c + 4);
            if (pos + 8 + length > end)
                return Verdict::Damaged;
            if (std::memcmp(c, "data", 4) == 0) {
                offset = pos + 8;
                // From here on end is the end of the data chunk, so the MIDI header and its tracks
                // have to fit inside that chunk, not merely inside the file.
                end = offset + length;
                break;
            }
            pos += 8 + length + (length & 1);
        }
        if (!bytes.readExactly(offset, h, 14))
            return Verdict::Damaged;
    } else if (!bytes.readExactly(offset, h, 14)) {
        return Verdict::Damaged;
    }
    const int64_t headerLength = be32(h + 4);
    const int format = h[8] << 8 | h[9];
    const int tracks = h[10] << 8 | h[11];
    const int division = h[12] << 8 | h[13];
    // A header longer than six bytes is accepted, and the walk below starts behind its stated
    // length.
    if (std::memcmp(h, "MThd", 4) != 0 || headerLength < 6 || format > 2 || tracks == 0 ||
        division == 0 || offset + 8 + headerLength > end)
        return Verdict::Damaged;
    int64_t pos = offset + 8 + headerLength;
    // Counts the MTrk chunks really present. The header's own track count must not be 0 but is not
    // compared with this, and chunks of other types are stepped over.
    int trackChunks = 0;
    for (int chunks = 0; pos < end; ++chunks) {
        uint8_t c[8];
        if (chunks == kMaxChunks)
            return Verdict::Damaged;
        if (!bytes.readExactly(pos, c, sizeof c))
            break; // a few stray bytes at the end are left alone
        const int64_t length = be32(c + 4);
        if (pos + 8 + length > end)
            return Verdict::Damaged; // midiparse would read past the file
        if (std::memcmp(c, "MTrk", 4) == 0)
            ++trackChunks;
        // Unlike RIFF chunks, these have no pad byte: a length of 5 moves pos by 13.
        pos += 8 + length;
    }
    return trackChunks > 0 ? Verdict::Playable : Verdict::Damaged;
}

FileCheck checkFile(const ByteSource& bytes, Kind named) {
    FileCheck r;
    r.named = named;
    if (bytes.size() <= 0)
        return r; // an empty file is damaged whatever its name
    // Has to come before the sniff, which starts at the audioStart set here. On a bad tag the
    // content stays Unknown.
    if ((r.verdict = checkId3Tag(bytes, r.audioStart)) != Verdict::Playable)
        return r;
    r.content = sniff(bytes, r.audioStart);
    switch (r.content) {
    case Content::Wave:
        r.verdict = checkRiffWave(bytes, r.audioStart);
        break;
    case Content::Wave64:
        r.verdict = Verdict::TooLarge;
        break;
    case Content::Midi:
        r.verdict = checkMidi(bytes, r.audioStart);
        break;
    case Content::OtherAudio:
        // FLAC and MP4 share this content with Ogg, so they are asked about too.
        r.chainedOgg = isChainedOgg(bytes, r.audioStart);
        r.verdict = Verdict::Playable;
        break;
    // Mpeg, Adts, Asf and Unknown get no further check. Unknown is let through because the general
    // decoder finds out what the bytes are.
    default:
        r.verdict = Verdict::Playable;
        break;
    }
    return r;
}

} // namespace media
