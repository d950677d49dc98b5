/*
 * Walks a raw AAC stream from header to header, each frame's stated size leading to the next, and
 * turns the summed samples into milliseconds.
 */
#include "AdtsFrames.h"

namespace media {

std::optional<AdtsFrame> parseAdtsHeader(const uint8_t* h) {
    // 12 sync bits, then MPEG version, layer 0 (always), no-CRC flag.
    if (h[0] != 0xff || (h[1] & 0xf6) != 0xf0)
        return std::nullopt;
    static const int rates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                  22050, 16000, 12000, 11025, 8000,  7350};
    const int freqIndex = (h[2] >> 2) & 0x0f;
    if (freqIndex >= 13)
        return std::nullopt;
    AdtsFrame f;
    f.rate = rates[freqIndex];
    // The 13-bit length is spread over three bytes and counts the header too: with the low bits of
    // h[3] at 0, h[4] = 0x2e and h[5] = 0x7f give 368 + 3 = 371.
    f.bytes = (int64_t(h[3] & 0x03) << 11) | (int64_t(h[4]) << 3) | (h[5] >> 5);
    f.samples = 1024 * ((h[6] & 0x03) + 1);
    const int headerBytes = (h[1] & 0x01) ? 7 : 9;
    // Keeps each step of the walk at 7 bytes or more, so a stated length of 0 cannot hold it in
    // place.
    if (f.bytes < headerBytes)
        return std::nullopt;
    return f;
}

std::optional<AdtsLength> scanAdtsLength(const ByteSource& bytes, int64_t start, int64_t end,
                                         int64_t limit, const std::atomic<bool>& stop) {
    int64_t pos = start;
    int64_t samples = 0;
    int rate = 0;
    int64_t frames = 0;
    uint8_t h[7];
    while (pos + 7 <= end && pos - start < limit) {
        if ((++frames & 1023) == 0 && stop.load(std::memory_order_relaxed))
            return std::nullopt;
        if (!bytes.readExactly(pos, h, sizeof h))
            break;
        const auto f = parseAdtsHeader(h);
        if (!f || (rate && f->rate != rate))
            break;
        rate = f->rate;
        samples += f->samples;
        pos += f->bytes;
    }
    if (stop.load() || samples == 0)
        return std::nullopt;
    int64_t ms = samples * 1000 / rate;
    // 10000 ms from 1000 of 4000 bytes become 40000 ms. A walk that broke off before the limit is
    // not stretched.
    if (pos < end && pos - start >= limit) // not walked to the end: the rest at the same rate
        ms = ms * (end - start) / (pos - start);
    return AdtsLength{ms, pos};
}

} // namespace media
