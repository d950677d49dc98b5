// Play, Pause, the double-click and the remaining-time label, with real GStreamer playback.
#include "Application.h"
#include "FormTestSupport.h"
#include "Guard.h"
#include "LumveraMP3.h"
#include "MessageBoxes.h"
#include "RemainingTime.h"
#include "TrackController.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using testsupport::becomesReady;
using testsupport::bytes;
using testsupport::clickEntry;
using testsupport::entryCentre;
using testsupport::entryIndex;
using testsupport::FormParts;
using testsupport::ModalWatcher;

namespace {

// A mono sine as WAV.
bool makeWav(const QString& path, double seconds) {
    QProcess gst;
    gst.start("gst-launch-1.0",
              {"-q", "audiotestsrc", QString("num-buffers=%1").arg(int(seconds * 10)),
               "samplesperbuffer=4410", "!", "audio/x-raw,rate=44100,channels=1", "!", "wavenc",
               "!", "filesink", "location=" + path});
    return gst.waitForFinished(30000) && gst.exitCode() == 0 && QFile(path).size() > 0;
}

// What the timer does once a second, without waiting for it.
void tick(TForm1& form) {
    FormParts(form).tracks->tick();
}

} // namespace

class TestPlayback : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ModalWatcher> m_boxes;
    std::unique_ptr<TForm1> m_form;

    // A window whose player plays in real time (to a sink that keeps the clock) or ahead of it.
    void makeForm(bool realTime) {
        m_form = std::make_unique<TForm1>(
            TForm1Options{realTime ? "fakesink sync=true" : "fakesink sync=false", {}});
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    FormParts parts() const { return FormParts(*m_form); }
    TMediaPlayer& player() { return *parts().player; }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(testsupport::MakeMp3(m_dir.filePath("long.mp3"), 3.0));
        QVERIFY(testsupport::MakeMp3(m_dir.filePath("short.mp3"), 1.0));
        QVERIFY(testsupport::MakeMp3(m_dir.filePath("tone4.mp3"), 4.0));
        QVERIFY(makeWav(m_dir.filePath("tone4.wav"), 4.0));
        const std::string tag =
            testsupport::Tag({testsupport::Frame("TIT2", std::string("\0Short one", 10))});
        QVERIFY(testsupport::WriteTagged(m_dir.filePath("tagged.mp3"), tag,
                                         m_dir.filePath("short.mp3")));
        QFile broken(m_dir.filePath("broken.mp3"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(2048, 'x'));
        broken.close();
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    void init() {
        vcl::setApplicationTitle("Lumvera MP3");
        m_boxes = std::make_unique<ModalWatcher>();
    }
    void cleanup() {
        m_form.reset();
        m_boxes.reset();
    }

    // Rounded up, so that the count-down starts at the track's whole seconds and reaches 00:00
    // at its end: the last 100 ms count as the end.
    void remainingTimeText_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("0 ms") << qint64(0) << "00:00";
        QTest::newRow("100 ms, the end") << qint64(100) << "00:00";
        QTest::newRow("101 ms") << qint64(101) << "00:01";
        QTest::newRow("999 ms") << qint64(999) << "00:01";
        QTest::newRow("6 s") << qint64(6000) << "00:06";
        QTest::newRow("6.04 s, an encoder's last frame") << qint64(6040) << "00:06";
        QTest::newRow("6.2 s") << qint64(6200) << "00:07";
        QTest::newRow("9.5 s") << qint64(9500) << "00:10";
        QTest::newRow("59.999 s") << qint64(59999) << "01:00";
        QTest::newRow("1 min") << qint64(60000) << "01:00";
        QTest::newRow("3 min 25.12 s") << qint64(205120) << "03:26";
        QTest::newRow("12 min 3 s") << qint64(723000) << "12:03";
        QTest::newRow("59 min 59 s") << qint64(3599000) << "59:59";
        QTest::newRow("1 h") << qint64(3600000) << "1:00:00";
        QTest::newRow("1 h 5 min 7 s") << qint64(3907000) << "1:05:07";
        QTest::newRow("negative") << qint64(-1500) << "00:00";
        QTest::newRow("largest 32-bit") << qint64(2147483647) << "596:31:24";
    }
    void remainingTimeText() {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(playback::remainingTimeText(ms), text);
    }

    // Where the text changes: a tick that comes this much later shows the next second.
    void remainingTimeChanges_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<qint64>("until");
        QTest::newRow("6 s") << qint64(6000) << qint64(900);
        QTest::newRow("5.1 s, just changed") << qint64(5100) << qint64(1000);
        QTest::newRow("5.101 s") << qint64(5101) << qint64(1);
        QTest::newRow("the last second") << qint64(1000) << qint64(900);
        QTest::newRow("the end") << qint64(100) << qint64(0);
    }
    void remainingTimeChanges() {
        QFETCH(qint64, ms);
        QFETCH(qint64, until);
        QCOMPARE(playback::untilNextChange(ms), until);
        if (until > 0) {
            QCOMPARE(playback::shownSeconds(ms - until), playback::shownSeconds(ms) - 1);
            QCOMPARE(playback::shownSeconds(ms - until + 1), playback::shownSeconds(ms));
        }
    }

    // A short tone through the desktop's own output, its label looked at every 10 ms: every
    // second from its length down to 1 shows once, in order, none before the sound can have
    // reached it, and 00:00 only at the end. A loaded machine may show each one late (and the
    // server may stall the sound, and with it the position), never early.
    void theCountDownFollowsWhatIsHeard_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("MP3") << "tone4.mp3";
        QTest::newRow("WAV") << "tone4.wav";
    }
    void theCountDownFollowsWhatIsHeard() {
        QFETCH(QString, file);
        m_form = std::make_unique<TForm1>(TForm1Options{"", {}});
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        clickEntry(*m_form, file.toUtf8().constData());
        QVERIFY(becomesReady(player()));
        QCOMPARE(parts().timeLabel->Caption(), QString("00:04"));
        const qint64 length = player().length();

        struct Seen {
            QString text;
            qint64 at;           // ms after the click on Play
            qint64 leftByPlayer; // length - position when it was first seen
        };
        std::vector<Seen> seen;
        QElapsedTimer clock;
        QTimer look;
        look.setTimerType(Qt::PreciseTimer);
        connect(&look, &QTimer::timeout, this, [&] {
            const QString text = parts().timeLabel->Caption();
            if (seen.empty() || seen.back().text != text)
                seen.push_back({text, clock.elapsed(), length - player().position()});
        });
        QSignalSpy finished(&player(), &TMediaPlayer::finished);
        look.start(10);
        clock.start();
        QTest::mouseClick(parts().playButton, Qt::LeftButton);
        QVERIFY(finished.wait(20000));
        QTest::qWait(300);
        look.stop();

        QStringList texts;
        for (const Seen& s : seen)
            texts << s.text;
        QCOMPARE(texts, (QStringList{"00:04", "00:03", "00:02", "00:01", "00:00"}));
        // Second k may show once no more than k s and the last 100 ms are left: not before
        // length - k s - 100 ms of sound, which begins after the click.
        for (size_t i = 1; i < seen.size(); ++i) {
            const qint64 left = 4 - qint64(i);
            const qint64 due = length - left * 1000 - playback::kEndSlackMs;
            QVERIFY2(seen[i].at >= due - 50, qPrintable(QString("%1 at %2 ms, due at %3 ms")
                                                            .arg(seen[i].text)
                                                            .arg(seen[i].at)
                                                            .arg(due)));
        }
        QVERIFY2(seen.back().leftByPlayer <= 200,
                 qPrintable(QString("00:00 with %1 ms left").arg(seen.back().leftByPlayer)));
        QVERIFY(m_boxes->seen().empty());
    }

    // The controller on its own: what a selection hands on, and what a failed one leaves.
    void selectionHandsOnTheTagAndThePath() {
        playback::TrackController tracks;
        tracks.player().setAudioSink("fakesink sync=false");
        QSignalSpy opened(&tracks, &playback::TrackController::trackOpened);
        QSignalSpy times(&tracks, &playback::TrackController::remainingTimeChanged);
        const std::string tagged = bytes(m_dir.filePath("tagged.mp3"));
        tracks.select(tagged);
        QCOMPARE(opened.count(), 1);
        const auto fields = opened.at(0).at(0).value<playback::TrackFields>();
        QCOMPARE(fields.title, QString("Short one"));
        QCOMPARE(fields.artist, QString());
        QCOMPARE(fields.path, tagged);
        QVERIFY(tracks.timer().isActive());
        const TID3v2* tag = tracks.currentTag();
        QVERIFY(tag);
        // The new track's time is told with the track, its whole length once it is ready, and
        // again at each tick.
        QCOMPARE(times.count(), 1);
        QTRY_COMPARE(times.count(), 2);
        QVERIFY(tracks.player().length() > 0);
        QCOMPARE(times.at(1).at(0).toString(),
                 playback::remainingTimeText(tracks.player().length()));
        tracks.tick();
        QCOMPARE(times.count(), 3);

        // A failed open: a new empty tag, no track opened, the timer still running, no time
        // told, and one failure that names the file.
        QSignalSpy failed(&tracks, &playback::TrackController::failed);
        QSignalSpy closed(&tracks, &playback::TrackController::trackClosed);
        const std::string broken = bytes(m_dir.filePath("broken.mp3"));
        tracks.select(broken);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).value<playback::TrackFields>().path, tagged);
        QTRY_COMPARE(failed.count(), 1);
        const auto failure = failed.at(0).at(0).value<MediaFailure>();
        QVERIFY(failure.whileOpening);
        QVERIFY(failure.message.startsWith(QString::fromStdString(broken) + "\n"));
        QCOMPARE(opened.count(), 1);
        QVERIFY(tracks.currentTag() && tracks.currentTag() != tag);
        QVERIFY(tracks.currentTag()->Title.empty());
        QVERIFY(tracks.timer().isActive());
        tracks.tick();
        QCOMPARE(times.count(), 3);
        tracks.play();
        QCOMPARE(failed.count(), 2);
        QCOMPARE(failed.at(1).at(0).value<MediaFailure>().message, QString("No MCI device open"));
    }

    // A file given at start plays before the window has it: its select then takes the track
    // over where it stands, and tells it as a select tells a track it opened.
    void aPreparedTrackPlaysAndItsSelectTakesItOver() {
        playback::TrackController tracks;
        tracks.player().setAudioSink("fakesink sync=true");
        QSignalSpy opened(&tracks, &playback::TrackController::trackOpened);
        QSignalSpy times(&tracks, &playback::TrackController::remainingTimeChanged);
        QSignalSpy states(&tracks, &playback::TrackController::playStateChanged);
        const std::string track = bytes(m_dir.filePath("tagged.mp3"));
        tracks.prepare(track);
        QTRY_VERIFY_WITH_TIMEOUT(tracks.player().position() >= 300, 3000);
        QCOMPARE(tracks.player().mode(), mpPlaying);
        QCOMPARE(opened.count(), 0);
        QCOMPARE(times.count(), 0);
        QCOMPARE(states.count(), 0);
        QVERIFY(!tracks.timer().isActive());

        tracks.selectAndPlay(track);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).value<playback::TrackFields>().title, QString("Short one"));
        QVERIFY(times.count() >= 1);
        QVERIFY(tracks.timer().isActive());
        QCOMPARE(tracks.playState(), playback::PlayState::Playing);
        QCOMPARE(states.count(), 1);
        // Not opened again: it plays on from where it was.
        QVERIFY(tracks.player().position() >= 300);
        QCOMPARE(tracks.player().mode(), mpPlaying);

        // The next select of the same file is an ordinary one: it starts it again.
        tracks.select(track);
        QVERIFY(tracks.player().position() < 200);
        QVERIFY(tracks.player().mode() != mpPlaying);
    }

    void aSelectOfAnotherFileClosesThePreparedTrack() {
        playback::TrackController tracks;
        tracks.player().setAudioSink("fakesink sync=true");
        tracks.prepare(bytes(m_dir.filePath("long.mp3")));
        QTRY_VERIFY_WITH_TIMEOUT(tracks.player().position() >= 200, 3000);
        const std::string other = bytes(m_dir.filePath("short.mp3"));
        tracks.select(other);
        QCOMPARE(tracks.player().fileName(), other);
        QVERIFY(tracks.player().mode() != mpPlaying);
        QVERIFY(tracks.player().position() < 200);
    }

    // What went wrong with the prepared track is told after its select, once, as for a file
    // selected at that moment.
    void aFailureOfThePreparedTrackIsToldAtItsSelectOnce() {
        playback::TrackController tracks;
        QSignalSpy failures(&tracks, &playback::TrackController::failed);
        QSignalSpy opened(&tracks, &playback::TrackController::trackOpened);
        QSignalSpy closed(&tracks, &playback::TrackController::trackClosed);
        const auto told = [&](qsizetype i) {
            return failures.at(i).at(0).value<MediaFailure>().message;
        };

        // Refused at once: nothing open, nothing told until the select, which fails as a
        // select of it always has.
        const std::string broken = bytes(m_dir.filePath("broken.mp3"));
        tracks.player().setAudioSink("fakesink sync=true");
        tracks.prepare(broken);
        QVERIFY(!tracks.player().isOpen());
        QTest::qWait(300);
        QCOMPARE(failures.count(), 0);
        tracks.select(broken);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(opened.count(), 0);
        QTRY_COMPARE(failures.count(), 1);
        QVERIFY(told(0).startsWith(QString::fromStdString(broken) + "\n"));

        // Failing later, before its select: held until then.
        tracks.player().setAudioSink("valve drop=true ! fakesink");
        tracks.player().setOpenTimeout(std::chrono::milliseconds(300));
        const std::string track = bytes(m_dir.filePath("long.mp3"));
        tracks.prepare(track);
        QTest::qWait(1000);
        QCOMPARE(failures.count(), 1);
        tracks.selectAndPlay(track);
        QTRY_COMPARE(failures.count(), 2);
        QCOMPARE(told(1), playback::openFailureText(
                              track, TMediaPlayer::errorText(TMediaPlayer::errNotReadyInTime)));
        QTest::qWait(300);
        QCOMPARE(failures.count(), 2);

        // One held for a file that is then not selected is never told.
        tracks.prepare(track);
        QTest::qWait(700);
        const std::string other = bytes(m_dir.filePath("short.mp3"));
        tracks.select(other);
        QTest::qWait(700);
        QCOMPARE(failures.count(), 3); // the other track cannot become ready either
        QCOMPARE(told(2), playback::openFailureText(
                              other, TMediaPlayer::errorText(TMediaPlayer::errNotReadyInTime)));
    }

    // The window started with a file: the track plays while the window is made, and opening
    // the file then (as the start does once the window is up) shows it without a new start.
    void aFirstTrackPlaysBeforeTheWindowShows() {
        const std::string track = bytes(m_dir.filePath("tagged.mp3"));
        m_form = std::make_unique<TForm1>(TForm1Options{"fakesink sync=true", {}, track});
        QTRY_VERIFY_WITH_TIMEOUT(player().position() >= 200, 3000);
        QCOMPARE(player().mode(), mpPlaying);
        QCOMPARE(parts().titleValue->Caption(), QString());
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_form->openFile(track);
        QCOMPARE(parts().titleValue->Caption(), QString("Short one"));
        QCOMPARE(parts().fileList->filePath(), track);
        QVERIFY(player().position() >= 200);
        QCOMPARE(player().mode(), mpPlaying);
        QVERIFY(m_boxes->seen().empty());
    }

    void playAndPauseBeforeAnySelection() {
        makeForm(true);
        QTest::mouseClick(parts().playButton, Qt::LeftButton);
        QTest::mouseClick(parts().pauseButton, Qt::LeftButton);
        QCOMPARE(m_boxes->seen().size(), size_t(2));
        for (const ModalWatcher::Seen& box : m_boxes->seen()) {
            QCOMPARE(box.name, QString(vcl::kErrorBoxName));
            QCOMPARE(box.caption, QString("Lumvera MP3"));
            QCOMPARE(box.text, QString("No MCI device open."));
        }
        QVERIFY(!player().isOpen());
        QVERIFY(!parts().timer->isActive());
        QCOMPARE(parts().timeLabel->Caption(), QString("  00:00"));
        QCOMPARE(vcl::applicationTitle(), QString("Lumvera MP3"));
    }

    // A failure that comes after the open returned reaches the window as one error box, which
    // names the file as every failed open's does.
    void aBreakAfterTheOpenIsShownInTheErrorBoxOnce() {
        m_form = std::make_unique<TForm1>(TForm1Options{"valve drop=true ! fakesink", {}});
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        player().setOpenTimeout(std::chrono::milliseconds(500));
        clickEntry(*m_form, "long.mp3"); // never becomes ready: nothing reaches the sink
        QVERIFY(m_boxes->seen().empty());
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->seen().size(), size_t(1), 3000);
        QCOMPARE(m_boxes->seen().front().name, QString(vcl::kErrorBoxName));
        QCOMPARE(m_boxes->seen().front().text,
                 vcl::errorBoxText(playback::openFailureText(
                     bytes(m_dir.filePath("long.mp3")),
                     TMediaPlayer::errorText(TMediaPlayer::errNotReadyInTime))));
        QTest::qWait(300);
        QCOMPARE(m_boxes->seen().size(), size_t(1));
        QVERIFY(!player().isOpen());
    }

    // A track that opened and then failed before it was ready is a failed selection: the box
    // names it, and the labels and the title go back to the track before it.
    void aTrackThatFailsBeforeItIsReadyLeavesTheLabelsOnTheOneBefore() {
        makeForm(false);
        clickEntry(*m_form, "tagged.mp3");
        QVERIFY(becomesReady(player()));
        QCOMPARE(parts().titleValue->Caption(), QString("Short one"));
        const QString title = vcl::applicationTitle();
        player().setAudioSink("valve drop=true ! fakesink"); // the next one never gets ready
        player().setOpenTimeout(std::chrono::milliseconds(300));
        QSignalSpy closed(parts().tracks, &playback::TrackController::trackClosed);
        clickEntry(*m_form, "long.mp3");
        // Shown at once, as every track that opens is.
        QCOMPARE(parts().titleValue->Caption(), QString());
        QCOMPARE(vcl::applicationTitle(),
                 QString::fromStdString(bytes(m_dir.filePath("long.mp3"))));
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->seen().size(), size_t(1), 3000);
        QVERIFY(m_boxes->seen().front().text.startsWith(
            QString::fromStdString(bytes(m_dir.filePath("long.mp3"))) + '\n'));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(parts().titleValue->Caption(), QString("Short one"));
        QCOMPARE(vcl::applicationTitle(), title);
        QVERIFY(!player().isOpen());
    }

    void playOnPlayingGoesOn() {
        makeForm(true);
        clickEntry(*m_form, "long.mp3");
        QVERIFY(player().isOpen());
        // A fresh track that is not playing shows its whole length after a tick.
        tick(*m_form);
        QCOMPARE(parts().timeLabel->Caption(), playback::remainingTimeText(player().length()));
        QTest::mouseClick(parts().playButton, Qt::LeftButton);
        QCOMPARE(player().mode(), mpPlaying);
        QTRY_VERIFY_WITH_TIMEOUT(player().position() >= 600, 3000);
        const int32_t before = player().position();
        QTest::mouseClick(parts().playButton, Qt::LeftButton);
        QCOMPARE(player().mode(), mpPlaying);
        QVERIFY(player().position() >= before);
        QVERIFY(m_boxes->seen().empty());
    }

    void pauseTwicePlaysOnFromThePausedPlace() {
        makeForm(true);
        clickEntry(*m_form, "long.mp3");
        QVERIFY(player().isOpen());
        QTest::mouseClick(parts().playButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(player().position() >= 500, 3000);
        QTest::mouseClick(parts().pauseButton, Qt::LeftButton);
        QCOMPARE(player().mode(), mpPaused);
        const int32_t paused = player().position();
        QTest::qWait(400);
        QCOMPARE(player().mode(), mpPaused);
        QVERIFY(qAbs(player().position() - paused) < 50);
        tick(*m_form);
        const QString shown = parts().timeLabel->Caption();
        tick(*m_form); // paused: the label keeps its value
        QCOMPARE(parts().timeLabel->Caption(), shown);

        QTest::mouseClick(parts().pauseButton, Qt::LeftButton);
        QCOMPARE(player().mode(), mpPlaying);
        const int32_t resumed = player().position();
        QVERIFY(resumed >= paused - 50 && resumed < paused + 250);
        QTRY_VERIFY_WITH_TIMEOUT(player().position() > paused + 200, 3000);
        QVERIFY(m_boxes->seen().empty());
    }

    void pauseOnAStoppedTrackDoesNothing() {
        makeForm(false);
        clickEntry(*m_form, "short.mp3");
        QVERIFY(becomesReady(player()));
        QTest::mouseClick(parts().pauseButton, Qt::LeftButton); // just opened
        QCOMPARE(player().mode(), mpStopped);
        QCOMPARE(player().position(), 0);
        QSignalSpy finished(&player(), &TMediaPlayer::finished);
        QTest::mouseClick(parts().playButton, Qt::LeftButton);
        QVERIFY(finished.wait(5000));
        QTest::mouseClick(parts().pauseButton, Qt::LeftButton); // at the end
        QCOMPARE(player().mode(), mpStopped);
        QCOMPARE(player().position(), player().length());
        QVERIFY(m_boxes->seen().empty());
    }

    void endOfTrackThenPlayStartsAgain() {
        makeForm(true);
        clickEntry(*m_form, "short.mp3");
        QVERIFY(player().isOpen());
        QSignalSpy finished(&player(), &TMediaPlayer::finished);
        QTest::mouseClick(parts().playButton, Qt::LeftButton);
        QVERIFY(finished.wait(5000));
        tick(*m_form);
        QCOMPARE(parts().timeLabel->Caption(), QString("00:00"));
        tick(*m_form);
        QCOMPARE(parts().timeLabel->Caption(), QString("00:00"));

        QTest::mouseClick(parts().playButton, Qt::LeftButton);
        QCOMPARE(player().mode(), mpPlaying);
        QVERIFY(player().position() < 300);
        tick(*m_form);
        QCOMPARE(parts().timeLabel->Caption(), QString("00:01"));
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.count(), 2);
        QVERIFY(m_boxes->seen().empty());
    }

    // The press of the double-click selects the entry (the click's selection steps); the
    // double-click then runs them all again and plays from the start.
    void doubleClickSelectsAgainAndPlays() {
        makeForm(true);
        TForm1& f = *m_form;
        const FormParts p(f);
        const TID3v2* afterClick = nullptr;
        int clicks = 0;
        connect(p.fileList, &vcl::TFileListBox::fileClicked, this, [&] {
            ++clicks;
            afterClick = p.currentTag();
            QCOMPARE(p.titleValue->Caption(), QString("Short one"));
            p.titleValue->SetCaption("marker");
            // If the double-click did not open again, its play would find no device.
            p.player->close();
        });
        testsupport::DoubleClick(p.fileList->viewport(), entryCentre(f, "tagged.mp3"));
        QCOMPARE(clicks, 1);
        QVERIFY(m_boxes->seen().empty());
        QVERIFY(p.currentTag() != afterClick);                   // a second new reader
        QCOMPARE(p.titleValue->Caption(), QString("Short one")); // the tag was read again
        QCOMPARE(player().mode(), mpPlaying);
        QVERIFY(player().position() < 300);
        QCOMPARE(vcl::applicationTitle(),
                 QString::fromStdString(bytes(m_dir.filePath("tagged.mp3"))));
    }

    void doubleClickOnAFileThatFailsDoesNotPlay() {
        makeForm(true);
        testsupport::DoubleClick(parts().fileList->viewport(), entryCentre(*m_form, "broken.mp3"));
        // The double-click's error; the click's was not told yet when the double-click opened
        // the file again, and the newer open wins.
        QTRY_COMPARE(m_boxes->seen().size(), size_t(1));
        QTest::qWait(200);
        QCOMPARE(m_boxes->seen().size(), size_t(1));
        for (const ModalWatcher::Seen& box : m_boxes->seen())
            QVERIFY(box.text != QString("No MCI device open."));
        QVERIFY(!player().isOpen());
    }

    void tickAfterAFailedSelectionKeepsTheLabel() {
        makeForm(true);
        clickEntry(*m_form, "long.mp3");
        QVERIFY(becomesReady(player()));
        tick(*m_form);
        const QString shown = parts().timeLabel->Caption();
        QVERIFY(shown != QString("  00:00"));
        clickEntry(*m_form, "broken.mp3");
        QTRY_COMPARE(m_boxes->seen().size(), size_t(1));
        QVERIFY(parts().timer->isActive());
        m_boxes->clear();
        tick(*m_form);
        QTest::qWait(1200); // and a real tick of the timer
        QCOMPARE(parts().timeLabel->Caption(), shown);
        QVERIFY(m_boxes->seen().empty());
    }

    void tickWhileAnErrorBoxIsOpen() {
        makeForm(true);
        clickEntry(*m_form, "long.mp3");
        QVERIFY(player().isOpen());
        QTest::mouseClick(parts().playButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(parts().timeLabel->Caption() != QString("  00:00"), 3000);
        // Whatever the times are, a tick during the box writes the label anew.
        QString atClose;
        m_boxes->Then([&](QWidget* box) {
            parts().timeLabel->SetCaption("marker");
            QTimer::singleShot(1300, box, [&, box] {
                atClose = parts().timeLabel->Caption();
                ModalWatcher::Close(box);
            });
        });
        vcl::showErrorBox("Something else went wrong");
        QVERIFY(!atClose.isEmpty());
        QVERIFY2(atClose != QString("marker"), qPrintable(atClose));
        QCOMPARE(m_boxes->seen().size(), size_t(1));
    }
};

QTEST_MAIN(TestPlayback)
#include "test_playback.moc"
