// Skins made to hurt: pictures and files far larger than they look, numbers at the edges of
// int, links out of the folder. Each is refused with a text that says why, or bounded, within
// a small memory bound, and without holding the window up.
#include "HostileFiles.h"
#include "PreviewWindow.h"
#include "SkinControls.h"
#include "SkinFixture.h"
#include "SkinFormParts.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <stdexcept>
#include <unistd.h>

namespace {

// What a refused or bounded load may cost: the time the window waits, and the peak of
// resident memory above what the process held before.
#if defined(__SANITIZE_ADDRESS__) // every allocation costs several times as much there
constexpr qint64 kAnswerMs = 2000;
#else
// Milliseconds for one load. The whole-window test scales it: five times this, 1000 ms, until the
// window is drawn, and ten times, 2000 ms, for everything.
constexpr qint64 kAnswerMs = 200;
#endif
// In kilobytes, as StatusKilobytes gives them, so 65536 stands for 64 MB.
constexpr qint64 kMemoryKb = 64 * 1024;

// The LL makes the product 64 bits wide, so 4 * kGiB does not overflow int.
constexpr qint64 kGiB = 1024LL * 1024 * 1024;

// The name is joined to the skin's folder as it stands, so "../outside.png" lands beside the
// folder and gives the link cases their target.
void Png(const SkinFolder& skin, const QString& name, int w, int h) {
    SkinFolder::Write(skin.Folder() + u'/' + name, hostile::Png(w, h));
}

// An ini of sections [s0] .. [s<n-1>], each naming nothing.
QByteArray Sections(int n) {
    // The names differ so that each one is a section of its own; the case that repeats [label]
    // covers the opposite, where many headings are still one section.
    QByteArray ini;
    for (int i = 0; i < n; ++i)
        ini += "[s" + QByteArray::number(i) + "]\n";
    return ini;
}

// An ini of exactly `size` bytes: one label, then comment lines.
QByteArray IniOfSize(qint64 size) {
    QByteArray ini = "[label]\ncolor = #ff0000\n";
    // Each pass adds at most 100 bytes, and the last one is cut to fit. The start is 24 bytes, so
    // for 1048576 there are 10485 full lines and then 51 semicolons with their newline. With one
    // byte left the line is a bare newline. A size below 24 gives the 24 bytes unchanged.
    while (ini.size() < size)
        ini += QByteArray(std::min<qint64>(99, size - ini.size() - 1), ';') + '\n';
    return ini;
}

// `keys` sections that all name the same picture.
QByteArray NamedBy(int keys, const QByteArray& picture) {
    // The sections are distinct, so a loader that decoded the picture once for each key would pay
    // for it `keys` times.
    QByteArray ini;
    for (int i = 0; i < keys; ++i)
        ini += "[e" + QByteArray::number(i) + "]\npicture = " + picture + "\n";
    return ini;
}

// One row of the table: make fills a fresh skin folder before the clock starts. It is a plain
// function pointer, so the lambdas in the table cannot capture anything.
struct Case {
    const char* name;
    void (*make)(const SkinFolder&);
    const char* error; // a part of the refusal's text; nullptr: the skin loads
};

// Limits are probed from both sides where it is cheap: 1000 sections load and 1001 do not, an ini
// of 1048576 bytes loads and one of 1048577 does not. When a limit in the loader changes, both
// rows of its pair and the number in the error text have to change with it.
const Case kCases[] = {
    {"sparse 4 GiB dense copy",
     [](const SkinFolder& s) {
         Png(s, "button.png", 8, 8);
         // The file begins with a valid 16 x 16 picture, so its length is the only ground for
         // refusal. Reading it whole into memory would break the 64 MB bound.
         QVERIFY(
             hostile::WriteSparse(s.Folder() + "/button@2x.png", hostile::Png(16, 16), 4 * kGiB));
         s.WriteIni("[toolbutton]\npicture = button.png\n");
     },
     "the picture \"button@2x.png\" is larger than 16 MB"},
    {"plain picture one byte over 16 MB",
     [](const SkinFolder& s) {
         QVERIFY(hostile::WriteSparse(s.Folder() + "/big.png", hostile::Png(8, 8),
                                      16 * 1024 * 1024 + 1));
         s.WriteIni("[label]\npicture = big.png\n");
     },
     "the picture \"big.png\" is larger than 16 MB"},
    {"5700 x 5700 picture named by 40 keys",
     [](const SkinFolder& s) {
         // At four bytes a pixel this picture takes about 124 MB decoded, nearly twice kMemoryKb,
         // so the row passes only if the size is refused before the pixels are unpacked.
         Png(s, "huge.png", 5700, 5700);
         s.WriteIni(NamedBy(40, "huge.png"));
     },
     "the picture \"huge.png\" is 5700 x 5700 pixels"},
    {"plain picture one pixel too wide",
     [](const SkinFolder& s) {
         Png(s, "wide.png", 2049, 4);
         s.WriteIni("[label]\npicture = wide.png\n");
     },
     "the picture \"wide.png\" is 2049 x 4 pixels"},
    {"dense copy one pixel too high",
     [](const SkinFolder& s) {
         // The plain picture is 2048 high and passes; its copy is 4097, one more than twice that.
         // The text must therefore name the copy, though the ini names only tall.png.
         Png(s, "tall.png", 2, 2048);
         Png(s, "tall@2x.png", 4, 4097);
         s.WriteIni("[label]\npicture = tall.png\n");
     },
     "the picture \"tall@2x.png\" is 4 x 4097 pixels"},
    {"1024 x 1024 picture and its 2048 copy named by 40 keys",
     [](const SkinFolder& s) {
         // Decoded at four bytes a pixel the pair takes 4 + 16 = 20 MB, within the bound once.
         // Forty separate copies would take 800 MB, so the keys have to share one.
         Png(s, "shared.png", 1024, 1024);
         Png(s, "shared@2x.png", 2048, 2048);
         s.WriteIni(NamedBy(40, "shared.png"));
     },
     nullptr},
    {"three 2048 x 2048 pictures",
     [](const SkinFolder& s) {
         // Each picture is 16 MB decoded and is not refused for its own sides; the 48 MB of all
         // three is what goes over the limit.
         for (const char* name : {"a.png", "b.png", "c.png"})
             Png(s, name, 2048, 2048);
         s.WriteIni("[a]\npicture = a.png\n[b]\npicture = b.png\n[c]\npicture = c.png\n");
     },
     "the pictures are too large together"},
    {"100,000 sections", [](const SkinFolder& s) { s.WriteIni(Sections(100000)); },
     "skin.ini has more than 1000 sections"},
    {"1001 sections", [](const SkinFolder& s) { s.WriteIni(Sections(1001)); },
     "skin.ini has more than 1000 sections"},
    {"1000 sections", [](const SkinFolder& s) { s.WriteIni(Sections(1000)); }, nullptr},
    {"one section repeated 100,000 times",
     [](const SkinFolder& s) { s.WriteIni(QByteArray("[label]\n").repeated(100000)); }, nullptr},
    {"50 MB skin.ini",
     [](const SkinFolder& s) {
         QVERIFY(hostile::WriteSparse(s.Ini(), "[label]\n", 50 * 1024 * 1024));
     },
     "skin.ini is larger than 1 MB"},
    {"skin.ini one byte over 1 MB",
     [](const SkinFolder& s) { s.WriteIni(IniOfSize(1024 * 1024 + 1)); },
     "skin.ini is larger than 1 MB"},
    {"skin.ini of 1 MB", [](const SkinFolder& s) { s.WriteIni(IniOfSize(1024 * 1024)); }, nullptr},
    {"skin.ini a link out of its folder",
     [](const SkinFolder& s) {
         SkinFolder::Write(s.Root() + "/elsewhere.ini", "[label]\ncolor = #ff0000\n");
         // A link's relative target is resolved from the folder that holds the link, so this one
         // reaches the file just written in Root().
         QCOMPARE(::symlink("../elsewhere.ini", QFile::encodeName(s.Ini()).constData()), 0);
     },
     "skin.ini leads out of the skin's folder"},
    {"skin.ini a link inside its folder",
     [](const SkinFolder& s) {
         SkinFolder::Write(s.Folder() + "/real.ini", "[label]\ncolor = #ff0000\n");
         // Being a link is no ground for refusal; only where it ends counts.
         QCOMPARE(::symlink("real.ini", QFile::encodeName(s.Ini()).constData()), 0);
     },
     nullptr},
    // A picture is taken as its name says only where no step of the name is a link; a link, at
    // any step, is followed and must end inside the folder.
    {"picture a link out of its folder",
     [](const SkinFolder& s) {
         Png(s, "../outside.png", 8, 8);
         QCOMPARE(
             ::symlink("../outside.png", QFile::encodeName(s.Folder() + "/button.png").constData()),
             0);
         s.WriteIni("[toolbutton]\npicture = button.png\n");
     },
     "the picture \"button.png\" leads out of the skin's folder"},
    {"picture in a sub-folder that is a link out",
     [](const SkinFolder& s) {
         QVERIFY(QDir().mkpath(s.Root() + "/outside"));
         Png(s, "../outside/button.png", 8, 8);
         // Here the folder is the link and button.png an ordinary file, so a check of the last
         // step of the name alone would miss it.
         QCOMPARE(::symlink("../outside", QFile::encodeName(s.Folder() + "/sub").constData()), 0);
         s.WriteIni("[toolbutton]\npicture = sub/button.png\n");
     },
     "the picture \"sub/button.png\" leads out of the skin's folder"},
    {"dense copy a link out of its folder",
     [](const SkinFolder& s) {
         Png(s, "button.png", 8, 8);
         Png(s, "../outside@2x.png", 16, 16);
         // The ini names only the plain picture, which is a real file inside the folder, so this
         // row shows that the copy's own path is checked too.
         QCOMPARE(::symlink("../outside@2x.png",
                            QFile::encodeName(s.Folder() + "/button@2x.png").constData()),
                  0);
         s.WriteIni("[toolbutton]\npicture = button.png\n");
     },
     "the picture \"button@2x.png\" leads out of the skin's folder"},
    {"picture a link inside its folder, in a sub-folder",
     [](const SkinFolder& s) {
         QVERIFY(QDir().mkpath(s.Folder() + "/art"));
         Png(s, "art/real.png", 8, 8);
         QCOMPARE(
             ::symlink("art/real.png", QFile::encodeName(s.Folder() + "/button.png").constData()),
             0);
         // Both keys end at the same file, one through the link and one by its direct name in the
         // sub-folder.
         s.WriteIni("[toolbutton]\npicture = button.png\n[label]\npicture = art/real.png\n");
     },
     nullptr},
    {"picture a folder",
     [](const SkinFolder& s) {
         QVERIFY(QDir().mkpath(s.Folder() + "/button.png"));
         s.WriteIni("[toolbutton]\npicture = button.png\n");
     },
     "cannot open the picture \"button.png\": not a file"},
};

} // namespace

