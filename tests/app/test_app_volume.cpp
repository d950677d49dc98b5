// The main window's volume bar on the offscreen platform, on a scripted mixer: the message
// without speakers, speakers that come later, the bar following and setting the volume, the
// catch-up after a restore from minimised, and a muted output.
#include "Application.h"
#include "FormTestSupport.h"
#include "LumveraMP3.h"
#include "MessageBoxes.h"
#include "ScriptedMixer.h"

#include <QTest>
#include <memory>

using testsupport::FormParts;
using testsupport::ModalWatcher;

class TestAppVolume : public QObject {
    Q_OBJECT

    std::unique_ptr<ModalWatcher> m_boxes;
    std::unique_ptr<TForm1> m_form;

    void makeForm(std::shared_ptr<testsupport::MixerScript> script) {
        m_form.reset();
        TForm1Options options{"fakesink sync=true", {}};
        options.makeMixer = [script] {
            return std::make_unique<testsupport::ScriptedMixer>(script);
        };
        m_form = std::make_unique<TForm1>(options);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

private slots:
    void init() {
        vcl::setApplicationTitle("Lumvera MP3");
        m_boxes = std::make_unique<ModalWatcher>();
    }
    void cleanup() {
        m_form.reset();
        m_boxes.reset();
    }

    void noSpeakersShowsTheMessageAndLeavesTheSkinsOut() {
        auto script = std::make_shared<testsupport::MixerScript>();
        script->speakers = false;
        makeForm(script);
        const FormParts p(*m_form);
        QCOMPARE(m_boxes->seen().size(), size_t(1));
        QCOMPARE(m_boxes->seen().front().name, QString(vcl::kMessageBoxName));
        QCOMPARE(m_boxes->seen().front().text,
                 QString("No speakers were found. The player runs without volume control."));
        QCOMPARE(m_boxes->seen().front().caption, QString("Lumvera MP3"));
        QVERIFY(p.skin->Empty());
        QVERIFY(p.secondSkin->Empty());

        script->calls.clear();
        QTest::mouseClick(p.volumeBar, Qt::LeftButton, {}, QPoint(200, 8));
        QTest::mouseClick(p.volumeUpButton, Qt::LeftButton);
        // A notice only looks for speakers again.
        script->changeElsewhere(30000);
        QCOMPARE(script->calls, std::vector<std::string>{"FindSpeakers"});
        QCOMPARE(p.volumeBar->Position(), 0);
        QCOMPARE(p.volumeBar->Max(), 100);
        script->calls.clear();
        m_form.reset(); // and the end makes no mixer call either
        QVERIFY(script->calls.empty());
        QCOMPARE(m_boxes->seen().size(), size_t(1));
    }

    void speakersThatComeLaterBringTheBarToLife() {
        auto script = std::make_shared<testsupport::MixerScript>();
        script->speakers = false;
        script->control = mixer::VolumeControl{1, 0, 65536};
        makeForm(script);
        const FormParts p(*m_form);
        QCOMPARE(m_boxes->seen().size(), size_t(1));
        // A sound server started after the program: its output's notice brings the bar.
        script->speakers = true;
        script->changeElsewhere(40000);
        QCOMPARE(p.volumeBar->Max(), 65536);
        QCOMPARE(p.volumeBar->Position(), 40000);
        QTest::mouseClick(p.volumeUpButton, Qt::LeftButton);
        QCOMPARE(script->writes, std::vector<int32_t>{40000 + 6553});
        QCOMPARE(m_boxes->seen().size(), size_t(1));
    }

    void volumeBarShowsAndSetsTheMasterVolume() {
        auto script = std::make_shared<testsupport::MixerScript>();
        // A range above the bar's first one, 0 to 100, has to be taken in one go.
        script->control = mixer::VolumeControl{1, 20000, 30000};
        script->value = 25000;
        makeForm(script);
        const FormParts p(*m_form);
        QVERIFY(!p.skin->Empty());
        QCOMPARE(p.volumeBar->Min(), 20000);
        QCOMPARE(p.volumeBar->Max(), 30000);
        QCOMPARE(p.volumeBar->Position(), 25000);

        QTest::mouseClick(p.volumeUpButton, Qt::LeftButton);
        QCOMPARE(p.volumeBar->Position(), 26000);
        QTest::mouseClick(p.volumeDownButton, Qt::LeftButton);
        QTest::mouseClick(p.volumeDownButton, Qt::LeftButton);
        QCOMPARE(p.volumeBar->Position(), 24000);
        // Every mouse button sets the volume from the place pressed: 313 wide, x = 156.
        QTest::mouseClick(p.volumeBar, Qt::RightButton, {}, QPoint(156, 8));
        QCOMPARE(p.volumeBar->Position(), 24984);
        QCOMPARE(script->writes, (std::vector<int32_t>{26000, 25000, 24000, 24984}));

        script->changeElsewhere(21000);
        QCOMPARE(p.volumeBar->Position(), 21000);
        // Minimised, a change elsewhere does not show; restored, the bar catches up at once
        // and Volume Down steps from there.
        m_form->showMinimized();
        QTRY_VERIFY(m_form->isMinimized());
        script->changeElsewhere(29000);
        QCOMPARE(p.volumeBar->Position(), 21000);
        m_form->showNormal();
        QTRY_VERIFY(!m_form->isMinimized());
        QCOMPARE(p.volumeBar->Position(), 29000);
        QTest::mouseClick(p.volumeDownButton, Qt::LeftButton);
        QCOMPARE(script->writes.back(), 28000);
        script->changeElsewhere(29500);
        QCOMPARE(p.volumeBar->Position(), 29500);
        QVERIFY(m_boxes->seen().empty());
    }

    void aMutedOutputShowsInTheBarAndAPressUnmutesIt() {
        auto script = std::make_shared<testsupport::MixerScript>();
        script->control = mixer::VolumeControl{1, 0, 65536};
        script->value = 30000;
        script->muted = false;
        makeForm(script);
        const FormParts p(*m_form);
        QVERIFY(!p.volumeBar->Muted());
        const QImage unmuted = p.volumeBar->grab().toImage();
        script->muted = true;
        script->changeElsewhere(30000);
        QVERIFY(p.volumeBar->Muted());
        QCOMPARE(p.volumeBar->Position(), 30000);
        QVERIFY2(p.volumeBar->grab().toImage() != unmuted, "a muted bar looks the same");
        // Volume Down keeps the mute; a press on the bar lifts it.
        QTest::mouseClick(p.volumeDownButton, Qt::LeftButton);
        QVERIFY(p.volumeBar->Muted());
        QVERIFY(*script->muted);
        QTest::mouseClick(p.volumeBar, Qt::LeftButton, {}, QPoint(156, 8));
        QVERIFY(!*script->muted);
        QVERIFY(!p.volumeBar->Muted());
        script->changeElsewhere(30000);
        QCOMPARE(p.volumeBar->grab().toImage(), unmuted);
    }
};

QTEST_MAIN(TestAppVolume)
#include "test_app_volume.moc"
