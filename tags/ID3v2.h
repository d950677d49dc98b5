#pragma once
// Placeholder: the tag reader's public face. The reader itself replaces this file.
#include <cstdint>
#include <string>

class TID3v2 {
public:
    bool HasTag = false;
    uint8_t MajorVersion = 0;
    int32_t TagSize = 0;
    std::string Title, Artist, Album;
    uint8_t TrackNumber = 0;
    std::string Year, Genre, Comment, Composer, EncodedBy, CopyrightMessage, Languages, UserUrl;

    void Clear() { *this = TID3v2(); }
    bool ReadTag(const std::string& path);
};
