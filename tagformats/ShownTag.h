#pragma once
// What the window shows of a file's tag: the six texts of its labels in UTF-8 and the track
// number, from the ID3 reader's fields (decoded in the user's code page) or, where the file
// has one, its container's tag (ContainerTag.h), which then wins.
#include "ContainerTag.h"
#include "TextDecoder.h"

#include <cstdint>
#include <optional>
#include <string>

class TID3v2;

namespace tagformats {

struct ShownTag {
    // The tag the texts come from: "ID3v2.3", "ID3v1", "Vorbis comment", "MP4", ...; empty
    // when the file has none.
    std::string format;
    std::string title, artist, album, year, genre, comment;
    uint32_t trackNumber = 0; // 0 when unknown
};

ShownTag ShownFields(const TID3v2& id3, const std::optional<ContainerTag>& container,
                     ID3v2::CodePage page);

} // namespace tagformats
