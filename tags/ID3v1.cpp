#include "ID3v1.h"

#include "CleanUp.h"

#include <cstring>
#include <string_view>

namespace ID3v2 {

namespace {

// Fields are padded with zero bytes or blanks; some writers leave old bytes behind the zero.
std::string FieldAt(const std::array<unsigned char, kId3v1Size>& bytes, size_t offset,
                    size_t size) {
    std::string_view field(reinterpret_cast<const char*>(bytes.data()) + offset, size);
    return Trim(field.substr(0, field.find('\0')));
}

} // namespace

std::optional<Id3v1Fields> ParseId3v1(const std::array<unsigned char, kId3v1Size>& bytes) {
    if (std::memcmp(bytes.data(), "TAG", 3) != 0)
        return std::nullopt;
    Id3v1Fields f;
    f.Title = FieldAt(bytes, 3, 30);
    f.Artist = FieldAt(bytes, 33, 30);
    f.Album = FieldAt(bytes, 63, 30);
    f.Year = FieldAt(bytes, 93, 4);
    f.Comment = FieldAt(bytes, 97, 30);
    // ID3v1.1: a zero byte, then the track number, in the comment's last two bytes.
    if (bytes[125] == 0 && bytes[126] != 0)
        f.TrackNumber = bytes[126];
    f.Genre = std::string(GenreName(bytes[127]));
    return f;
}

std::optional<Id3v1Fields> ReadId3v1(const TagFile& file) {
    if (file.Length() < kId3v1Size)
        return std::nullopt;
    std::array<unsigned char, kId3v1Size> bytes{};
    if (file.ReadAt(file.Length() - kId3v1Size, bytes.data(), bytes.size()) != kId3v1Size)
        return std::nullopt;
    return ParseId3v1(bytes);
}

} // namespace ID3v2
