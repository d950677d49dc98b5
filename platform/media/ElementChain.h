#pragma once
// Which GStreamer elements play a file, decided in this one place from what the checks found in
// it (FileChecks.h). The device the file's name asks for plays it when its bytes agree; contents
// of another kind go to the general decoder (decodebin), which finds out what they are; and
// where a device cannot make a file ready after all, the general decoder gets one try.
//   <source> ! <elements> ! <audio sink>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FileChecks.h"

namespace media {

struct ElementChain {
    // The device that plays the file: what the player shows as its device, and whether the
    // length comes from the frames themselves (MPEG audio, raw ADTS).
    Kind kind = Kind::General;
    // The type the file's name claims: a file none of the chains can play is told as "not
    // really" a file of that type.
    Kind named = Kind::General;
    const char* device = "general";
    // Between the source and the sink, linked in this order.
    std::vector<const char*> elements;
    // Where the audio starts (behind an ID3v2 tag), and how much of that the source itself
    // reads past, so that the demuxer never holds a huge tag.
    int64_t audioStart = 0;
    int64_t skipBytes = 0;
    // A chained Ogg: it goes back to its start in a new pipeline, never by a flushing seek,
    // after which the demuxer would stop at the end of its first part (OggPages.h).
    bool startsAfresh = false;
    // The General MIDI sound font of the synthesiser; empty when the chain has none, or when
    // none is installed.
    std::string soundFont;
    // The general decoder's chain for the same file, tried where this one cannot make it
    // ready; none for the general decoder itself.
    std::shared_ptr<const ElementChain> fallback;
};

// From this size on a tag at the start is read past by the source.
inline constexpr int64_t kSkippedTag = 1024 * 1024;

// The chain for a file the checks found playable. soundFont looks for the sound font; it is
// asked only when the sequencer plays the file.
ElementChain elementChain(const FileCheck& file, const std::function<std::string()>& soundFont);

} // namespace media
