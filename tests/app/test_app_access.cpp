// The main window for keyboard and screen-reader users, on the offscreen platform: the tab
// order, keys on focused controls, the media keys and Ctrl+O, what the accessibility
// interfaces say of the window's parts, and the time label when a track opens.
#include "Application.h"
#include "FormTestSupport.h"
#include "LumveraMP3.h"
#include "MessageBoxes.h"
#include "ScriptedMixer.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QFileDialog>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

using testsupport::becomesReady;
using testsupport::bytes;
using testsupport::clickEntry;
using testsupport::FormParts;
using testsupport::ModalWatcher;

class TestAppAccess : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ModalWatcher> m_boxes;
    std::shared_ptr<testsupport::MixerScript> m_mixer;
    std::unique_ptr<TForm1> m_form;

    static constexpr char kLongTitle[] =
        "A title far longer than its field, about a road that goes on and on past every town";

    FormParts parts() const { return FormParts(*m_form); }

    // The window active, with the keyboard focus on w.
    void focus(QWidget* w) {
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        w->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), w);
    }

    void key(int k, Qt::KeyboardModifiers modifiers = {}) {
        // Without the text, which QTest cannot make for keys like the media keys.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(k), QString(),
                            modifiers);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(testsupport::MakeMp3(m_dir.filePath("three.mp3"), 3.0));
        QVERIFY(testsupport::MakeMp3(m_dir.filePath("seven.mp3"), 7.0));
        const std::string tag =
            testsupport::Tag({testsupport::Frame("TIT2", std::string(1, '\0') + kLongTitle)});
        QVERIFY(
            testsupport::WriteTagged(m_dir.filePath("long.mp3"), tag, m_dir.filePath("three.mp3")));
        const std::string sung =
            testsupport::Tag({testsupport::Frame("TIT2", std::string("\0Rain", 5)),
                              testsupport::Frame("TPE1", std::string("\0The Lanterns", 13))});
        QVERIFY(testsupport::WriteTagged(m_dir.filePath("sung.mp3"), sung,
                                         m_dir.filePath("three.mp3")));
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    void init() {
        vcl::setApplicationTitle("Lumvera MP3");
        m_boxes = std::make_unique<ModalWatcher>();
        m_mixer = std::make_shared<testsupport::MixerScript>();
        m_mixer->control = mixer::VolumeControl{1, 0, 65536};
        m_mixer->value = 32768;
        auto script = m_mixer;
        TForm1Options options{"fakesink sync=true", [script] {
                                  return std::make_unique<testsupport::ScriptedMixer>(script);
                              }};
        m_form = std::make_unique<TForm1>(options);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanup() {
        m_form.reset();
        m_boxes.reset();
    }

    void tabRunsThroughBrowserToolBarVolumeAndLink() {
        const FormParts p = parts();
        const QList<QWidget*> chain{p.fileList,       p.folderList,       p.driveCombo,
                                    p.filterCombo,    p.playButton,       p.pauseButton,
                                    p.volumeUpButton, p.volumeDownButton, p.closeButton,
                                    p.volumeBar,      p.homePageLink};
        focus(p.fileList);
        QList<QWidget*> forward{QApplication::focusWidget()};
        for (int i = 0; i < chain.size(); ++i) {
            key(Qt::Key_Tab);
            forward << QApplication::focusWidget();
        }
        QCOMPARE(forward, chain + QList<QWidget*>{p.fileList});
        QList<QWidget*> backward{QApplication::focusWidget()};
        for (int i = 0; i < chain.size(); ++i) {
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            backward << QApplication::focusWidget();
        }
        std::reverse(backward.begin(), backward.end());
        QCOMPARE(backward, chain + QList<QWidget*>{p.fileList});

        // Nothing else in the window is a stop on the way: not the captions, the values, the
        // time or the caption buttons.
        for (QWidget* w : p.client->findChildren<QWidget*>()) {
            const bool inChain = std::any_of(chain.begin(), chain.end(), [w](QWidget* c) {
                return c == w || c->isAncestorOf(w);
            });
            // A hidden or disabled widget is never a stop, whatever its policy says (Qt 6.8
            // gives some of its inner widgets a tab policy).
            const bool canStop = w->isVisibleTo(p.client) && w->isEnabled();
            if (!inChain && canStop)
                QVERIFY2(!(w->focusPolicy() & Qt::TabFocus),
                         qPrintable(w->objectName() + " " + w->metaObject()->className()));
        }
        // A click on a tool button leaves the focus where it was.
        QTest::mouseClick(p.volumeUpButton, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), p.fileList);
    }

    void keysOnFocusedControls() {
        const FormParts p = parts();
        QVERIFY(clickEntry(*m_form, "three.mp3"));
        focus(p.playButton);
        key(Qt::Key_Space);
        QCOMPARE(p.player->mode(), mpPlaying);
        focus(p.pauseButton);
        key(Qt::Key_Space);
        QCOMPARE(p.player->mode(), mpPaused);

        // On the bar, each key is one step of Volume Up or Volume Down from what it shows.
        const struct {
            int key;
            int32_t expected;
        } steps[] = {{Qt::Key_Right, 39321}, {Qt::Key_PageUp, 45874},   {Qt::Key_Up, 52427},
                     {Qt::Key_Left, 45874},  {Qt::Key_PageDown, 39321}, {Qt::Key_Down, 32768}};
        focus(p.volumeBar);
        for (const auto& s : steps) {
            const auto before = m_mixer->writes.size();
            key(s.key);
            QCOMPARE(m_mixer->writes.size(), before + 1);
            QCOMPARE(p.volumeBar->Position(), s.expected);
        }
        // Other keys on the bar change nothing.
        const auto before = m_mixer->writes.size();
        key(Qt::Key_Home);
        key(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(m_mixer->writes.size(), before);
        QVERIFY(m_boxes->seen().empty());
    }

    void mediaKeysDriveTheTrack() {
        const FormParts p = parts();
        focus(p.fileList);
        // With nothing open, Pause has nothing to do; Play says what Play always says.
        key(Qt::Key_MediaPause);
        QVERIFY(m_boxes->seen().empty());
        key(Qt::Key_MediaPlay);
        QCOMPARE(m_boxes->seen().size(), size_t(1));
        QCOMPARE(m_boxes->seen().front().text, vcl::errorBoxText("No MCI device open"));
        m_boxes->clear();

        QVERIFY(clickEntry(*m_form, "three.mp3"));
        QVERIFY(becomesReady(*p.player));
        focus(p.fileList); // back from the box
        const struct {
            Qt::Key key;
            TMPModes after;
        } presses[] = {{Qt::Key_MediaPause, mpStopped},
                       {Qt::Key_MediaPlay, mpPlaying},
                       {Qt::Key_MediaPlay, mpPaused},
                       {Qt::Key_MediaPause, mpPaused},
                       {Qt::Key_MediaTogglePlayPause, mpPlaying},
                       {Qt::Key_MediaPause, mpPaused},
                       {Qt::Key_MediaTogglePlayPause, mpPlaying},
                       {Qt::Key_MediaStop, mpStopped},
                       {Qt::Key_MediaStop, mpStopped},
                       {Qt::Key_MediaPlay, mpPlaying}};
        for (const auto& press : presses) {
            key(press.key);
            QCOMPARE(p.player->mode(), press.after);
            if (press.key == Qt::Key_MediaStop) {
                // Stop is a pause at the start, as the media controls' Stop.
                QCOMPARE(m_form->tracks().playState(), playback::PlayState::Stopped);
                QCOMPARE(p.player->position(), 0);
            }
        }
        // Also with the focus on a tool button or the bar.
        focus(p.volumeBar);
        key(Qt::Key_MediaPlay);
        QCOMPARE(p.player->mode(), mpPaused);
        QVERIFY(m_boxes->seen().empty());
    }

    void ctrlOOpensTheDialog() {
        const FormParts p = parts();
        focus(p.volumeBar);
        bool dialogShown = false;
        m_boxes->Then([&](QWidget* w) {
            dialogShown = qobject_cast<QFileDialog*>(w) != nullptr;
            ModalWatcher::Close(w);
        });
        key(Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY(dialogShown);
        QCOMPARE(m_boxes->seen().size(), size_t(1));
    }

    void screenReaderNamesAndValues() {
        const FormParts p = parts();
        const auto name = [](QWidget* w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        const auto shown = [](QWidget* w) {
            QAccessibleTextInterface* text =
                QAccessible::queryAccessibleInterface(w)->textInterface();
            return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text)");
        };
        QCOMPARE(name(p.titleValue), QStringLiteral("Title: "));
        // The time's name stays; its text is the time.
        QCOMPARE(name(p.timeLabel), QStringLiteral("Time remaining"));
        QCOMPARE(shown(p.timeLabel), QStringLiteral("00:00"));
        QVERIFY(clickEntry(*m_form, "long.mp3"));
        QVERIFY(becomesReady(*p.player));
        QCOMPARE(name(p.titleValue), QStringLiteral("Title: ") + QLatin1String(kLongTitle));
        QCOMPARE(shown(p.titleValue), QLatin1String(kLongTitle));
        QCOMPARE(m_form->windowTitle(), QString::fromStdString(bytes(m_dir.filePath("long.mp3"))));
        QCOMPARE(name(p.artistValue), QStringLiteral("Artist: "));
        QCOMPARE(name(p.timeLabel), QStringLiteral("Time remaining"));
        QCOMPARE(shown(p.timeLabel), QStringLiteral("00:03"));
        // The long title is cut with dots on the screen and whole in its tooltip.
        QVERIFY2(p.titleValue->shownText().endsWith(QLatin1String("...")),
                 qPrintable(p.titleValue->shownText()));
        QCOMPARE(p.titleValue->toolTip(), QLatin1String(kLongTitle));

        const struct {
            QWidget* widget;
            QAccessible::Role role;
            const char* name;
        } controls[] = {{p.playButton, QAccessible::Button, "Play"},
                        {p.volumeDownButton, QAccessible::Button, "Volume Down"},
                        {p.homePageLink, QAccessible::Link, "Lumvera MP3 page :lumvera.org"},
                        {p.volumeBar, QAccessible::Slider, "Volume"},
                        {p.fileList, QAccessible::List, "Files"},
                        {p.folderList, QAccessible::List, "Folders"},
                        {p.driveCombo, QAccessible::ComboBox, "Drive"},
                        {p.filterCombo, QAccessible::ComboBox, "File type"}};
        for (const auto& c : controls) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.widget);
            QCOMPARE(a->role(), c.role);
            QCOMPARE(a->text(QAccessible::Name), QString::fromLatin1(c.name));
            QVERIFY(a->state().focusable);
        }

        // A combo box's choice is read wherever a reader looks for it (Orca 43 the text, 47 and
        // later the "valuetext" attribute), and follows a new choice.
        QComboBox* filter = p.filterCombo;
        QVERIFY(filter && filter->count() > 1);
        for (int index : {1, 0}) {
            filter->setCurrentIndex(index);
            const QString choice = filter->itemText(index);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(filter);
            QCOMPARE(a->text(QAccessible::Name), QStringLiteral("File type"));
            QCOMPARE(a->text(QAccessible::Value), choice);
            QAccessibleTextInterface* text = a->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), choice);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            QAccessibleAttributesInterface* attributes = a->attributesInterface();
            QVERIFY(attributes);
            const auto custom = attributes->attributeValue(QAccessible::Attribute::Custom)
                                    .value<QHash<QString, QString>>();
            QCOMPARE(custom.value(QStringLiteral("valuetext")), choice);
