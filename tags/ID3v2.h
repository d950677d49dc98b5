#pragma once
// TID3v2: the tag of an audio file, as text fields.
//
// The reader looks for an ID3v2 tag (versions 2.2, 2.3 and 2.4) that begins at byte 0 of the
// file, and, when there is none of a version it knows, for an ID3v1 tag in the file's last
// 128 bytes. Of ID3v2 tags it reads twelve frame kinds, at most 250 bytes of each. Fields are
// byte strings: every field holds the frame's bytes after a fixed clean-up rule (see CleanUp.h
// and FieldText.h), zero bytes included, and Encodings says how each was stored. Turning them
// into text for the screen is the job of one decoder:
//
//     ID3v2::ToUtf8(tag.Title, tag.Encodings.Title, codePage)   // TextDecoder.h
//
// where codePage is the user's choice for single-byte texts (ID3v2::DefaultCodePage(locale)
// until the user chose one).
//
// The file is opened once per read, read-only and shared with other openers, and never held
// between calls. Only regular files are read: a FIFO, a device or a folder fails at once.
//
// Files of 2 GiB and more follow the same rules: lengths and positions are 64-bit inside, so a
// tag at the start of a big file is read like any other, and a frame whose declared size takes
// the walk past 2 GiB simply ends it (such a position always lies beyond the tag).
#include "TextEncoding.h"

#include <cstdint>
#include <string>

namespace ID3v2 {
class TagFile;
struct TagInfo;
} // namespace ID3v2

class TID3v2 {
public:
    // Header facts (ID3v2 standard, section 3.1 "ID3v2 header").
    bool HasTag = false;      // the file begins with "ID3", or ends with an ID3v1 tag
    uint8_t MajorVersion = 0; // the header's major version byte (2, 3, 4); 1 for ID3v1
    int32_t TagSize = 0;      // whole tag incl. its 10-byte header; 0 when longer than the file;
                              // 128 for ID3v1

    // Text fields, each from one frame (ID3v2.3, section 4 "Declared ID3v2 frames"; ID3v2.2
    // has the same under three-letter IDs, TT2, TP1, ...).
    std::string Title;            // TIT2, trimmed
    std::string Artist;           // TPE1, trimmed
    std::string Album;            // TALB, trimmed
    uint8_t TrackNumber = 0;      // TRCK: low eight bits of the number before any "/"
    std::string Year;             // TYER, trimmed; ID3v2.4: the year of TDRC
    std::string Genre;            // TCON: leading "(n)" references resolved, see CleanGenre
    std::string Comment;          // COMM: the comment behind language and description
    std::string Composer;         // TCOM, trimmed
    std::string EncodedBy;        // TENC, trimmed
    std::string CopyrightMessage; // TCOP, trimmed
    std::string Languages;        // TLAN, trimmed
    std::string UserUrl;          // WXXX: the link behind the description

    // How each text field's bytes are stored. ISO-8859-1 for every ID3v1 field and for fields
    // without a frame.
    struct FieldEncodings {
        ID3v2::TextEncoding Title{}, Artist{}, Album{}, Year{}, Genre{}, Comment{}, Composer{},
            EncodedBy{}, CopyrightMessage{}, Languages{}, UserUrl{};
    } Encodings;

    // Every field back to its empty value.
    void Clear() { *this = TID3v2(); }

    // Clears, then reads the tag of the file at path. True when the file could be opened as a
    // regular file, its first ten bytes read and its length learned; that says nothing about a
    // tag being there. False leaves every field cleared. Never throws for a file problem (only
    // std::bad_alloc can leave it).
    bool ReadTag(const std::string& path);

private:
    bool ReadFrom(const ID3v2::TagFile& file);
    void FillFromFrames(const ID3v2::TagInfo& info);
    bool ReadId3v1(const ID3v2::TagFile& file);
};
