#pragma once
// What the reader tests expect of a read: every field compared, and the tags they are read
// from, in the ID3v2.3 form, with the fields each gives.
#include "ID3v2.h"
#include "TagBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace tagtest {

using testsupport::Bytes;
using testsupport::Frame;
using testsupport::Latin1;

// A copy of value with one change made to it, for the expected results of a table.
template <typename T, typename Change> T With(T value, Change change) {
    change(value);
    return value;
}

inline void ExpectFields(const TID3v2& actual, const TID3v2& expected) {
    EXPECT_EQ(actual.HasTag, expected.HasTag);
    EXPECT_EQ(actual.MajorVersion, expected.MajorVersion);
    EXPECT_EQ(actual.TagSize, expected.TagSize);
    EXPECT_EQ(actual.Title, expected.Title);
    EXPECT_EQ(actual.Artist, expected.Artist);
    EXPECT_EQ(actual.Album, expected.Album);
    EXPECT_EQ(actual.TrackNumber, expected.TrackNumber);
    EXPECT_EQ(actual.Year, expected.Year);
    EXPECT_EQ(actual.Genre, expected.Genre);
    EXPECT_EQ(actual.Comment, expected.Comment);
    EXPECT_EQ(actual.Composer, expected.Composer);
    EXPECT_EQ(actual.EncodedBy, expected.EncodedBy);
    EXPECT_EQ(actual.CopyrightMessage, expected.CopyrightMessage);
    EXPECT_EQ(actual.Languages, expected.Languages);
    EXPECT_EQ(actual.UserUrl, expected.UserUrl);
}

inline void ExpectCleared(const TID3v2& actual) {
    ExpectFields(actual, TID3v2());
}

// A header-only view of the expected result.
inline TID3v2 HeaderOnly(uint8_t major, int32_t tagSize) {
    TID3v2 t;
    t.HasTag = true;
    t.MajorVersion = major;
    t.TagSize = tagSize;
    return t;
}

// One frame of every kind the reader knows, and the fields they give.
inline Bytes FirstSixFrames() {
    return Frame("TIT2", Latin1("Blue Sky")) + Frame("TPE1", Latin1("The Band ")) +
           Frame("TALB", Latin1("Skies")) + Frame("TRCK", Latin1("3/12")) +
           Frame("TYER", Latin1("1999")) + Frame("TCON", Latin1("(17)"));
}

inline Bytes LastSixFrames() {
    using namespace std::string_literals;
    return Frame("COMM", "\0eng\0Nice tune"s) + Frame("TCOM", Latin1("Someone")) +
           Frame("TENC", Latin1("Encoder 1.0")) + Frame("TCOP", Latin1("(c) 1999")) +
           Frame("TLAN", Latin1("eng")) + Frame("WXXX", "\0Home\0http://example.org/"s);
}

inline Bytes AllTwelveFrames() {
    return FirstSixFrames() + LastSixFrames();
}

inline TID3v2 AllTwelveFields(int32_t tagSize) {
    TID3v2 t = HeaderOnly(3, tagSize);
    t.Title = "Blue Sky";
    t.Artist = "The Band";
    t.Album = "Skies";
    t.TrackNumber = 3;
    t.Year = "1999";
    t.Genre = "Rock";
    t.Comment = "Nice tune";
    t.Composer = "Someone";
    t.EncodedBy = "Encoder 1.0";
    t.CopyrightMessage = "(c) 1999";
    t.Languages = "eng";
    t.UserUrl = "http://example.org/";
    return t;
}

// Bytes that stand for the audio behind a tag.
inline const Bytes kAudio = Bytes(64, '\xFF') + Bytes(64, '\x00');

inline const Bytes kTitle = Frame("TIT2", Latin1("Title"));
inline const Bytes kArtist = Frame("TPE1", Latin1("Artist"));
inline const Bytes kPadding = Bytes(32, '\0');

inline TID3v2 TitleOnly(int32_t tagSize) {
    TID3v2 t = HeaderOnly(3, tagSize);
    t.Title = "Title";
    return t;
}

} // namespace tagtest