#endif
        }

        // The bar as a slider: its range and value, and steps a screen reader can ask for.
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(p.volumeBar);
        QAccessibleValueInterface* value = bar->valueInterface();
        QVERIFY(value);
        // In per cent of the bar, as a sighted user reads it, whatever the mixer's range.
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 100);
        QCOMPARE(value->currentValue().toInt(), 50);
        QCOMPARE(bar->text(QAccessible::Value), QStringLiteral("50 %"));
        QAccessibleActionInterface* actions = bar->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(value->currentValue().toInt(), 60);
        QCOMPARE(bar->text(QAccessible::Value), QStringLiteral("60 %"));
        QCOMPARE(m_mixer->writes.back(), 39321);
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(value->currentValue().toInt(), 50);
    }

    // A new track is told by a notification that comes into view (the desktop test hears it
    // over AT-SPI): its title and artist, or its file name where the tag has no title.
    void aNewTrackIsAnnounced() {
        auto* announcer = m_form->findChild<QWidget*>("TrackAnnouncer");
        QVERIFY(announcer);
        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(notice->role(), QAccessible::Notification);
        QVERIFY(!announcer->isVisible());
        QVERIFY(!(announcer->focusPolicy() & Qt::TabFocus));
        const struct {
            const char* file;
            QString said;
        } tracks[] = {{"long.mp3", QLatin1String(kLongTitle)},
                      {"three.mp3", QStringLiteral("three.mp3")},
                      {"sung.mp3", QStringLiteral("Rain by The Lanterns")}};
        for (const auto& t : tracks) {
            QVERIFY(clickEntry(*m_form, t.file));
            QCOMPARE(notice->text(QAccessible::Name), t.said);
            QVERIFY(announcer->isVisible());
        }
    }

    void timeLabelShowsTheNewTrackAtOnce() {
        const FormParts p = parts();
        QCOMPARE(p.timeLabel->Caption(), QStringLiteral("  00:00"));
        QVERIFY(clickEntry(*m_form, "seven.mp3"));
        // Shown the moment the track is ready (ready() is handled before the mode says so).
        QVERIFY(becomesReady(*p.player));
        QCOMPARE(p.timeLabel->Caption(), QStringLiteral("00:07"));
        p.player->play();
        QTRY_VERIFY_WITH_TIMEOUT(p.timeLabel->Caption() != QStringLiteral("00:07"), 2500);
        const QString before = p.timeLabel->Caption();
        // The next track's time shows with the track, not at the next tick, and the old one's
        // is gone at once.
        QVERIFY(clickEntry(*m_form, "three.mp3"));
        QVERIFY(p.timeLabel->Caption() != before);
        QVERIFY(becomesReady(*p.player));
        QCOMPARE(p.timeLabel->Caption(), QStringLiteral("00:03"));
        QVERIFY(m_boxes->seen().empty());
    }
};

QTEST_MAIN(TestAppAccess)
#include "test_app_access.moc"