// QTest pairs each slot with the one of the same name ending in _data and runs it once for each
// row that one adds.
class TestSkinHostile : public QObject {
    Q_OBJECT
private slots:
    void hostileSkinIsRefusedOrBounded_data();
    void hostileSkinIsRefusedOrBounded();
    void numbersAreClampedToTheWindow_data();
    void numbersAreClampedToTheWindow();
    void numbersAtTheEdgesOfIntDrawAWorkingWindow();
    void oneRefusedSkinLeavesTheOtherLoaded();
};

void TestSkinHostile::hostileSkinIsRefusedOrBounded_data() {
    QTest::addColumn<int>("index");
    // The row carries only an index into kCases, which spares declaring Case to Qt's meta-type
    // system.
    for (int i = 0; i < int(std::size(kCases)); ++i)
        QTest::newRow(kCases[i].name) << i;
}

// Makes the row's skin, loads it under a clock and a memory count, then checks the outcome before
// the cost, so that a wrong refusal is reported ahead of a slow one.
void TestSkinHostile::hostileSkinIsRefusedOrBounded() {
    QFETCH(int, index);
    const Case& c = kCases[index];
    SkinFolder skin;
    c.make(skin);
    // QVERIFY and QCOMPARE inside make return from the lambda only. Without this check the load
    // would go on with a half-made skin and report a misleading second failure.
    if (QTest::currentTestFailed())
        return;

    TspSkinData data;
    // The peak is reset after the files are made and before the starting figure is read; otherwise
    // VmHWM could still hold the peak of an earlier row or of making this one.
    QVERIFY(hostile::ResetPeakMemory());
    const qint64 before = hostile::StatusKilobytes("VmRSS");
    QElapsedTimer clock;
    clock.start();
    QString refusal;
    try {
        // Only std::runtime_error counts as a refusal; an empty text afterwards means that the
        // skin loaded.
        data.LoadFromFile(skin.Ini());
    } catch (const std::runtime_error& e) {
        refusal = QString::fromUtf8(e.what());
    }
    const qint64 took = clock.elapsed();
    // Peak minus starting size, so memory that was taken and given back during the load counts
    // too.
    const qint64 grew = hostile::StatusKilobytes("VmHWM") - before;

    if (c.error) {
        QVERIFY2(refusal.startsWith(QStringLiteral("Skin ") + skin.Ini() + u':'),
                 qPrintable(refusal));
        QVERIFY2(refusal.contains(QString::fromUtf8(c.error)), qPrintable(refusal));
        // A refused skin must leave nothing half loaded behind.
        QVERIFY(data.Empty());
    } else {
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        QVERIFY(!data.Empty());
    }
    QVERIFY2(took < kAnswerMs, qPrintable(QStringLiteral("the load took %1 ms").arg(took)));
    QVERIFY2(grew < kMemoryKb, qPrintable(QStringLiteral("the load took %1 MB").arg(grew / 1024)));
}

