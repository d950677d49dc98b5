#pragma once
// Where every control of the main window sits: the one table of places and sizes, in pixels of
// the 417 x 508 client area (the tool-bar buttons in pixels of the tool bar). The window, the
// skin preview tool and the golden-image test all take their places from here.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace layout {

struct Place {
    const char* name; // the control's object name
    int left, top, width, height;
    constexpr QRect rect() const { return QRect(left, top, width, height); }
};

inline constexpr QSize kClientSize{417, 508};
// The window is not centred: it opens here on the screen.
inline constexpr QPoint kWindowPosition{266, 111};

// The tool bar and its buttons, left to right.
inline constexpr Place kToolPanel{"spSkinPanel1", 0, 0, 417, 41};
inline constexpr Place kPlayButton{"spSkinButton1", 1, 1, 75, 39};
inline constexpr Place kPauseButton{"spSkinButton2", 76, 1, 75, 39};
inline constexpr Place kVolumeUpButton{"spSkinButton3", 151, 1, 75, 39};
inline constexpr Place kVolumeDownButton{"spSkinButton4", 226, 1, 75, 39};
inline constexpr Place kCloseButton{"spSkinButton5", 301, 1, 75, 39};

// The browser.
inline constexpr Place kFileList{"FileListBox1", 208, 128, 193, 145};
inline constexpr Place kFolderList{"Dir", 16, 128, 185, 145};
inline constexpr Place kDriveCombo{"DriveC", 16, 80, 385, 19};
inline constexpr Place kFilterCombo{"FilterComboBox1", 16, 104, 385, 21};

// The tag labels: a caption on the left, the value beside it.
inline constexpr Place kTitleCaption{"spSkinLabel1", 16, 304, 41, 21};
inline constexpr Place kArtistCaption{"spSkinLabel2", 16, 328, 41, 21};
inline constexpr Place kAlbumCaption{"spSkinLabel3", 16, 352, 41, 21};
inline constexpr Place kYearCaption{"spSkinLabel4", 16, 376, 41, 21};
inline constexpr Place kGenreCaption{"spSkinLabel5", 16, 400, 41, 21};
inline constexpr Place kCommentCaption{"slin", 16, 424, 57, 21};
inline constexpr Place kTitleValue{"title", 64, 304, 329, 21};
inline constexpr Place kArtistValue{"artist", 64, 328, 329, 21};
inline constexpr Place kAlbumValue{"album", 64, 352, 329, 21};
inline constexpr Place kYearValue{"year", 64, 376, 329, 21};
inline constexpr Place kGenreValue{"genre", 64, 400, 329, 21};
inline constexpr Place kCommentValue{"comment", 80, 424, 313, 21};

// Time, volume and the home-page link.
inline constexpr Place kTimeCaption{"spSkinLabel12", 160, 280, 41, 21};
inline constexpr Place kTimeLabel{"spSkinLabel13", 208, 280, 41, 21};
inline constexpr Place kVolumeCaption{"spSkinLabel11", 16, 448, 57, 21};
inline constexpr Place kVolumeBar{"VolumeBar", 80, 448, 313, 17};
inline constexpr Place kHomePageLink{"spSkinLabel14", 104, 480, 193, 21};

// Every place, for whoever walks them all.
inline constexpr std::array kPlaces{
    kToolPanel,     kPlayButton,  kPauseButton,  kVolumeUpButton, kVolumeDownButton, kCloseButton,
    kFileList,      kFolderList,  kDriveCombo,   kFilterCombo,    kTitleCaption,     kArtistCaption,
    kAlbumCaption,  kYearCaption, kGenreCaption, kCommentCaption, kTitleValue,       kArtistValue,
    kAlbumValue,    kYearValue,   kGenreValue,   kCommentValue,   kTimeCaption,      kTimeLabel,
    kVolumeCaption, kVolumeBar,   kHomePageLink};

} // namespace layout
