#pragma once
// TID3v2: the ID3v2 tag at the start of an audio file, as text fields.
//
// The reader looks only at a tag that begins at byte 0 of the file. It reports the header
// facts for any ID3v2 version but reads frames only from ID3v2.3 tags, twelve frame kinds of
// them, at most 250 bytes of each. Texts are not decoded: every field holds the frame's bytes
// as single-byte characters after a fixed clean-up rule (see CleanUp.h), zero bytes included.
// The file is opened once per read, read-only and shared with other openers, and never held
// between calls. Only regular files are read: a FIFO, a device or a folder fails at once.
//
// Files of 2 GiB and more follow the same rules: lengths and positions are 64-bit inside, so a
// tag at the start of a big file is read like any other, and a frame whose declared size takes
// the walk past 2 GiB simply ends it (such a position always lies beyond the tag).
#include <cstdint>
#include <string>

namespace ID3v2 {
class TagFile;
}

class TID3v2 {
public:
    // Header facts (ID3v2 standard, section 3.1 "ID3v2 header").
    bool HasTag = false;      // the file begins with "ID3"
    uint8_t MajorVersion = 0; // the header's major version byte (3 for ID3v2.3)
    int32_t TagSize = 0;      // whole tag incl. its 10-byte header; 0 when longer than the file

    // Text fields, each from one frame (ID3v2.3, section 4 "Declared ID3v2 frames").
    std::string Title;            // TIT2, trimmed
    std::string Artist;           // TPE1, trimmed
    std::string Album;            // TALB, trimmed
    uint8_t TrackNumber = 0;      // TRCK: low eight bits of the number before any "/"
    std::string Year;             // TYER, trimmed
    std::string Genre;            // TCON: leading "(n)" references resolved, see CleanGenre
    std::string Comment;          // COMM: the comment behind language and description
    std::string Composer;         // TCOM, trimmed
    std::string EncodedBy;        // TENC, trimmed
    std::string CopyrightMessage; // TCOP, trimmed
    std::string Languages;        // TLAN, trimmed
    std::string UserUrl;          // WXXX: the link behind the description

    // Every field back to its empty value.
    void Clear() { *this = TID3v2(); }

    // Clears, then reads the tag of the file at path. True when the file could be opened as a
    // regular file, its first ten bytes read and its length learned; that says nothing about a
    // tag being there. False leaves every field cleared. Never throws for a file problem (only
    // std::bad_alloc can leave it).
    bool ReadTag(const std::string& path);

private:
    bool ReadFrom(const ID3v2::TagFile& file);
};
