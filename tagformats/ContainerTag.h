#pragma once
// The tags of the containers that are not MPEG audio: Vorbis comments (Ogg Vorbis, Opus, Ogg
// FLAC, FLAC), MP4 atoms (M4A, AAC in MP4), ASF content description and extended content
// (WMA), APEv2 (Monkey's Audio, WavPack, Musepack, and MP3 files without ID3), the RIFF INFO
// list and ID3v2 chunks of WAV and AIFF files. Read through TagLib over a descriptor that was
// checked like the ID3 reader's (DescriptorStream.h).
//
// Fields are UTF-8 text, cleaned up as the ID3 reader's fields are: each value trimmed of the
// characters 0x00..0x20 at both ends and ended at a zero character, empty values left out,
// several values joined by " / ", at most 250 bytes of text (cut at a whole character). The
// year is the first four digits of the date field ("2001-05-30"), or the whole date when it
// does not start with four; the genre is text as the tag stores it.
#include <cstdint>
#include <optional>
#include <string>

class TID3v2;

namespace tagformats {

// What one read of a file may cost at most: more means a damaged or hostile file.
inline constexpr int64_t kReadBudget = 64 << 20;
// The longest field text, as much as the ID3 reader takes of a frame.
inline constexpr size_t kFieldBytes = 250;

struct ContainerValue {
    std::string text;     // UTF-8, as above
    std::string encoding; // how the container stores it: "UTF-8", "UTF-16LE", "ISO-8859-1"
};

struct ContainerTag {
    std::string format; // "Vorbis comment", "MP4", "ASF", "APEv2", "RIFF INFO", "ID3v2"
    ContainerValue title, artist, album, year, genre, comment;
    uint32_t trackNumber = 0; // 0 when the tag has none
};

// The file's own tag when the window should show it rather than what the ID3 reader found:
// for a file of another container, its tag when it has one with a field in it; for MPEG audio
// (and whatever TagLib takes for it) an APEv2 tag, but only when id3 found no tag. Nothing
// when the file cannot be opened as a regular file, no container is recognised, or the tag is
// empty. A file the ID3 reader found a tag in and whose name says MP3 is not read again, so
// MP3 files cost what they always did.
std::optional<ContainerTag> ReadContainerTag(const std::string& path, const TID3v2& id3);

} // namespace tagformats
