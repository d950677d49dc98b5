#include "ID3v2.h"

#include "CleanUp.h"
#include "FrameWalk.h"
#include "TagFile.h"
#include "TagHeader.h"
#include "TagInfo.h"

#include <cstring>

using namespace ID3v2;

bool TID3v2::ReadTag(const std::string& path) {
    Clear();
    // One open serves the header and the frame walk, so both see the same file even when it
    // is renamed or replaced meanwhile; it is closed on every way out.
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
    if (std::memcmp(info.Identifier.data(), "ID3", 3) != 0)
        return true;

    HasTag = true;
    MajorVersion = info.Version;
    TagSize = ComputeTagSize(info);
    // Frames are read only from ID3v2.3 tags; 2.2 has three-letter IDs and 2.4 other sizes.
    if (MajorVersion != 3 || TagSize <= 0)
        return true;

    ReadFrames(file, TagSize, info);

    // The fields are filled only now, after the walk, in the order of FrameIds.
    const auto& text = info.FrameText;
    Title = Trim(text[0]);
    Artist = Trim(text[1]);
    Album = Trim(text[2]);
    TrackNumber = static_cast<uint8_t>(static_cast<uint32_t>(ParseTrackNumber(text[3])));
    Year = Trim(text[4]);
    Genre = CleanGenre(text[5]);
    Comment = CleanComment(text[6]);
    Composer = Trim(text[7]);
    EncodedBy = Trim(text[8]);
    CopyrightMessage = Trim(text[9]);
    Languages = Trim(text[10]);
    UserUrl = CleanUrl(text[11]);
    return true;
}
