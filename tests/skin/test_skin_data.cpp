// Loading skins: the INI elements, the pictures and their safe resolution inside the folder,
// and the nine-slice drawing at plain, dense and fractional scales.
#include "SkinControls.h"
#include "SkinFixture.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

using skin::SkinPicture;

// Checks that skins load from INI files and that their pictures draw correctly. The load tests
// fill a SkinFolder, run TspSkinData::LoadFromFile on its INI path and query the result through
// Element, while the drawing tests build a SkinPicture directly, paint it into a transparent image
// and read pixels back. The tests on shipped skins read LUMVERA_SKINS_DIR instead, one of them
// against fresh output of the LUMVERA_SKINGEN program. The slots share no state. Qt Test runs a
// slot ending in _data first, then its partner once per row, so column names and types must match
// between the two.
class TestSkinData : public QObject {
    Q_OBJECT
private slots:
    void missingOrUnreadableFileGivesSkinWithoutElements_data();
    void missingOrUnreadableFileGivesSkinWithoutElements();
    void readsElementsAndValues();
    void badPictureStopsTheLoadAndEmptiesTheSkin_data();
    void badPictureStopsTheLoadAndEmptiesTheSkin();
    void densePictureIsLoadedBesideThePlainOne();
    void shippedSkinsLoadWithEveryElement();
    void shippedSkinsAreWhatSkingenDraws();
    void picksDensePictureAboveOne_data();
    void picksDensePictureAboveOne();
    void nineSliceKeepsCornersAndEdges();
    void fractionalScalesLeaveNoGaps_data();
    void fractionalScalesLeaveNoGaps();
};

// No row here may make the load throw: an INI that can't be read counts as a skin without
// elements, whereas a bad picture is an error.
void TestSkinData::missingOrUnreadableFileGivesSkinWithoutElements_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("missing folder") << "nofolder";
    QTest::newRow("a folder named skin.ini") << "directory";
    QTest::newRow("a pipe named skin.ini") << "fifo";
    QTest::newRow("empty file") << "empty";
}

void TestSkinData::missingOrUnreadableFileGivesSkinWithoutElements() {
    QFETCH(QString, kind);
    SkinFolder skin;
    // The "missing" row matches no branch below, so the path stays as it is and nothing is written
    // there.
    QString path = skin.Ini();
    if (kind == u"nofolder")
        path = skin.Root() + QStringLiteral("/none/skin1/skin.ini");
    else if (kind == u"directory")
        QDir().mkpath(path);
    else if (kind == u"fifo")
        QCOMPARE(mkfifo(path.toLocal8Bit().constData(), 0600), 0); // must not block the load
    else if (kind == u"empty")
        skin.WriteIni({});

    TspSkinData data;
    // The signal comes during the load, so the spy has to exist before it. The count of 1 shows
    // that listeners are told even when the skin turns out empty.
    QSignalSpy changed(&data, &TspSkinData::SkinChanged);
    data.LoadFromFile(path);
    QVERIFY(data.Empty());
    QVERIFY(!data.Element(QStringLiteral("label")));
    QCOMPARE(changed.count(), 1);
}

