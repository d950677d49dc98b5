#include "MpegFrames.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace media {

namespace {

// kbit/s by MPEG-1 or not, layer I..III, bit rate index.
constexpr int kKbps[2][3][15] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}},
};
constexpr int kRates[4] = {44100, 48000, 32000, 0}; // MPEG-1; halved for 2, quartered for 2.5

// Bytes at pos..pos+n through one block-sized window, so a walk reads in large blocks.
class BlockReader {
public:
    BlockReader(const ByteSource& bytes, int64_t end) : m_bytes(bytes), m_end(end) {}
    const uint8_t* at(int64_t pos, size_t n) {
        if (pos < 0 || pos + int64_t(n) > m_end)
            return nullptr;
        if (m_start < 0 || pos < m_start || pos + int64_t(n) > m_start + m_len) {
            m_start = pos;
            m_len = m_bytes.readAt(pos, m_buf.data(), m_buf.size());
            if (m_len < int64_t(n))
                return nullptr;
        }
        return m_buf.data() + (pos - m_start);
    }

private:
    const ByteSource& m_bytes;
    int64_t m_end;
    std::vector<uint8_t> m_buf = std::vector<uint8_t>(64 * 1024);
    int64_t m_start = -1;
    int64_t m_len = 0;
};

bool sameKind(const MpegFrame& a, const MpegFrame& b) {
    return a.version == b.version && a.layer == b.layer && a.rate == b.rate;
}

// The milliseconds a byte holds in the frames of data (got bytes): from the first header whose
// next frame follows right behind it (stray bytes can look like one header, hardly like two in
// a row) for as long as headers follow.
std::optional<double> mpegDensity(const uint8_t* data, int64_t got) {
    int64_t at = 0;
    for (; at + 4 <= got; ++at) {
        const std::optional<MpegFrame> f = parseMpegHeader(data + at);
        if (!f || at + f->bytes + 4 > got)
            continue;
        const std::optional<MpegFrame> n = parseMpegHeader(data + at + f->bytes);
        if (n && sameKind(*n, *f))
            break;
    }
    int64_t bytes = 0;
    double ms = 0;
    while (at + 4 <= got) {
        const std::optional<MpegFrame> f = parseMpegHeader(data + at);
        if (!f)
            break;
        ms += f->samples * 1000.0 / f->rate;
        bytes += f->bytes;
        at += f->bytes;
    }
    if (bytes == 0)
        return std::nullopt;
    return ms / double(bytes);
}

// A Xing/Info frame sits behind the side information, a VBRI frame 32 bytes in.
bool statesLength(BlockReader& r, int64_t pos, const MpegFrame& frame) {
    const uint8_t* x = r.at(pos + 4 + frame.sideInfo, 4);
    if (x && (std::memcmp(x, "Xing", 4) == 0 || std::memcmp(x, "Info", 4) == 0))
        return true;
    const uint8_t* v = r.at(pos + 36, 4);
    return v && std::memcmp(v, "VBRI", 4) == 0;
}

} // namespace

std::optional<MpegFrame> parseMpegHeader(const uint8_t* h) {
    if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0)
        return std::nullopt;
    MpegFrame f;
    f.version = (h[1] >> 3) & 3;
    f.layer = (h[1] >> 1) & 3;
    const int rateIndex = h[2] >> 4;
    const int freqIndex = (h[2] >> 2) & 3;
    if (f.version == 1 || f.layer == 0 || rateIndex == 0 || rateIndex == 15 || freqIndex == 3)
        return std::nullopt;
    const bool mpeg1 = f.version == 3;
    f.bitrate = kKbps[mpeg1 ? 0 : 1][3 - f.layer][rateIndex] * 1000;
    f.rate = kRates[freqIndex] >> (mpeg1 ? 0 : f.version == 2 ? 1 : 2);
    const int padding = (h[2] >> 1) & 1;
    const bool mono = (h[3] >> 6) == 3;
    if (f.layer == 3) { // layer I
        f.samples = 384;
        f.bytes = (12 * int64_t(f.bitrate) / f.rate + padding) * 4;
    } else if (f.layer == 2 || mpeg1) { // layer II, or layer III of MPEG-1
        f.samples = 1152;
        f.bytes = 144 * int64_t(f.bitrate) / f.rate + padding;
    } else { // layer III of MPEG-2 and 2.5
        f.samples = 576;
        f.bytes = 72 * int64_t(f.bitrate) / f.rate + padding;
    }
    if (f.layer == 1)
        f.sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    if (f.bytes < 4)
        return std::nullopt;
    return f;
}

