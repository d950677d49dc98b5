// Dense screens: the skinned window at scales above 1 against references that skinshot made
// from the @2x pictures, and the program's glyphs and images drawn at any density.
#include "Images.h"
#include "PicturesOnly.h"
#include "PreviewWindow.h"
#include "SkinControls.h"
#include "SkinFixture.h"

#include <QPainter>
#include <QScreen>
#include <QTest>
#include <cmath>

namespace {

// Share of pixels that differ by more than kChannel in some channel from the reference; text
// drawn at a scale of its own and text shrunk from twice the size differ a little.
// How much the picture changes from each pixel to the next: a blurred picture changes less.
double Detail(const QImage& image) {
    double sum = 0;
    for (int y = 0; y + 1 < image.height(); ++y)
        for (int x = 0; x + 1 < image.width(); ++x) {
            const QRgb a = image.pixel(x, y), r = image.pixel(x + 1, y), d = image.pixel(x, y + 1);
            sum += std::abs(qGray(a) - qGray(r)) + std::abs(qGray(a) - qGray(d));
        }
    return sum;
}

double DifferingShare(const QImage& shot, const QImage& reference, int channel) {
    const QSize size = shot.size().boundedTo(reference.size());
    qint64 differing = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = shot.pixel(x, y), b = reference.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > channel ||
                std::abs(qGreen(a) - qGreen(b)) > channel ||
                std::abs(qBlue(a) - qBlue(b)) > channel)
                ++differing;
        }
    return double(differing) / (qint64(size.width()) * size.height());
}

struct Image {
    const char* name;
    QIcon (*make)();
};

const Image kImages[] = {
    {"play", app::PlayGlyph},          {"pause", app::PauseGlyph},
    {"volume up", app::VolumeUpGlyph}, {"volume down", app::VolumeDownGlyph},
    {"close", app::CloseGlyph},        {"open folder", app::OpenFolderImage},
    {"door", app::DoorImage},          {"application icon", app::ApplicationIcon},
};

// The picture with its colours weighted by coverage, so transparent pixels of any colour
// compare alike.
QImage Premultiplied(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestSkinDense : public QObject {
    Q_OBJECT
private slots:
    void skinnedWindowMatchesTheDenseReference();
    void imagesKeepTheirPictureAtEveryDensity_data();
    void imagesKeepTheirPictureAtEveryDensity();
    void glyphsAreSharpOnWholeScalesAndSmoothOnSlants_data();
    void glyphsAreSharpOnWholeScalesAndSmoothOnSlants();
    void buttonDrawsTheGlyphAtThePaintersDensity();
};

// Run with QT_SCALE_FACTOR set to the scale under test (ctest runs it at 1.25, 1.5 and 2).
void TestSkinDense::skinnedWindowMatchesTheDenseReference() {
    PreviewWindow window(false);
    window.LoadSkins(QStringLiteral(LUMVERA_SKINS_DIR));
    ShowPicturesOnly(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal scale = window.devicePixelRatioF();
    if (qFuzzyCompare(scale, 1.0))
        QSKIP("needs QT_SCALE_FACTOR above 1");
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString name =
        QStringLiteral(LUMVERA_REFERENCE_DIR "/skinned-window@%1x.png").arg(QString::number(scale));
    const QImage reference = QImage(name).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!reference.isNull(), qPrintable(name + QStringLiteral(" is missing")));
    QVERIFY2(std::abs(shot.width() - reference.width()) <= 1 &&
                 std::abs(shot.height() - reference.height()) <= 1,
             qPrintable(QStringLiteral("shot %1 x %2").arg(shot.width()).arg(shot.height())));

    const double share = DifferingShare(shot, reference, 24);
    if (share > 0.02) {
        const QString failed = QDir::temp().filePath(QStringLiteral("skinned-window@%1x-%2.png")
                                                         .arg(QString::number(scale))
                                                         .arg(QCoreApplication::applicationPid()));
        shot.save(failed);
        QFAIL(qPrintable(QStringLiteral("%1% of the pixels differ from %2; this run's picture "
                                        "is %3")
                             .arg(share * 100, 0, 'f', 2)
                             .arg(name, failed)));
    }
    // The plain pictures blown up to this scale look the same at a glance but are soft: about
    // 5% less detail than the @2x pictures shrunk to it.
    const double detail = Detail(shot) / Detail(reference);
    QVERIFY2(
        detail > 0.98,
        qPrintable(QStringLiteral("%1% of the reference's detail").arg(detail * 100, 0, 'f', 1)));
}

void TestSkinDense::imagesKeepTheirPictureAtEveryDensity_data() {
    QTest::addColumn<int>("image");
    QTest::addColumn<qreal>("scale");
    for (int i = 0; i < int(std::size(kImages)); ++i)
        for (qreal s : {1.25, 1.5, 2.0, 3.0})
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2").arg(kImages[i].name).arg(s)))
                << i << s;
}

// The dense copy is the same picture: wherever the plain picture has a run of one colour (a
// pixel whose eight neighbours share its colour), the dense copy has that colour there too.
// Only edges may differ, where a slant or an outline is drawn finer than whole pixels.
void TestSkinDense::imagesKeepTheirPictureAtEveryDensity() {
    QFETCH(int, image);
    QFETCH(qreal, scale);
    const QIcon icon = kImages[image].make();
    const QSize size = icon.actualSize(QSize(4096, 4096));
    const QImage plain = Premultiplied(icon.pixmap(size, 1.0));
    const QPixmap densePixmap = icon.pixmap(size, scale);
    QCOMPARE(densePixmap.size(), (QSizeF(size) * scale).toSize());
    const QImage dense = Premultiplied(densePixmap);

    int inside = 0;
    QStringList wrong;
    for (int y = 1; y + 1 < size.height(); ++y)
        for (int x = 1; x + 1 < size.width(); ++x) {
            const QRgb colour = plain.pixel(x, y);
            bool run = true;
            for (int dy = -1; dy <= 1 && run; ++dy)
                for (int dx = -1; dx <= 1 && run; ++dx)
                    run = plain.pixel(x + dx, y + dy) == colour;
            if (!run)
                continue;
            ++inside;
            // The dense pixels whose centres lie in this plain pixel.
            const int x0 = int(std::ceil(x * scale - 0.5)),
                      x1 = int(std::ceil((x + 1) * scale - 0.5));
            const int y0 = int(std::ceil(y * scale - 0.5)),
                      y1 = int(std::ceil((y + 1) * scale - 0.5));
            for (int dy = y0; dy < y1; ++dy)
                for (int dx = x0; dx < x1; ++dx) {
                    const QRgb d = dense.pixel(dx, dy);
                    if (std::abs(qAlpha(d) - qAlpha(colour)) > 48 ||
                        std::abs(qRed(d) - qRed(colour)) > 48 ||
                        std::abs(qGreen(d) - qGreen(colour)) > 48 ||
                        std::abs(qBlue(d) - qBlue(colour)) > 48) {
                        wrong.append(QStringLiteral("(%1,%2)").arg(x).arg(y));
                        dy = y1;
                        break;
                    }
                }
        }
    QVERIFY(inside > 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of %2 inner pixels differ: %3")
                                             .arg(wrong.size())
                                             .arg(inside)
                                             .arg(wrong.mid(0, 12).join(u' '))));
}

