#pragma once
// The ID3v1 tag: the last 128 bytes of a file, "TAG" followed by fixed-size ISO-8859-1 fields
// (title, artist, album 30 bytes each, year 4, comment 30, genre number 1). ID3v1.1 keeps the
// track number in the comment's last byte, behind a zero byte.
#include "TagFile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace ID3v2 {

inline constexpr int64_t kId3v1Size = 128;

struct Id3v1Fields {
    std::string Title, Artist, Album, Year, Comment, Genre;
    uint8_t TrackNumber = 0;
};

// The fields of the 128 bytes, each up to its first zero byte and trimmed; the genre by name
// (empty for a number the list does not know). Nothing when they do not begin with "TAG".
std::optional<Id3v1Fields> ParseId3v1(const std::array<unsigned char, kId3v1Size>& bytes);

// One read of the file's last 128 bytes. Nothing when the file is shorter, the read fails or
// there is no ID3v1 tag.
std::optional<Id3v1Fields> ReadId3v1(const TagFile& file);

} // namespace ID3v2
