/*
 * Carries a chosen path through opening, tag reading and display; the list and the dialog both end
 * in SelectTrack, while a drive change only moves the folder list.
 */
#include "Selection.h"

#include "Application.h"
#include "FileBrowser.h"
#include "TOpenDialog.h"
#include "TagText.h"

namespace playback {

// parts is const, but its members are references, so the caller's own objects change. The open
// comes before the timer, labels and title, so an exception from it skips them all.
void SelectTrack(const std::string& P, const SelectionParts& parts) {
    // A new record for each track, so no field of the last one can linger.
    parts.CurrentTag = std::make_unique<TID3v2>();
    parts.MediaPlayer1.open(P);
    // start() on a running timer would restart its one-second rhythm.
    if (!parts.Timer1.isActive())
        parts.Timer1.start();
    parts.CurrentTag->ReadTag(P);
    // Valid until the next selection replaces the record.
    const TID3v2& tag = *parts.CurrentTag;
    parts.title.SetCaption(LabelText(tag.Title));
    parts.artist.SetCaption(LabelText(tag.Artist));
    parts.album.SetCaption(LabelText(tag.Album));
    parts.year.SetCaption(LabelText(tag.Year));
    parts.comment.SetCaption(LabelText(tag.Comment));
    parts.genre.SetCaption(LabelText(tag.Genre));
    vcl::SetApplicationTitle(vcl::DisplayName(P));
}

void FileListBox1Click(const vcl::TFileListBox& FileListBox1, const SelectionParts& parts) {
    SelectTrack(FileListBox1.FileName(), parts);
}

void Open1Click(vcl::TOpenDialog& OpenDialog1, const SelectionParts& parts) {
    if (OpenDialog1.Execute())
        SelectTrack(OpenDialog1.FileName, parts);
}

void DriveComboBox1Change(const vcl::TDriveComboBox& DriveC, vcl::TDirectoryListBox& Dir) {
    Dir.SetDrive(DriveC.Drive());
}

} // namespace playback