void TestSkinHostile::numbersAreClampedToTheWindow_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("number"); // Int(key, -7)
    QTest::addColumn<QRect>("rect"); // Rect(key)
    QTest::addColumn<QMargins>("margins");
    const QMargins none;
    // A single number is no rectangle, which needs four, but as margins it stands for all four
    // sides.
    QTest::newRow("plain") << QByteArray("12") << 12 << QRect() << QMargins(12, 12, 12, 12);
    QTest::newRow("int max") << QByteArray("2147483647") << 1016 << QRect()
                             << QMargins(1016, 1016, 1016, 1016);
    QTest::newRow("int min") << QByteArray("-2147483648") << -1016 << QRect() << none;
    // Twenty digits do not fit 64 bits either; the value must still end at the edge and not fall
    // back to -7 as text does.
    QTest::newRow("past long long") << QByteArray("99999999999999999999") << 1016 << QRect()
                                    << QMargins(1016, 1016, 1016, 1016);
    QTest::newRow("far below") << QByteArray("-99999999999999999999") << -1016 << QRect() << none;
    QTest::newRow("not a number") << QByteArray("12px") << -7 << QRect() << none;
    QTest::newRow("empty") << QByteArray("") << -7 << QRect() << none;
    // Each of the four numbers is clamped by itself. A list is not a single number, so Int gives
    // its fallback.
    QTest::newRow("rect at int max")
        << QByteArray("2147483647,2147483647,2147483647,2147483647") << -7
        << QRect(1016, 1016, 1016, 1016) << QMargins(1016, 1016, 1016, 1016);
    QTest::newRow("rect at int min")
        << QByteArray("-2147483648,-2147483648,16,16") << -7 << QRect(-1016, -1016, 16, 16) << none;
    // A width of zero makes the rectangle null, while zero is a valid margin, so the same text
    // still gives margins.
    QTest::newRow("rect of no size")
        << QByteArray("0,0,0,16") << -7 << QRect() << QMargins(0, 0, 0, 16);
    QTest::newRow("rect of negative size")
        << QByteArray("0,0,-2147483648,16") << -7 << QRect() << none;
    QTest::newRow("margins past int")
        << QByteArray("1,2,2147483648,3") << -7 << QRect(1, 2, 1016, 3) << QMargins(1, 2, 1016, 3);
    // A rectangle may start at a negative position, but one negative margin drops all four.
    QTest::newRow("a negative margin")
        << QByteArray("1,-2,3,4") << -7 << QRect(1, -2, 3, 4) << none;
}

