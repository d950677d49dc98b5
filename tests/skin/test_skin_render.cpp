// The shipped skins on the player's own window, compared with a committed picture, so that a
// change of the skins or of the window's layout shows here. Set LUMVERA_UPDATE_REFERENCE=1 to
// write a new reference after a deliberate change of look.
#include "Application.h"
#include "FileBrowser.h"
#include "LumveraMP3.h"
#include "PreviewWindow.h"
#include "ScriptedMixer.h"
#include "SkinFixture.h"
#include "WindowLayout.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QTranslator>

namespace {

// The window in English, and in two languages whose words are longer or of another script.
QString referenceFor(const QString& language) {
    return QStringLiteral(LUMVERA_REFERENCE_DIR "/skinned-window%1.png")
        .arg(language.isEmpty() ? QString() : u'-' + language);
}

// Text antialiasing and gradient dithering differ a little between machines: a pixel counts as
// different when a channel is off by more than kChannel, and at most kShare of them may be.
constexpr int kChannel = 40;
constexpr double kShare = 0.01;

int differingPixels(const QImage& shot, const QImage& reference, const QRect& region) {
    int differing = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb a = shot.pixel(x, y), b = reference.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > kChannel ||
                std::abs(qGreen(a) - qGreen(b)) > kChannel ||
                std::abs(qBlue(a) - qBlue(b)) > kChannel)
                ++differing;
        }
    return differing;
}

// The window as it opens: the volume at half of its range (a mixer of the test's own, since
// other tests move the shared sound server's volume at the same time) and the browser emptied,
// because its lines name the folders of the machine the test runs on.
std::unique_ptr<TForm1> openedWindow() {
    vcl::setApplicationTitle(QStringLiteral("Lumvera MP3"));
    auto script = std::make_shared<testsupport::MixerScript>();
    script->value = 32768;
    TForm1Options options{
        "fakesink", [script] { return std::make_unique<testsupport::ScriptedMixer>(script); }};
    auto window = std::make_unique<TForm1>(options);
    window->findChild<QListWidget*>(QLatin1String(layout::kFolderList.name))->clear();
    window->findChild<vcl::TFileListBox*>(QLatin1String(layout::kFileList.name))->setDirectory({});
    window->findChild<QComboBox*>(QLatin1String(layout::kDriveCombo.name))->clear();
    return window;
}

} // namespace

class TestSkinRender : public QObject {
    Q_OBJECT
private slots:
    void bothSkinsLookAsCommitted_data();
    void bothSkinsLookAsCommitted();
    void fractionalScaleCoversTheWholeWindow_data();
    void fractionalScaleCoversTheWholeWindow();
};

void TestSkinRender::bothSkinsLookAsCommitted_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("Russian") << QStringLiteral("ru");
}

void TestSkinRender::bothSkinsLookAsCommitted() {
    QFETCH(QString, language);
    const QString kReference = referenceFor(language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/i18n/lumvera-mp3_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    const std::unique_ptr<TForm1> window = openedWindow();
    QCoreApplication::removeTranslator(&translator);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(window->findChild<TspSkinForm*>(QStringLiteral("spSkinForm1"))->Skinned());
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), layout::kClientSize);

    if (qEnvironmentVariableIsSet("LUMVERA_UPDATE_REFERENCE")) {
        QVERIFY(shot.save(kReference));
        QSKIP("reference written");
    }
    const QImage reference = QImage(kReference).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!reference.isNull(), qPrintable(kReference + QStringLiteral(" is missing")));
    QCOMPARE(reference.size(), shot.size());

    // The whole picture, and each control's place on its own: one label moved or resized
    // changes little of the whole, but most of its own place.
    QList<std::pair<QString, QRect>> regions{{QStringLiteral("the window"), shot.rect()}};
    for (const layout::Place& place : layout::kPlaces) {
        const auto* control = window->findChild<QWidget*>(QLatin1String(place.name));
        QVERIFY2(control, place.name);
        const QPoint origin = control->parentWidget()->mapTo(window.get(), place.rect().topLeft());
        regions.append({QLatin1String(place.name), QRect(origin, place.rect().size())});
    }
    for (const auto& [name, region] : regions) {
        const int differing = differingPixels(shot, reference, region);
        const int all = region.width() * region.height();
        if (double(differing) / all > kShare) {
            const QString failed =
                QDir::temp().filePath(QStringLiteral("skinned-window%1-%2.png")
                                          .arg(language.isEmpty() ? QString() : u'-' + language)
                                          .arg(QCoreApplication::applicationPid()));
            shot.save(failed);
            QFAIL(qPrintable(QStringLiteral("%1: %2 of %3 pixels differ from the reference; this "
                                            "run's picture is %4")
                                 .arg(name)
                                 .arg(differing)
                                 .arg(all)
                                 .arg(failed)));
        }
    }
}

void TestSkinRender::fractionalScaleCoversTheWholeWindow_data() {
    QTest::addColumn<qreal>("scale");
    for (qreal s : {1.25, 1.5, 1.75, 2.0})
        QTest::newRow(qPrintable(QString::number(s))) << s;
}

void TestSkinRender::fractionalScaleCoversTheWholeWindow() {
    QFETCH(qreal, scale);
    PreviewWindow window(false);
    window.LoadSkins(QStringLiteral(LUMVERA_SKINS_DIR));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QImage image(QSize(417, 508) * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    {
        QPainter p(&image);
        window.render(&p);
    }
    // The skin is opaque: a gap between two of its elements would let the ground show.
    const int w = int(417 * scale), h = int(508 * scale);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                QFAIL(qPrintable(QStringLiteral("uncovered pixel at %1,%2").arg(x).arg(y)));
    // Above 1.5 the window takes the dense pictures: its outline stays one device pixel wide per
    // layout pixel, with no blur into its neighbour.
    if (scale == 2.0) {
        const QImage plain(QStringLiteral(LUMVERA_SKINS_DIR "/skin1/window@2x.png"));
        QVERIFY(Near(image.pixel(200, 900), QColor(plain.pixel(200, 900)), 6));
    }
}

QTEST_MAIN(TestSkinRender)
#include "test_skin_render.moc"