// Good and malformed lines share one INI, so this also shows that a bad line costs only itself:
// the [caption] section after "this line is no key" is still read.
void TestSkinData::readsElementsAndValues() {
    SkinFolder skin;
    skin.Picture(QStringLiteral("pics/panel.png"), {10, 10}, Qt::green);
    skin.WriteIni("; a comment\n"
                  "# another\n"
                  "[ToolPanel]\n"
                  "Picture = pics/panel.png\n"
                  "margins = 2,3,4,5\n"
                  "[label]\n"
                  "font = DejaVu Sans,13px,bold\n"
                  "color = #336699\n"
                  "rect = 1, 2, 30, 40\n"
                  "badrect = 1,2,x,4\n"
                  "indent = 7\n"
                  "this line is no key\n"
                  "[caption]\n"
                  "font = DejaVu Sans,9\n");
    TspSkinData data;
    data.LoadFromFile(skin.Ini());
    QVERIFY(!data.Empty());

    // The INI writes [ToolPanel] and "Picture"; finding them in lower case here and in capitals
    // below shows that case doesn't matter.
    const skin::SkinElement* panel = data.Element(QStringLiteral("toolpanel"));
    QVERIFY(panel);
    QVERIFY(data.Element(QStringLiteral("TOOLPANEL")));
    const SkinPicture* picture = panel->Picture();
    QVERIFY(picture);
    QCOMPARE(picture->Size(), QSize(10, 10));
    // Four different numbers, in the order left, top, right, bottom, so that two swapped sides
    // would be noticed.
    QCOMPARE(picture->Margins(), QMargins(2, 3, 4, 5));

    const skin::SkinElement* label = data.Element(QStringLiteral("label"));
    QVERIFY(label);
    QCOMPARE(label->Color(QStringLiteral("color"), Qt::black), QColor(0x33, 0x66, 0x99));
    // A key that isn't there gives the caller's default.
    QCOMPARE(label->Color(QStringLiteral("nocolor"), Qt::black), QColor(Qt::black));
    QCOMPARE(label->Rect(QStringLiteral("rect")), QRect(1, 2, 30, 40));
    // One bad number, the "x", spoils the whole rectangle; it is not read as 0.
    QVERIFY(!label->Rect(QStringLiteral("badrect")).isValid());
    QCOMPARE(label->Int(QStringLiteral("indent"), 0), 7);
    QVERIFY(!label->Picture());
    // "13px" sets a pixel size and a bare "9" a point size. QFont reports -1 for the unit that
    // wasn't set, so each check also proves the unit.
    const QFont font = label->Font(QStringLiteral("font"), QFont());
    QCOMPARE(font.pixelSize(), 13);
    QVERIFY(font.bold());
    QCOMPARE(
        data.Element(QStringLiteral("caption"))->Font(QStringLiteral("font"), QFont()).pointSizeF(),
        9.0);
    QVERIFY(!data.Element(QStringLiteral("hint")));
}

void TestSkinData::badPictureStopsTheLoadAndEmptiesTheSkin_data() {
    // "name" is the picture value written to the INI; "setup" says what the test first creates in
    // the folder for it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("setup");
    QTest::newRow("missing picture") << "nothere.png"
                                     << "";
    QTest::newRow("up and out") << "../outside.png"
                                << "";
    // This reduces to ../outside.png, so looking only for a leading ".." would not catch it.
    QTest::newRow("down, then up and out") << "sub/../../outside.png"
                                           << "";
    // The real path is known only once the folder exists, so the test puts it in place of this
    // mark.
    QTest::newRow("absolute name") << "@OUTSIDE@"
                                   << "";
    QTest::newRow("home-relative name") << "~/outside.png"
                                        << "";
    // The name itself looks harmless; only following the link shows that the file lies elsewhere.
    QTest::newRow("symlink leading out") << "link.png"
                                         << "symlink";
    // "skin" is where "skinx" begins: a folder is only inside its own name followed by "/".
    QTest::newRow("symlink into a sibling folder named like the skin's") << "link.png"
                                                                         << "siblinglink";
    // The plain picture is good here, so the load must apply the same check to the @2x file it
    // finds by itself.
    QTest::newRow("dense copy a symlink leading out") << "good.png"
                                                      << "denselink";
    QTest::newRow("not a picture") << "text.png"
                                   << "text";
    QTest::newRow("a folder") << "folder.png"
                              << "folder";
    // A plain blocking open of a pipe waits for a writer, and none comes, so a load that did so
    // would hang instead of failing.
    QTest::newRow("a pipe") << "pipe.png"
                            << "fifo";
}

