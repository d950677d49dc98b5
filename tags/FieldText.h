#pragma once
// Frame texts into fields, by the encoding each frame was stored in.
//
// ISO-8859-1 and UTF-8 texts follow the byte rules of CleanUp.h. UTF-16 texts follow the same
// rules on whole code units in the byte order of their byte-order mark: the mark stays, code
// units 0x0000..0x0020 are trimmed from the end (and from the start when there is no mark),
// and every byte of the code units that stay is kept. A code unit the 250-byte window cut in
// half is dropped. In ID3v2.4 tags a text frame may hold several values, each ended by a zero
// character; they are joined by " / " in the frame's own encoding.
#include "TextEncoding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ID3v2 {

struct Field {
    std::string bytes;
    TextEncoding encoding = TextEncoding::Latin1;
};

// Each takes a frame text as the walk stores it (the frame's data, zero filled to 250 bytes),
// the number of bytes of it that came from the frame, and the tag's major version.

// Title, artist and the other plain text frames.
Field TextField(std::string_view text, size_t length, uint8_t version);
// TCON, by CleanGenre for each value.
Field GenreField(std::string_view text, size_t length, uint8_t version);
// COMM: the comment behind language code and description.
Field CommentField(std::string_view text, size_t length);
// WXXX: the link behind the description; links are ISO-8859-1 in every encoding.
Field UrlField(std::string_view text, size_t length);
// TRCK by ParseTrackNumber. In ID3v2.2 and 2.4 tags a Unicode number counts as well; an
// ID3v2.3 tag's UTF-16 number gives 0, as it always did.
int32_t TrackField(std::string_view text, size_t length, uint8_t version);
// The year of ID3v2.4's recording time ("2001-05-30"): its first four digits, or the whole
// first value when it does not start with four digits.
Field YearOfRecordingTime(std::string_view text, size_t length);

} // namespace ID3v2
