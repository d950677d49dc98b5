/*
 * Takes all shown fields from one source, the container's tag if there is one, else the ID3
 * fields, and never mixes the two.
 */
#include "ShownTag.h"

#include "ID3v2.h"

namespace tagformats {

ShownTag ShownFields(const TID3v2& id3, const std::optional<ContainerTag>& container,
                     ID3v2::CodePage page) {
    ShownTag shown;
    if (container) {
        const ContainerTag& c = *container;
        // Filled by position, so the order must match ShownTag's members: two swapped texts would
        // still compile.
        shown = {c.format,    c.title.text, c.artist.text,  c.album.text,
                 c.year.text, c.genre.text, c.comment.text, c.trackNumber};
        return shown;
    }
    if (!id3.HasTag)
        return shown;
    shown.format =
        id3.MajorVersion == 1 ? "ID3v1" : "ID3v2." + std::to_string(int(id3.MajorVersion));
    const auto text = [page](const std::string& bytes, ID3v2::TextEncoding encoding) {
        return ID3v2::ToUtf8(bytes, encoding, page);
    };
    // Each field carries its own encoding, so a text must be decoded with the entry of the same
    // name.
    const TID3v2::FieldEncodings& e = id3.Encodings;
    shown.title = text(id3.Title, e.Title);
    shown.artist = text(id3.Artist, e.Artist);
    shown.album = text(id3.Album, e.Album);
    shown.year = text(id3.Year, e.Year);
    shown.genre = text(id3.Genre, e.Genre);
    shown.comment = text(id3.Comment, e.Comment);
    shown.trackNumber = id3.TrackNumber;
    return shown;
}

} // namespace tagformats
