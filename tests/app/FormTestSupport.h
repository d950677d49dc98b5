#pragma once
// What the window tests share: the window's parts found by their designer names, a watcher for
// modal boxes, real audio files made with GStreamer, ID3v2.3 tags built byte by byte (with the
// tests' one tag builder), and a person's double-click.
#include "ChooseInDialog.h"
#include "FileBrowser.h"
#include "LumveraMP3.h"
#include "SkinControls.h"
#include "TOpenDialog.h"
#include "TProgressBar.h"
#include "TagBuilder.h"
#include "TrackController.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// A part of the window by its designer name; a part that is missing ends the test program,
// since every later check would be about nothing.
template <class T> T* part(const QObject& form, const char* name) {
    T* found = form.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("the window has no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// The window's parts as the tests look at them.
struct FormParts {
    explicit FormParts(const TForm1& form)
        : client(part<QWidget>(form, "client")), skin(part<TspSkinData>(form, "sp")),
          secondSkin(part<TspSkinData>(form, "sp1")),
          toolPanel(part<TspSkinPanel>(form, "spSkinPanel1")),
          playButton(part<TspSkinButton>(form, "spSkinButton1")),
          pauseButton(part<TspSkinButton>(form, "spSkinButton2")),
          volumeUpButton(part<TspSkinButton>(form, "spSkinButton3")),
          volumeDownButton(part<TspSkinButton>(form, "spSkinButton4")),
          closeButton(part<TspSkinButton>(form, "spSkinButton5")),
          fileList(part<vcl::TFileListBox>(form, "FileListBox1")),
          folderList(part<vcl::TDirectoryListBox>(form, "Dir")),
          driveCombo(part<vcl::TDriveComboBox>(form, "DriveC")),
          filterCombo(part<vcl::TFilterComboBox>(form, "FilterComboBox1")),
          titleValue(part<TspSkinLabel>(form, "title")),
          artistValue(part<TspSkinLabel>(form, "artist")),
          albumValue(part<TspSkinLabel>(form, "album")),
          yearValue(part<TspSkinLabel>(form, "year")),
          commentValue(part<TspSkinLabel>(form, "comment")),
          genreValue(part<TspSkinLabel>(form, "genre")),
          timeLabel(part<TspSkinLabel>(form, "spSkinLabel13")),
          homePageLink(part<TspSkinLabel>(form, "spSkinLabel14")),
          volumeBar(part<vcl::TProgressBar>(form, "VolumeBar")),
          hint(part<TspSkinHint>(form, "spSkinHint1")),
          openDialog(part<vcl::TOpenDialog>(form, "OpenDialog1")),
          fileMenu(part<QMenu>(form, "File1")), openAction(part<QAction>(form, "Open1")),
          exitAction(part<QAction>(form, "Exit1")),
          player(part<TMediaPlayer>(form, "MediaPlayer1")), timer(part<QTimer>(form, "Timer1")),
          tracks(form.findChild<playback::TrackController*>()) {
        if (!tracks)
            qFatal("the window has no track controller");
    }
    // The tag reader of the latest selection; none before the first.
    const TID3v2* currentTag() const { return tracks->currentTag(); }

    QWidget* client;
    TspSkinData* skin;
    TspSkinData* secondSkin;
    TspSkinPanel* toolPanel;
    TspSkinButton* playButton;
    TspSkinButton* pauseButton;
    TspSkinButton* volumeUpButton;
    TspSkinButton* volumeDownButton;
    TspSkinButton* closeButton;
    vcl::TFileListBox* fileList;
    vcl::TDirectoryListBox* folderList;
    vcl::TDriveComboBox* driveCombo;
    vcl::TFilterComboBox* filterCombo;
    TspSkinLabel* titleValue;
    TspSkinLabel* artistValue;
    TspSkinLabel* albumValue;
    TspSkinLabel* yearValue;
    TspSkinLabel* commentValue;
    TspSkinLabel* genreValue;
    TspSkinLabel* timeLabel;
    TspSkinLabel* homePageLink;
    vcl::TProgressBar* volumeBar;
    TspSkinHint* hint;
    vcl::TOpenDialog* openDialog;
    QMenu* fileMenu;
    QAction* openAction;
    QAction* exitAction;
    TMediaPlayer* player;
    QTimer* timer;
    playback::TrackController* tracks;
};

// Watches for modal widgets from the event loop they run. Each one seen is recorded; the next
// queued action handles it, or, with none queued, it is closed at once.
class ModalWatcher : public QObject {
public:
    struct Seen {
        QString name, caption, text;
    };
    using Action = std::function<void(QWidget*)>;

    ModalWatcher() {
        connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::poll);
        m_timer.start(10);
    }
    void Then(Action action) { m_actions.push_back(std::move(action)); }
    const std::vector<Seen>& seen() const { return m_seen; }
    void clear() { m_seen.clear(); }

    static void Close(QWidget* w) {
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->done(0);
    }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_current)
            return;
        m_current = modal;
        // A dialog that is kept between runs (the open dialog) comes back as the same widget,
        // so it counts as new again once it has finished.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            connect(
                dialog, &QDialog::finished, this, [this] { m_current = nullptr; },
                Qt::SingleShotConnection);
        Seen s{modal->objectName(), modal->windowTitle(), {}};
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            s.text = box->text();
        m_seen.push_back(s);
        Action action = &ModalWatcher::Close;
        if (!m_actions.empty()) {
            action = std::move(m_actions.front());
            m_actions.pop_front();
        }
        action(modal);
    }

    QTimer m_timer;
    QPointer<QWidget> m_current;
    std::deque<Action> m_actions;
    std::vector<Seen> m_seen;
};