void TestSkinData::badPictureStopsTheLoadAndEmptiesTheSkin() {
    QFETCH(QString, name);
    QFETCH(QString, setup);
    SkinFolder skin;
    // A real, readable picture beside the skin folder: nothing may read it.
    const QString outside =
        skin.Picture(skin.Root() + QStringLiteral("/outside.png"), {4, 4}, Qt::red);
    name.replace(QStringLiteral("@OUTSIDE@"), outside);
    skin.Picture(QStringLiteral("good.png"), {4, 4}, Qt::blue);
    // A good skin first, so the failed load must also take it away.
    skin.WriteIni("[label]\npicture = good.png\n");
    TspSkinData data;
    data.LoadFromFile(skin.Ini());
    // Without this, the Empty check at the end would prove nothing about the failed load.
    QVERIFY(!data.Empty());

    // The path has no slash at its end, so adding "x/pic.png" names a sibling folder: "skin"
    // becomes "skinx".
    const QString folder = skin.Folder();
    if (setup == u"symlink")
        QCOMPARE(symlink(outside.toLocal8Bit().constData(),
                         (folder + QStringLiteral("/link.png")).toLocal8Bit().constData()),
                 0);
    else if (setup == u"siblinglink")
        QCOMPARE(symlink(skin.Picture(folder + QStringLiteral("x/pic.png"), {4, 4}, Qt::red)
                             .toLocal8Bit()
                             .constData(),
                         (folder + QStringLiteral("/link.png")).toLocal8Bit().constData()),
                 0);
    else if (setup == u"denselink")
        QCOMPARE(symlink(outside.toLocal8Bit().constData(),
                         (folder + QStringLiteral("/good@2x.png")).toLocal8Bit().constData()),
                 0);
    else if (setup == u"text")
        SkinFolder::Write(folder + QStringLiteral("/text.png"), "this is not a png");
    else if (setup == u"folder")
        QDir().mkpath(folder + QStringLiteral("/folder.png"));
    else if (setup == u"fifo")
        QCOMPARE(mkfifo((folder + QStringLiteral("/pipe.png")).toLocal8Bit().constData(), 0600), 0);

    // The good [label] comes before the bad [window], so finding no label afterwards shows that a
    // half-read skin isn't kept.
    skin.WriteIni("[label]\npicture = good.png\n[window]\npicture = " + name.toUtf8() + "\n");
    // Made after the good load, so it counts only the signal of the failing one.
    QSignalSpy changed(&data, &TspSkinData::SkinChanged);
    QString message;
    // Only std::runtime_error is the expected failure; an exception of another type leaves the
    // slot and the row doesn't pass.
    try {
        data.LoadFromFile(skin.Ini());
    } catch (const std::runtime_error& e) {
        message = QString::fromUtf8(e.what());
    }
    QVERIFY2(!message.isEmpty(), "the load did not fail");
    QVERIFY2(message.contains(skin.Ini()), qPrintable(message));
    QVERIFY2(message.contains(setup == u"denselink" ? QStringLiteral("good@2x.png") : name),
             qPrintable(message));
    QVERIFY(data.Empty());
    QVERIFY(!data.Element(QStringLiteral("label")));
    QCOMPARE(changed.count(), 1); // bound controls went back to their plain look
}

// Two keys of one element, one picture with an @2x file and one without, show that the dense copy
// is looked up for each picture separately.
void TestSkinData::densePictureIsLoadedBesideThePlainOne() {
    SkinFolder skin;
    skin.Picture(QStringLiteral("a.png"), {8, 6}, Qt::red);
    skin.Picture(QStringLiteral("a@2x.png"), {16, 12}, Qt::green);
    skin.Picture(QStringLiteral("b.png"), {8, 6}, Qt::red);
    skin.WriteIni("[x]\npicture = a.png\nhotpicture = b.png\n");
    TspSkinData data;
    data.LoadFromFile(skin.Ini());
    const skin::SkinElement* x = data.Element(QStringLiteral("x"));
    QVERIFY(x->Picture()->HasDense());
    // The size stays that of the plain picture, 8 x 6, although the dense one has 16 x 12 pixels.
    QCOMPARE(x->Picture()->Size(), QSize(8, 6));
    // With a ratio of 2, the 16 x 12 pixels cover 8 x 6 logical units, so layout is the same for
    // both copies.
    QCOMPARE(x->Picture()->ForScale(2.0).devicePixelRatio(), 2.0);
    QVERIFY(!x->Picture(QStringLiteral("hotpicture"))->HasDense());
}

