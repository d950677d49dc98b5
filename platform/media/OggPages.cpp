/*
 * Hops from page header to page header by computed size, without reading the bodies, until a
 * beginning follows an end.
 */
#include "OggPages.h"

#include <cstring>

namespace media {

namespace {

constexpr int kHeaderBytes = 27;
constexpr uint8_t kBeginsStream = 0x02;
constexpr uint8_t kEndsStream = 0x04;

} // namespace

bool isChainedOgg(const ByteSource& bytes, int64_t offset) {
    bool ended = false;
    for (int page = 0; page < kOggPagesWalked; ++page) {
        uint8_t h[kHeaderBytes];
        if (!bytes.readExactly(offset, h, sizeof h) || std::memcmp(h, "OggS", 4) != 0 || h[4] != 0)
            return false; // the end of the file, or not (or no longer) Ogg
        const uint8_t flags = h[5];
        // Tested before this page's own end flag is noted, so a lone page that both begins and
        // ends a stream is no chain.
        if ((flags & kBeginsStream) && ended)
            return true;
        if (flags & kEndsStream)
            ended = true;
        const int segments = h[26];
        uint8_t lacing[255];
        if (!bytes.readExactly(offset + kHeaderBytes, lacing, size_t(segments)))
            return false;
        int64_t body = 0;
        for (int i = 0; i < segments; ++i)
            body += lacing[i];
        // Two lacing values, 255 and 10, put the next header 27 + 2 + 265 = 294 bytes on.
        offset += kHeaderBytes + segments + body;
    }
    return true;
}

} // namespace media