// A mono sine as MP3, made by GStreamer.
inline bool MakeMp3(const QString& path, double seconds) {
    const int buffers = int(seconds * 10 + 0.5); // 4410 samples at 44.1 kHz: 0.1 s each
    QProcess gst;
    gst.start("gst-launch-1.0", {"-q", "audiotestsrc", QString("num-buffers=%1").arg(buffers),
                                 "samplesperbuffer=4410", "!", "audio/x-raw,rate=44100,channels=1",
                                 "!", "lamemp3enc", "!", "filesink", "location=" + path});
    return gst.waitForFinished(30000) && gst.exitStatus() == QProcess::NormalExit &&
           gst.exitCode() == 0 && QFile(path).size() > 0;
}

// A UTF-16 text with its byte-order mark, little- or big-endian (the tags themselves come from
// TagBuilder.h).
inline std::string Utf16(const QString& text, bool littleEndian) {
    return Utf16(text.toStdU16String(), littleEndian);
}

// The tag, then the sound.
inline bool WriteTagged(const QString& path, const std::string& tag, const QString& sound) {
    QFile in(sound), out(path);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    out.write(tag.data(), qint64(tag.size()));
    out.write(in.readAll());
    return true;
}

// What a person's double-click sends: press, release, double-click, release.
inline void DoubleClick(QWidget* widget, QPoint pos) {
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

// A path as the file system's bytes.
inline std::string bytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The media layer's own text for a file that can't be opened.
inline QString openError(const std::string& path) {
    TMediaPlayer player;
    QSignalSpy failed(&player, &TMediaPlayer::failed);
    player.open(path);
    static_cast<void>(QTest::qWaitFor(
        [&] { return !failed.isEmpty() || (player.isOpen() && player.mode() != mpNotReady); },
        10000));
    return failed.isEmpty() ? QString() : failed.front().front().value<MediaFailure>().message;
}

// A track chosen in the window is open at once and ready a moment later; false when it failed.
inline bool becomesReady(const TMediaPlayer& player) {
    static_cast<void>(
        QTest::qWaitFor([&] { return !player.isOpen() || player.mode() != mpNotReady; }, 10000));
    return player.isOpen() && player.mode() != mpNotReady;
}

// The six tag labels, from title to genre.
inline QStringList tagLabels(const TForm1& form) {
    const FormParts p(form);
    return {p.titleValue->Caption(), p.artistValue->Caption(),  p.albumValue->Caption(),
            p.yearValue->Caption(),  p.commentValue->Caption(), p.genreValue->Caption()};
}

// The row of the file list that shows the file name, or -1.
inline int entryIndex(const TForm1& form, const std::string& name) {
    const vcl::TFileListBox* list = FormParts(form).fileList;
    for (int i = 0; i < list->count(); ++i)
        if (list->fileNameAt(i) == name)
            return i;
    return -1;
}

// The middle of the entry that shows the file name, scrolled into view.
inline QPoint entryCentre(const TForm1& form, const std::string& name) {
    vcl::TFileListBox* list = FormParts(form).fileList;
    const int row = entryIndex(form, name);
    list->scrollTo(list->model()->index(row, 0));
    return list->rowRect(row).center();
}

// A person's click on the entry that shows the file name; false when there is none.
inline bool clickEntry(const TForm1& form, const std::string& name) {
    if (entryIndex(form, name) < 0)
        return false;
    QTest::mouseClick(FormParts(form).fileList->viewport(), Qt::LeftButton, {},
                      entryCentre(form, name));
    return true;
}

} // namespace testsupport
