#pragma once
// What a skin may ask of the program. A skin is data from anywhere: these bounds keep a broken
// or hostile one from taking the memory, the time or the arithmetic of the window with it.
#include <QtGlobal>

namespace skin {

// skin.ini: larger files or more sections than any real skin needs are refused unread.
inline constexpr qint64 kMaxIniBytes = 1024 * 1024;
inline constexpr int kMaxSections = 1000;

// One picture file, before it is decoded: its bytes, and its size in pixels as its header
// gives it (a plain picture draws the 417 x 508 window at most; its dense copy is twice that).
inline constexpr qint64 kMaxPictureBytes = 16 * 1024 * 1024;
inline constexpr int kMaxPictureSide = 2048;
inline constexpr int kMaxDensePictureSide = 2 * kMaxPictureSide;
// All pictures of one skin together, in decoded pixels (four bytes each): room for two of the
// largest pictures, and four times that for their dense copies.
inline constexpr qint64 kMaxSkinPixels = 2LL * kMaxPictureSide * kMaxPictureSide;
inline constexpr qint64 kMaxSkinDensePixels = 4 * kMaxSkinPixels;

// Every number of a skin is a place, a size or a distance inside the window, in layout pixels.
// Twice the window's larger side leaves room for anything a skin can mean, and keeps every
// sum of two or three such numbers far from the ends of int.
inline constexpr int kMaxSkinNumber = 2 * 508;

} // namespace skin
