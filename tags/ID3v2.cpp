#include "ID3v2.h"

#include "CleanUp.h"
#include "FieldText.h"
#include "FrameWalk.h"
#include "ID3v1.h"
#include "TagFile.h"
#include "TagHeader.h"
#include "TagInfo.h"

#include <cstring>

using namespace ID3v2;

bool TID3v2::ReadTag(const std::string& path) {
    Clear();
    // One open serves the header, the frame walk and the ID3v1 read, so all see the same file
    // even when it is renamed or replaced meanwhile; it is closed on every way out.
    TagFile file(path);
    if (!file.IsOpen())
        return false;
    const bool ok = ReadFrom(file);
    // A failed close counts like a failed header read: nothing read from it is trusted.
    if (!file.Close() || !ok) {
        Clear();
        return false;
    }
    return true;
}

bool TID3v2::ReadFrom(const ID3v2::TagFile& file) {
    TagInfo info;
    if (!ReadTagHeader(file, info))
        return false;
    if (std::memcmp(info.Identifier.data(), "ID3", 3) != 0) {
        ReadId3v1(file);
        return true;
    }

    HasTag = true;
    MajorVersion = info.Version;
    TagSize = ComputeTagSize(info);
    // A version this reader does not know: an ID3v1 tag at the end may still say something.
    if (MajorVersion < 2 || MajorVersion > 4) {
        ReadId3v1(file);
        return true;
    }
    if (TagSize <= 0)
        return true;

    ReadFrames(file, TagSize, info);
    FillFromFrames(info);
    return true;
}

void TID3v2::FillFromFrames(const ID3v2::TagInfo& info) {
    // The fields are filled only now, after the walk, in the order of FrameIds.
    const auto& text = info.FrameText;
    const auto& length = info.FrameLength;
    const uint8_t v = MajorVersion;
    const auto set = [](std::string& field, TextEncoding& encoding, Field f) {
        field = std::move(f.bytes);
        encoding = f.encoding;
    };
    auto& e = Encodings;
    set(Title, e.Title, TextField(text[0], length[0], v));
    set(Artist, e.Artist, TextField(text[1], length[1], v));
    set(Album, e.Album, TextField(text[2], length[2], v));
    TrackNumber = static_cast<uint8_t>(static_cast<uint32_t>(TrackField(text[3], length[3], v)));
    // ID3v2.4 names the recording time instead of the year (the release time or the original
    // release time where it is missing); some writers add a TYER as well.
    size_t time = kRecordingTime;
    while (time < text.size() && text[time].empty())
        ++time;
    if (v == 4 && time < text.size())
        set(Year, e.Year, YearOfRecordingTime(text[time], length[time]));
    else
        set(Year, e.Year, TextField(text[4], length[4], v));
    set(Genre, e.Genre, GenreField(text[5], length[5], v));
    set(Comment, e.Comment, CommentField(text[6], length[6]));
    set(Composer, e.Composer, TextField(text[7], length[7], v));
    set(EncodedBy, e.EncodedBy, TextField(text[8], length[8], v));
    set(CopyrightMessage, e.CopyrightMessage, TextField(text[9], length[9], v));
    set(Languages, e.Languages, TextField(text[10], length[10], v));
    set(UserUrl, e.UserUrl, UrlField(text[11], length[11]));
}

bool TID3v2::ReadId3v1(const ID3v2::TagFile& file) {
    const auto v1 = ID3v2::ReadId3v1(file);
    if (!v1)
        return false;
    // Whatever an unknown ID3v2 header said, the fields now come from the ID3v1 tag.
    HasTag = true;
    MajorVersion = 1;
    TagSize = static_cast<int32_t>(kId3v1Size);
    Title = v1->Title;
    Artist = v1->Artist;
    Album = v1->Album;
    Year = v1->Year;
    Comment = v1->Comment;
    Genre = v1->Genre;
    TrackNumber = v1->TrackNumber;
    return true;
}