void TestSkinDense::glyphsAreSharpOnWholeScalesAndSmoothOnSlants_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

// A copy blown up from the plain picture is either blocky (whole pixels repeated: the slant
// of the triangle is a staircase) or blurred (the frame's straight line gets a grey fringe).
// Drawn at the density, the frame stays exactly its width and the slant is shaded.
void TestSkinDense::glyphsAreSharpOnWholeScalesAndSmoothOnSlants() {
    QFETCH(int, scale);
    const QImage play = Premultiplied(app::PlayGlyph().pixmap(QSize(32, 16), scale));
    QCOMPARE(play.size(), QSize(32, 16) * scale);
    // The frame's top line: layout row 1, from column 4 to 11.
    for (int x = 4 * scale; x < 12 * scale; ++x) {
        QCOMPARE(qAlpha(play.pixel(x, scale - 1)), 0);
        for (int y = scale; y < 2 * scale; ++y)
            QCOMPARE(play.pixel(x, y), qRgba(0, 0, 0, 255));
        QCOMPARE(qAlpha(play.pixel(x, 2 * scale)), 0);
    }
    // The triangle's slanted side, rows 4 to 12, columns 5 to 13: shaded pixels along it.
    int shaded = 0;
    for (int y = 4 * scale; y < 12 * scale; ++y)
        for (int x = 5 * scale; x < 13 * scale; ++x) {
            const int alpha = qAlpha(play.pixel(x, y));
            shaded += alpha > 0 && alpha < 255 ? 1 : 0;
        }
    QVERIFY2(shaded >= 8 * scale, qPrintable(QStringLiteral("%1 shaded pixels").arg(shaded)));
}

void TestSkinDense::buttonDrawsTheGlyphAtThePaintersDensity() {
    TspSkinButton button;
    button.resize(75, 39);
    button.SetGlyph(app::PlayGlyph(), 2);
    QCOMPARE(button.GlyphSize(), QSize(32, 16));
    QImage image(QSize(75, 39) * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    image.setDevicePixelRatio(2);
    {
        QPainter p(&image);
        button.render(&p);
    }
    // The glyph (16 x 16) is centred on whole pixels at (30, 12); its frame's top line is its
    // row 1: device rows 26 and 27 black, 25 and 28 not, with no grey between.
    const int left = 30 * 2, top = 12 * 2;
    for (int x = left + 8; x < left + 24; ++x) {
        QVERIFY(Near(image.pixel(x, top + 2), Qt::black, 8));
        QVERIFY(Near(image.pixel(x, top + 3), Qt::black, 8));
        QVERIFY(!Near(image.pixel(x, top + 1), Qt::black, 120));
        QVERIFY(!Near(image.pixel(x, top + 4), Qt::black, 120));
    }
}

QTEST_MAIN(TestSkinDense)
#include "test_skin_dense.moc"
