/*
 * Decides whether a file's own tag should replace what the ID3 reader found, and turns that tag
 * into UTF-8 fields. ReadContainerTag opens the file, learns the container from the class TagLib
 * gave it and passes that container's property map to FromProperties, where the formats meet.
 * There Values cleans the texts, Joined or YearOf makes one bounded text of them, and a result
 * without a field becomes nullopt. No state is kept between calls.
 */
#include "ContainerTag.h"

#include "CleanUp.h"
#include "ID3v2.h"
#include "OpenedFile.h"

#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/apetag.h>
#include <taglib/asffile.h>
#include <taglib/asftag.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/infotag.h>
#include <taglib/mp4file.h>
#include <taglib/mp4tag.h>
#include <taglib/mpcfile.h>
#include <taglib/mpegfile.h>
#include <taglib/oggfile.h>
#include <taglib/tpropertymap.h>
#include <taglib/wavfile.h>
#include <taglib/wavpackfile.h>
#include <taglib/xiphcomment.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>

namespace tagformats {

// A dot counts only after the last slash, so "/a.b/song" gives an empty text, while "/a/Song.MP3"
// gives "mp3".
std::string Extension(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot + 1);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

namespace {

// Names of MPEG audio, whose ID3 tag is the ID3 reader's.
bool IsMpegName(const std::string& path) {
    static constexpr std::array<std::string_view, 5> kMpeg{"mp3", "mp2", "mp1", "mpga", "aac"};
    const std::string ext = Extension(path);
    return std::find(kMpeg.begin(), kMpeg.end(), ext) != kMpeg.end();
}

// One value by the ID3 reader's byte rules: up to its first zero, trimmed of 0x00..0x20.
std::string Clean(const TagLib::String& value) {
    std::string text = value.to8Bit(true);
    text.resize(std::min(text.size(), text.find('\0')));
    return ID3v2::Trim(text);
}

// At most kFieldBytes, never half a character.
std::string Bounded(std::string text) {
    if (text.size() <= kFieldBytes)
        return text;
    // text[cut] is the first byte dropped. While it is a continuation byte the cut moves back to
    // the character's lead byte, which goes too: a two-byte character at 249 and 250 moves the cut
    // from 250 to 249. The Trim afterwards removes a space the cut may have laid bare.
    size_t cut = kFieldBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    text.resize(cut);
    return ID3v2::Trim(text);
}

std::vector<std::string> Values(const TagLib::PropertyMap& map, const char* key) {
    std::vector<std::string> values;
    const auto it = map.find(key);
    if (it == map.end())
        return values;
    for (const TagLib::String& v : it->second) {
        std::string text = Clean(v);
        if (!text.empty())
            values.push_back(std::move(text));
    }
    return values;
}

// The length limit holds for the joined text, not for each value. Testing out for the separator
// works because Values lets no empty text through.
std::string Joined(const std::vector<std::string>& values) {
    std::string out;
    for (const std::string& v : values) {
        if (!out.empty())
            out += " / ";
        out += v;
    }
    return Bounded(std::move(out));
}

// "2001-05-30" gives "2001"; a date that does not start with four digits stays as it is.
std::string YearOf(const std::vector<std::string>& dates) {
    if (dates.empty())
        return {};
    const std::string& d = dates.front();
    // The size test comes first, as begin() + 4 would pass the end of a shorter date. "20010530"
    // gives "2001" too; "May 2001" stays whole.
    const bool digits = d.size() >= 4 && std::all_of(d.begin(), d.begin() + 4,
                                                     [](char c) { return c >= '0' && c <= '9'; });
    return Bounded(digits ? d.substr(0, 4) : d);
}

// encoding is only a label put beside each text; nothing is converted by it here, as Clean has
// already made UTF-8 of the values.
std::optional<ContainerTag> FromProperties(const TagLib::PropertyMap& map, std::string format,
                                           const std::string& encoding) {
    ContainerTag tag;
    tag.format = std::move(format);
    const auto value = [&](const char* key) {
        return ContainerValue{Joined(Values(map, key)), encoding};
    };
    tag.title = value("TITLE");
    tag.artist = value("ARTIST");
    tag.album = value("ALBUM");
    tag.genre = value("GENRE");
    tag.comment = value("COMMENT");
    // Vorbis comments name the comment DESCRIPTION as often as COMMENT.
    if (tag.comment.text.empty())
        tag.comment = value("DESCRIPTION");
    tag.year = {YearOf(Values(map, "DATE")), encoding};
    const auto tracks = Values(map, "TRACKNUMBER");
    // Values drops empty texts, so tracks[0] has something to parse. A negative number is raised
    // to 0 before the cast, else -1 would become 4294967295.
    if (!tracks.empty())
        tag.trackNumber = static_cast<uint32_t>(std::max(0, ID3v2::ParseTrackNumber(tracks[0])));

    // A track number alone is enough to keep the tag.
    const bool empty = tag.title.text.empty() && tag.artist.text.empty() &&
                       tag.album.text.empty() && tag.year.text.empty() && tag.genre.text.empty() &&
                       tag.comment.text.empty() && tag.trackNumber == 0;
    if (empty)
        return std::nullopt;
    return tag;
}

std::optional<ContainerTag> FromApe(TagLib::APE::Tag* ape) {
    if (ape == nullptr)
        return std::nullopt;
    return FromProperties(ape->properties(), "APEv2", "UTF-8");
}

std::optional<ContainerTag> FromXiph(TagLib::Ogg::XiphComment* xiph) {
    if (xiph == nullptr)
        return std::nullopt;
    return FromProperties(xiph->properties(), "Vorbis comment", "UTF-8");
}

std::optional<ContainerTag> FromId3v2(TagLib::ID3v2::Tag* id3) {
    if (id3 == nullptr)
        return std::nullopt;
    return FromProperties(id3->properties(), "ID3v2", "as each frame says");
}

// The content description object holds one title, author and description; the values a
// tagger adds behind the first (mutagen does so for several artists) are attributes of the
// same names in the extended content or the metadata objects.
std::optional<ContainerTag> FromAsf(TagLib::ASF::Tag* asf) {
    TagLib::PropertyMap map = asf->properties();
    const std::pair<const char*, const char*> extras[] = {
        {"TITLE", "Title"}, {"ARTIST", "Author"}, {"COMMENT", "Description"}};
    // Extras go behind what the map has, so artist "A" with an Author attribute "B" shows as "A /
    // B"; operator[] makes the entry when the map has none.
    for (const auto& [key, attribute] : extras) {
        for (const TagLib::ASF::Attribute& a : asf->attribute(attribute)) {
            if (a.type() == TagLib::ASF::Attribute::UnicodeType)
                map[key].append(a.toString());
        }
    }
    return FromProperties(map, "ASF", "UTF-16LE");
}

} // namespace

std::optional<ContainerTag> ReadContainerTag(const std::string& path, const TID3v2& id3) {
    // Both halves are needed: a file with an MPEG name but no ID3 tag may still hold an APEv2 tag,
    // and an ID3 tag at the head of, say, a FLAC file must not hide that file's own tag.
    if (id3.HasTag && IsMpegName(path))
        return std::nullopt;
    const OpenedFile opened(path, kReadBudget);
    TagLib::File* file = opened.file();
    if (file == nullptr)
        return std::nullopt;

    using namespace TagLib;
    if (auto* f = dynamic_cast<MPEG::File*>(file)) {
        if (id3.HasTag || !f->hasAPETag())
            return std::nullopt;
        return FromApe(f->APETag());
    }
    // Native FLAC only; TagLib's Ogg FLAC class derives from Ogg::File and goes to the branch
    // below. From here to Musepack id3.HasTag is not asked, so a filled tag of these containers
    // wins over an ID3 tag.
    if (auto* f = dynamic_cast<FLAC::File*>(file))
        return f->hasXiphComment() ? FromXiph(f->xiphComment()) : std::nullopt;
    if (dynamic_cast<Ogg::File*>(file) != nullptr)
        return FromXiph(dynamic_cast<Ogg::XiphComment*>(file->tag()));
    if (auto* f = dynamic_cast<MP4::File*>(file)) {
        if (!f->hasMP4Tag())
            return std::nullopt;
        return FromProperties(f->tag()->properties(), "MP4", "UTF-8");
    }
    if (auto* f = dynamic_cast<ASF::File*>(file))
        return FromAsf(f->tag());
    if (auto* f = dynamic_cast<APE::File*>(file))
        return f->hasAPETag() ? FromApe(f->APETag()) : std::nullopt;
    if (auto* f = dynamic_cast<WavPack::File*>(file))
        return f->hasAPETag() ? FromApe(f->APETag()) : std::nullopt;
    if (auto* f = dynamic_cast<MPC::File*>(file))
        return f->hasAPETag() ? FromApe(f->APETag()) : std::nullopt;
    // WAV and AIFF: an ID3 chunk is the ID3 reader's business only when it stands at the
    // start, which it never does in these; the INFO list of a WAV file is its own tag.
    if (id3.HasTag)
        return std::nullopt;
    if (auto* f = dynamic_cast<RIFF::WAV::File*>(file)) {
        // The ID3v2 chunk is tried first. One with no field in it gives nullopt and falls through
        // to the INFO list, so an empty chunk does not hide a filled list.
        if (f->hasID3v2Tag()) {
            if (auto tag = FromId3v2(f->ID3v2Tag()))
                return tag;
        }
        if (f->hasInfoTag())
            return FromProperties(f->InfoTag()->properties(), "RIFF INFO", "ISO-8859-1");
        return std::nullopt;
    }
    if (auto* f = dynamic_cast<RIFF::AIFF::File*>(file))
        return f->hasID3v2Tag() ? FromId3v2(f->tag()) : std::nullopt;
    return std::nullopt;
}

} // namespace tagformats