std::optional<int64_t> findMpegFrames(const ByteSource& bytes, int64_t from, int64_t limit,
                                      int64_t end) {
    BlockReader r(bytes, end);
    for (int64_t pos = std::max<int64_t>(from, 0); pos < limit && pos + 4 <= end; ++pos) {
        const uint8_t* h = r.at(pos, 4);
        if (!h)
            return std::nullopt;
        const auto first = parseMpegHeader(h);
        if (!first)
            continue;
        int64_t next = pos + first->bytes;
        bool ok = true;
        for (int i = 0; i < 3 && ok && next != end; ++i) {
            const uint8_t* n = r.at(next, 4);
            const auto f = n ? parseMpegHeader(n) : std::nullopt;
            ok = f && sameKind(*f, *first);
            if (ok)
                next += f->bytes;
        }
        if (ok)
            return pos;
    }
    return std::nullopt;
}

MpegLength scanMpegLength(const ByteSource& bytes, int64_t start, int64_t end,
                          const std::atomic<bool>& stop) {
    BlockReader r(bytes, end);
    int64_t pos = start;
    // Frames of one rate are summed in samples, so that no rounding adds up; a change of rate
    // (a damaged or joined file) closes the sum so far, which its own rate turns into time.
    int64_t samples = 0;
    int64_t msBefore = 0;
    int rate = 0;
    bool first = true;
    bool inSync = false;
    int64_t sinceCheck = 0;
    while (pos + 4 <= end) {
        if (++sinceCheck == 4096) {
            sinceCheck = 0;
            if (stop.load(std::memory_order_relaxed))
                return {};
        }
        const uint8_t* h = r.at(pos, 4);
        if (!h)
            break;
        const std::optional<MpegFrame> frame = parseMpegHeader(h);
        if (!frame) {
            inSync = false;
            ++pos; // lost sync: look for the next frame header
            continue;
        }
        if (!inSync) {
            // A frame counts after lost sync only when the next one follows right behind it.
            const int64_t next = pos + frame->bytes;
            const uint8_t* n = next + 4 <= end ? r.at(next, 4) : nullptr;
            if (next != end && (!n || !parseMpegHeader(n))) {
                ++pos;
                continue;
            }
            inSync = true;
        }
        if (first) {
            if (statesLength(r, pos, *frame))
                return {true, std::nullopt};
            first = false;
        }
        if (rate != 0 && frame->rate != rate) {
            msBefore += samples * 1000 / rate;
            samples = 0;
        }
        rate = frame->rate;
        samples += frame->samples;
        pos += frame->bytes;
    }
    if (stop.load() || samples == 0 || rate == 0)
        return {};
    return {false, msBefore + samples * 1000 / rate};
}

bool mpegFrameStatesLength(const ByteSource& bytes, int64_t pos, int64_t end) {
    BlockReader r(bytes, end);
    const uint8_t* h = r.at(pos, 4);
    const std::optional<MpegFrame> frame = h ? parseMpegHeader(h) : std::nullopt;
    return frame && statesLength(r, pos, *frame);
}

std::optional<int64_t> sampleMpegLengthMs(const ByteSource& bytes, int64_t start, int64_t end,
                                          int64_t head, int places, int64_t window) {
    if (end <= start)
        return std::nullopt;
    // The head, frame by frame.
    BlockReader r(bytes, end);
    int64_t pos = start;
    double headMs = 0;
    while (pos < std::min(end, start + head)) {
        const uint8_t* h = r.at(pos, 4);
        const std::optional<MpegFrame> frame = h ? parseMpegHeader(h) : std::nullopt;
        if (!frame)
            break;
        headMs += frame->samples * 1000.0 / frame->rate;
        pos += frame->bytes;
    }
    const int64_t rest = end - pos;
    if (rest <= 0 || places <= 0)
        return pos > start ? std::optional(int64_t(headMs)) : std::nullopt;
    // The rest by its milliseconds per byte at evenly spread places, from its start to its end;
    // each stands for the stretch to its neighbours, half of it towards each (a change of bit
    // rate between two places then costs half as much).
    std::vector<uint8_t> buffer(size_t(window) + 4);
    double weights = 0;
    double msPerByte = 0;
    for (int i = 0; i <= places; ++i) {
        const int64_t from =
            i == places ? std::max(pos, end - int64_t(buffer.size())) : pos + rest / places * i;
        const int64_t got = bytes.readAt(from, buffer.data(), buffer.size());
        const std::optional<double> density = mpegDensity(buffer.data(), got);
        if (!density)
            continue;
        const double weight = i == 0 || i == places ? 0.5 : 1.0;
        weights += weight;
        msPerByte += weight * *density;
    }
    if (weights == 0)
        return pos > start ? std::optional(int64_t(headMs)) : std::nullopt;
    return int64_t(headMs + msPerByte / weights * double(rest));
}

} // namespace media