void TestSkinData::shippedSkinsLoadWithEveryElement() {
    TspSkinData first, second;
    // The macro must be a string literal, as it is joined with the rest of the path at compile
    // time.
    first.LoadFromFile(QStringLiteral(LUMVERA_SKINS_DIR "/skin1/skin.ini"));
    second.LoadFromFile(QStringLiteral(LUMVERA_SKINS_DIR "/skin2/skin.ini"));

    const skin::SkinElement* window = first.Element(QStringLiteral("window"));
    QVERIFY(window && window->Picture());
    QCOMPARE(window->Picture()->Size(), QSize(417, 508));
    // Caption, menu bar and the 41-high tool bar all fit above the browser at y = 80.
    const QRect client = window->Rect(QStringLiteral("clientrect"));
    QVERIFY(client.isValid());
    // The largest client top that passes is 39, as 39 + 41 = 80.
    QVERIFY(client.top() + 41 <= 80);
    // QRect::bottom() is top + height - 1, so "<" still lets a strip end right where the client
    // area starts: top 20 and height 18 give 37, which fits a client top of 38.
    QVERIFY(first.Element(QStringLiteral("caption"))->Rect(QStringLiteral("rect")).bottom() <
            client.top());
    QVERIFY(first.Element(QStringLiteral("menubar"))->Rect(QStringLiteral("rect")).bottom() <
            client.top());

    for (const char* name :
         {"caption", "closebutton", "minimizebutton", "maximizebutton", "menubar", "menubaritem",
          "menu", "menuitem", "toolpanel", "toolbutton", "label"})
        QVERIFY2(first.Element(QString::fromLatin1(name)), name);
    // The skinned form keeps its maximise button disabled, so this is the picture it needs.
    QVERIFY(first.Element(QStringLiteral("maximizebutton"))
                ->Picture(QStringLiteral("disabledpicture")));
    for (const char* name : {"label", "hint"})
        QVERIFY2(second.Element(QString::fromLatin1(name)), name);
    // Without a window picture the form keeps the desktop frame.
    QVERIFY(!second.Element(QStringLiteral("window")));

    // Every picture ships at twice its size too.
    for (const TspSkinData* data : {&first, &second}) {
        const QDir folder = QFileInfo(data->FileName()).absoluteDir();
        for (const QString& file : folder.entryList({QStringLiteral("*.png")})) {
            // Dense files are looked up from their plain partner; taken by themselves they would
            // ask for a name with @2x twice.
            if (file.contains(u'@'))
                continue;
            const QImage plain(folder.filePath(file));
            const QImage dense(folder.filePath(
                QString(file).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"))));
            // A QImage of a missing file is null; checking that first reports the file name rather
            // than a size mismatch.
            QVERIFY2(!dense.isNull(), qPrintable(file));
            QCOMPARE(dense.size(), plain.size() * 2);
        }
    }
}

// Runs the generator into a temporary folder, then compares file lists, pictures and remaining
// files with the shipped ones.
void TestSkinData::shippedSkinsAreWhatSkingenDraws() {
    // skins/ holds skingen's drawing: a change to the one without the other shows here.
    const QTemporaryDir out;
    QProcess skingen;
    skingen.start(QStringLiteral(LUMVERA_SKINGEN), {out.path()});
    // False if the program didn't start or takes longer than 30 seconds.
    QVERIFY(skingen.waitForFinished(30000));
    // The exit code means something only after a normal exit, so the status is checked first.
    QCOMPARE(skingen.exitStatus(), QProcess::NormalExit);
    QCOMPARE(skingen.exitCode(), 0);
    for (const QString& skin : {QStringLiteral("skin1"), QStringLiteral("skin2")}) {
        const QDir drawn(out.path() + u'/' + skin);
        const QDir shipped(QStringLiteral(LUMVERA_SKINS_DIR "/") + skin);
        const QStringList names = drawn.entryList(QDir::Files, QDir::Name);
        // Guards against an empty output folder, which would leave the loop below nothing to
        // compare.
        QVERIFY(names.contains(QStringLiteral("skin.ini")));
        // Both lists are sorted by name, so a file too many or too few on either side fails here.
        QCOMPARE(shipped.entryList(QDir::Files, QDir::Name), names);
        for (const QString& name : names) {
            if (name.endsWith(u".png")) {
                // Pictures are compared by their decoded pixels, as the same image can be packed
                // into different PNG bytes.
                QVERIFY2(QImage(drawn.filePath(name)) == QImage(shipped.filePath(name)),
                         qPrintable(skin + u'/' + name));
                continue;
            }
            QFile a(drawn.filePath(name)), b(shipped.filePath(name));
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            // All other files, skin.ini among them, must match byte for byte.
            QCOMPARE(a.readAll(), b.readAll());
        }
    }
}

// Only scale 1 takes the plain picture. Anything above takes the dense one, even 3, where it has
// to be enlarged.
void TestSkinData::picksDensePictureAboveOne_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("dense");
    QTest::newRow("1") << 1.0 << false;
    QTest::newRow("1.25") << 1.25 << true;
    QTest::newRow("1.5") << 1.5 << true;
    QTest::newRow("1.75") << 1.75 << true;
    QTest::newRow("2") << 2.0 << true;
    QTest::newRow("3") << 3.0 << true;
}

void TestSkinData::picksDensePictureAboveOne() {
    QFETCH(qreal, scale);
    QFETCH(bool, dense);
    // The two copies differ in colour, so the middle pixel tells which one was drawn.
    QPixmap plain(10, 10), twice(20, 20);
    plain.fill(Qt::red);
    twice.fill(Qt::green);
    const SkinPicture picture(plain, twice, QMargins(2, 2, 2, 2));
    QImage image(QSize(40, 40) * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Draw gets only the painter and the target, so this ratio is how the scale reaches it. At
    // 1.25 the image has 50 x 50 pixels, and the painter still works in 40 x 40 units.
    image.setDevicePixelRatio(scale);
    {
        // The inner block ends the painter before the image is read.
        QPainter p(&image);
        picture.Draw(p, QRectF(0, 0, 40, 40));
    }
    QVERIFY(Near(image.pixel(image.width() / 2, image.height() / 2), dense ? Qt::green : Qt::red));
}

void TestSkinData::nineSliceKeepsCornersAndEdges() {
    // 12 x 12: blue 3-pixel corners, yellow edges, red middle.
    QImage source(12, 12, QImage::Format_ARGB32);
    source.fill(Qt::red);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            // For example (1, 1) is an edge both ways and turns blue, (5, 1) only in y and turns
            // yellow, and (5, 5) stays red.
            const bool edgeX = x < 3 || x >= 9, edgeY = y < 3 || y >= 9;
            if (edgeX && edgeY)
                source.setPixel(x, y, qRgb(0, 0, 255));
            else if (edgeX || edgeY)
                source.setPixel(x, y, qRgb(255, 255, 0));
        }
    // The dense pixmap is null, so only the plain picture is there to draw.
    const SkinPicture picture(QPixmap::fromImage(source), QPixmap(), QMargins(3, 3, 3, 3));
    // The corners must stay 3 x 3 while the 6 x 6 middle grows to 54 x 24.
    QImage out(60, 30, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    {
        QPainter p(&out);
        picture.Draw(p, QRectF(0, 0, 60, 30));
    }
    // The points (4, 4) and (55, 25) lie just inside the margins. Were the picture simply
    // stretched, by 5 across and 2.5 down, (4, 4) would come from source pixel (0, 1) and be blue.
    const struct {
        QPoint at;
        QColor color;
    } expected[] = {{{1, 1}, Qt::blue},     {{58, 1}, Qt::blue},    {{1, 28}, Qt::blue},
                    {{58, 28}, Qt::blue},   {{30, 1}, Qt::yellow},  {{1, 15}, Qt::yellow},
                    {{58, 15}, Qt::yellow}, {{30, 28}, Qt::yellow}, {{4, 4}, Qt::red},
                    {{30, 15}, Qt::red},    {{55, 25}, Qt::red}};
    for (const auto& e : expected)
        QVERIFY2(Near(out.pixel(e.at), e.color, 8),
                 qPrintable(QStringLiteral("at %1,%2").arg(e.at.x()).arg(e.at.y())));
}

void TestSkinData::fractionalScalesLeaveNoGaps_data() {
    // At each scale but 1.0 the picture's left margin of 5 ends between device pixels, such as 5 x
    // 1.25 = 6.25, which is where gaps between slices could open.
    QTest::addColumn<qreal>("scale");
    for (qreal s : {1.0, 1.25, 1.33, 1.5, 1.75, 2.25, 2.5})
        QTest::newRow(qPrintable(QString::number(s))) << s;
}

void TestSkinData::fractionalScalesLeaveNoGaps() {
    QFETCH(qreal, scale);
    // Both copies are opaque and of one colour, so whichever is drawn, an alpha below 255 can only
    // come from the drawing.
    QPixmap plain(21, 17), twice(42, 34);
    plain.fill(QColor(10, 20, 30));
    twice.fill(QColor(10, 20, 30));
    // Four different margins, so the slices don't line up by symmetry.
    const SkinPicture picture(plain, twice, QMargins(5, 4, 6, 3));
    // The first and last targets have the sizes of a tool button and the tool bar; the middle one
    // starts off the origin, so its outer edges are fractional too.
    for (const QRectF target :
         {QRectF(0, 0, 75, 39), QRectF(3, 2, 64, 21), QRectF(0, 0, 417, 41)}) {
        // The image is larger than any target, so the pixel loop below stays inside it after
        // rounding up.
        QImage image(QSize(420, 45) * scale + QSize(2, 2), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        image.setDevicePixelRatio(scale);
        {
            QPainter p(&image);
            // Smooth scaling blends at slice edges, where a seam would show as partial alpha.
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            picture.Draw(p, target);
        }
        // Every device pixel whose centre lies inside the target is fully covered.
        const QRectF device(target.topLeft() * scale, target.size() * scale);
        for (int y = int(device.top()); y < int(std::ceil(device.bottom())); ++y)
            for (int x = int(device.left()); x < int(std::ceil(device.right())); ++x) {
                // A centre right on the outer edge may fall either way; only the inside counts.
                const QPointF centre(x + 0.5, y + 0.5);
                // For the middle target at 1.25 the device area runs from x = 3.75 to 83.75: pixel
                // 3, with its centre at 3.5, is skipped, and pixel 83, at 83.5, must be covered.
                if (centre.x() <= device.left() || centre.x() >= device.right() ||
                    centre.y() <= device.top() || centre.y() >= device.bottom())
                    continue;
                // QFAIL leaves the slot, so a row reports its first gap only.
                if (qAlpha(image.pixel(x, y)) != 255)
                    QFAIL(qPrintable(QStringLiteral("gap at %1,%2 (alpha %3)")
                                         .arg(x)
                                         .arg(y)
                                         .arg(qAlpha(image.pixel(x, y)))));
            }
    }
}

// QPixmap needs a GUI application object, which the main function made here creates before the
// slots run. The moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestSkinData)
#include "test_skin_data.moc"
