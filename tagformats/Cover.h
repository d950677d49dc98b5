#pragma once
// The cover picture a file holds: ID3v2 APIC (MP3, WAV, AIFF), FLAC and Vorbis comment
// pictures (METADATA_BLOCK_PICTURE), MP4 covr, WMA's WM/Picture, APEv2 "Cover Art (Front)".
// The front cover is preferred, else the first picture.
#include <cstddef>
#include <optional>
#include <string>

namespace tagformats {

// The largest picture taken; a larger one counts as none.
inline constexpr size_t kMaxCoverBytes = 16 << 20;

struct Cover {
    std::string bytes;
    // By the picture's own first bytes, never by what the tag claims: "jpg", "png", "gif",
    // "bmp", "webp".
    std::string extension;
};

// Reads the file (opened and checked like the ID3 reader's) through TagLib. Nothing when the
// file holds no picture in one of the formats above, or one larger than kMaxCoverBytes.
// Costs as much as reading the picture: call it away from the UI thread.
std::optional<Cover> ReadCover(const std::string& path);

// The extension of an image by its signature; empty when it is none of the five.
std::string ImageExtension(std::string_view bytes);

} // namespace tagformats