void TestSkinHostile::numbersAreClampedToTheWindow() {
    QFETCH(QByteArray, value);
    QFETCH(int, number);
    QFETCH(QRect, rect);
    QFETCH(QMargins, margins);
    SkinFolder skin;
    skin.WriteIni("[e]\nv = " + value + "\n");
    TspSkinData data;
    data.LoadFromFile(skin.Ini());
    const skin::SkinElement* e = data.Element(QStringLiteral("e"));
    QVERIFY(e);
    QCOMPARE(e->Int(QStringLiteral("v"), -7), number);
    QCOMPARE(e->Rect(QStringLiteral("v")), rect);
    QCOMPARE(e->Margins(QStringLiteral("v")), margins);
    // The form with a range clamps what was read, 1016 to 40 and -1016 to 0, but returns the
    // fallback as given, even though -7 lies outside 0 to 40. No row holds a real -7, so that
    // value stands for the fallback alone.
    QCOMPARE(e->Int(QStringLiteral("v"), -7, 0, 40), number == -7 ? -7 : std::clamp(number, 0, 40));
}

// Under the undefined-behaviour sanitizer this is where an overflow of a skin's number would
// show: every number the engine lays out or draws with is at an edge of int.
void TestSkinHostile::numbersAtTheEdgesOfIntDrawAWorkingWindow() {
    QTemporaryDir root;
    const QByteArray max = "2147483647", min = "-2147483648";
    const QByteArray rect = max + ',' + max + ',' + max + ',' + max;
    for (const char* folder : {"skin1", "skin2"})
        QVERIFY(QDir(root.path()).mkpath(QString::fromLatin1(folder)));
    // The picture's size is what the window is compared with further down.
    QImage window(417, 508, QImage::Format_RGB32);
    window.fill(QColor(30, 60, 90));
    QVERIFY(window.save(root.path() + QStringLiteral("/skin1/window.png")));
    QImage face(8, 8, QImage::Format_RGB32);
    face.fill(Qt::gray);
    for (const char* name : {"/skin1/face.png", "/skin2/face.png"})
        QVERIFY(face.save(root.path() + QString::fromLatin1(name)));
    SkinFolder::Write(
        root.path() + QStringLiteral("/skin1/skin.ini"),
        "[window]\npicture = window.png\nclientrect = " + rect + "\nmargins = " + max +
            "\n[caption]\nrect = 0,0," + max + ",20\nindent = " + min + "\nfont = DejaVu Sans," +
            max + "px\n[closebutton]\nrect = " + min + ',' + min +
            ",16,16\npicture = face.png\n[minimizebutton]\nrect = " + rect +
            "\npicture = face.png\n[menubar]\nrect = " + min + ",20," + max +
            ",17\n[menubaritem]\npadding = 2000000000\nindent = " + max +
            "\n[menu]\npicture = face.png\nborder = " + max + "\nitemheight = " + max +
            "\nminwidth = " + max + "\n[toolbutton]\npicture = face.png\n" + "margins = " + max +
            ',' + max + ",0,0\n[label]\nindent = " + max + "\nfont = DejaVu Sans,1e308\n");
    // Only this skin has a [hint] section, the one the hint check at the end relies on.
    SkinFolder::Write(root.path() + QStringLiteral("/skin2/skin.ini"),
                      "[label]\nindent = " + min + "\n[hint]\npicture = face.png\npadding = " +
                          max + "\nmargins = " + min + "\n");

    PreviewWindow preview(true);
    QElapsedTimer clock;
    // Started before the skins are loaded and never restarted, so both time checks below include
    // the load.
    clock.start();
    preview.LoadSkins(root.path());
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QVERIFY(!preview.grab().isNull());
    QVERIFY2(clock.elapsed() < kAnswerMs * 5, "the window took too long to show");

    // The window is still the player's size and every skinned part lies within reach.
    QVERIFY(preview.skinForm->Skinned());
    // A client rectangle and margins at the edge of int must not stretch the window past its
    // picture.
    QCOMPARE(preview.size(), QSize(417, 508));
    // The area runs from -1016 to 2031: a part may start at most at 1016 and be at most 1016 long.
    // The button's rect asks for int min and should come out at -1016, on the corner of the area.
    QVERIFY(QRect(-1016, -1016, 2032 + 1016, 2032 + 1016)
                .contains(preview.skinForm->CloseButton()->geometry()));
    QVERIFY(preview.skinForm->ClientArea().right() <= 2 * 1016);

    // The menu lays out and paints with the skin's huge metrics.
    QMenu* menu = preview.fileMenu;
    // popup returns at once, where exec would wait for the user.
    menu->popup(preview.mapToGlobal(QPoint(10, 40)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // A loose bound: items and borders clamped to about a thousand pixels stay below it, unclamped
    // ones near int max would not.
    QVERIFY(menu->sizeHint().height() < 100000);
    QVERIFY(!menu->grab().isNull());
    menu->hide();

    // A hint with its huge padding.
    preview.hint->Window()->SetHint(QStringLiteral("Play"),
                                    preview.sp1->Element(QStringLiteral("hint")));
    // Padding held to 1016 on each side makes 2032, which leaves ample room for the word itself.
    QVERIFY(preview.hint->Window()->width() < 5000);
    QVERIFY(!preview.hint->Window()->grab().isNull());
    QVERIFY2(clock.elapsed() < kAnswerMs * 10, "the window took too long");
}

void TestSkinHostile::oneRefusedSkinLeavesTheOtherLoaded() {
    // Both orders are tried: a loader that stopped at the first refusal would pass with the good
    // skin first and fail with it second.
    for (const bool firstRefused : {true, false}) {
        SkinFolder refused, good;
        refused.WriteIni(Sections(1001));
        good.WriteIni("[label]\ncolor = #123456\n");
        TspSkinData first, second;
        QString message;
        try {
            // The call throws for the refused skin, yet the other must be filled by then, so the
            // exception may only come after every entry has been tried.
            TspSkinData::loadEach({{&first, firstRefused ? refused.Ini() : good.Ini()},
                                   {&second, firstRefused ? good.Ini() : refused.Ini()}});
        } catch (const std::runtime_error& e) {
            message = QString::fromUtf8(e.what());
        }
        QVERIFY2(message.contains(refused.Ini()), qPrintable(message));
        // The message names the refused file alone, so the user is not sent to the good one.
        QVERIFY(!message.contains(good.Ini()));
        TspSkinData& loaded = firstRefused ? second : first;
        TspSkinData& empty = firstRefused ? first : second;
        QVERIFY(empty.Empty());
        QVERIFY(loaded.Element(QStringLiteral("label")));
    }
}

QTEST_MAIN(TestSkinHostile)
#include "test_skin_hostile.moc"
