#pragma once
// Choosing a track: from the file list, from the open dialog, and the browser's volume change.
#include <QTimer>
#include <memory>
#include <string>

#include "ID3v2.h"
#include "SkinControls.h"
#include "TMediaPlayer.h"

namespace vcl {
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TOpenDialog;
} // namespace vcl

namespace playback {

// What the selection steps work on; all of it belongs to the main window.
struct SelectionParts {
    std::unique_ptr<TID3v2>& CurrentTag;
    TMediaPlayer& MediaPlayer1;
    QTimer& Timer1;
    TspSkinLabel& title;
    TspSkinLabel& artist;
    TspSkinLabel& album;
    TspSkinLabel& year;
    TspSkinLabel& comment;
    TspSkinLabel& genre;
};

// Opens P (closing the track that was open), starts the timer, reads the tag into the labels
// and makes P the application title. A failed open raises EMCIDeviceError and ends the steps:
// the labels, the title and the timer stay as they were.
void SelectTrack(const std::string& P, const SelectionParts& parts);

void FileListBox1Click(const vcl::TFileListBox& FileListBox1, const SelectionParts& parts);
// Cancelling the dialog changes nothing.
void Open1Click(vcl::TOpenDialog& OpenDialog1, const SelectionParts& parts);
void DriveComboBox1Change(const vcl::TDriveComboBox& DriveC, vcl::TDirectoryListBox& Dir);

} // namespace playback
