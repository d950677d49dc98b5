// The skinned controls for keyboard and screen-reader users: the skin's focus mark, Space and
// Return on focused controls, what the accessibility interfaces report, and eliding labels.
#include "SkinFormParts.h"
#include "SkinTestWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// The widget under test in a window of the test skin, focusable, beside a second focusable
// widget that holds the focus at first.
struct FocusCase {
    TestWindow window;
    QWidget* target = nullptr;
    QWidget* other = nullptr;
};

// Gives the widget for a data row's kind. Three kinds already exist in the test window and leave
// bar untouched, so the caller's null pointer stays null; any other text falls through to a
// progress bar made here. The caller tells the two cases apart by bar and gives skin data to the
// focus frame only when it is set.
QWidget* Target(TestWindow& w, const QString& kind, QProgressBar*& bar) {
    if (kind == u"tool button")
        return w.buttons[0];
    if (kind == u"link label")
        return w.label;
    if (kind == u"caption button")
        return w.skinForm->CloseButton();
    bar = new QProgressBar(w.client);
    bar->setGeometry(80, 448, 313, 17);
    bar->show();
    (void)new TspSkinFocusFrame(bar); // bound below
    return bar;
}

// Target returns the bar and not its frame, so the frame is looked up in the widget tree. The
// search starts at the bar's parent and covers everything below it, returning the first match: a
// second frame under the same parent would make the result uncertain.
TspSkinFocusFrame* FrameOf(QWidget* bar) {
    return bar->parentWidget()->findChild<TspSkinFocusFrame*>();
}

} // namespace

// Qt Test runs the private slots by name and feeds a slot from the one of the same name ending in
// _data. Each test builds its own window, so none depends on what another left behind.
class TestSkinAccess : public QObject {
    Q_OBJECT
private slots:
    void focusMarkShowsWhileTheControlHasFocus_data();
    void focusMarkShowsWhileTheControlHasFocus();
    void spaceAndReturnPressFocusedControls();
    void buttonsAreNamedByTheirHintsAndCaptionButtonsByTheirWork();
    void labelsExposeTheirText();
    void linkLabelIsALinkThatCanBePressed();
    void longTextIsElidedWithTheWholeTextInTheTooltip();
    void skippedLeadingBlanksKeepTheTextInPlace();
};

// Makes seven rows: four kinds with the skin and three without.
void TestSkinAccess::focusMarkShowsWhileTheControlHasFocus_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("skinned");
    for (const char* kind : {"tool button", "link label", "caption button", "volume bar"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, skinned").arg(kind))) << kind << true;
        // The QByteArray makes this a comparison of the characters; two plain const char pointers
        // would be compared by address.
        if (QByteArray(kind) != "caption button") // shown only with a window picture
            QTest::newRow(qPrintable(QStringLiteral("%1, plain").arg(kind))) << kind << false;
    }
}

// Grabs the same area three times, before, during and after the target has focus, with the window
// otherwise left alone, so a difference between the pictures comes from the focus.
void TestSkinAccess::focusMarkShowsWhileTheControlHasFocus() {
    QFETCH(QString, kind);
    QFETCH(bool, skinned);
    FullSkinWindow w;
    // Somewhere for the focus to rest while the target lacks it. At y 200 to 209 it lies clear of
    // the label, which starts at y 304, and the bar, which starts at y 448, so its own look stays
    // out of their grabs.
    auto* other = new QWidget(w.client);
    other->setGeometry(200, 200, 10, 10);
    other->setFocusPolicy(Qt::StrongFocus);
    if (skinned)
        w.LoadSkin();
    QProgressBar* bar = nullptr;
    QWidget* target = Target(w, kind, bar);
    QVERIFY(target);
    // Plain rows bind the frame too; the skin data then simply has nothing loaded.
    if (bar)
        FrameOf(bar)->SetSkinData(&w.sp);
    target->setFocusPolicy(Qt::StrongFocus);
    w.form.show();
    w.form.activateWindow();
    // A widget has the keyboard focus only in the active window, so the hasFocus checks below
    // would fail if the test went on earlier.
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    other->setFocus(Qt::OtherFocusReason);
    QVERIFY(!target->hasFocus());

    // The mark may lie over the control or, for a frame, just around it.
    const QRect area = target->geometry().adjusted(-3, -3, 3, 3);
    // Grabs the parent because a frame drawn around the bar is no part of the bar's own picture.
    // The area is in the parent's coordinates, as geometry() is.
    const auto shot = [&] { return target->parentWidget()->grab(area).toImage(); };
    const QImage without = shot();
    // Tab is the reason a keyboard move gives; Qt styles may hold back a focus mark until the
    // keyboard has moved the focus.
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    const QImage with = shot();
    QVERIFY2(with != without, "no mark while focused");
    // With a skin the mark must also have the skin's colour. Within 30 per channel of kFocus
    // (0,128,255), blue must be at least 225 and green 98 to 158, so the plain button face
    // (0,0,220) doesn't count. Plain rows only need some visible change.
    if (skinned) {
        QCOMPARE(CountNear(without, kFocus, 30), 0);
        QVERIFY(CountNear(with, kFocus, 30) >= 8);
    }
    other->setFocus(Qt::TabFocusReason);
    QCOMPARE(shot(), without);
}

// The close button comes last because pressing it hides the window that the other controls need
// for their focus.
void TestSkinAccess::spaceAndReturnPressFocusedControls() {
    FullSkinWindow w;
    w.LoadSkin();
    w.form.show();
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));

    TspSkinButton* play = w.buttons[0];
    play->setFocusPolicy(Qt::StrongFocus);
    play->setFocus();
    QSignalSpy clicked(play, &QAbstractButton::clicked);
    QTest::keyClick(play, Qt::Key_Space);
    QCOMPARE(clicked.count(), 1);

    // A label is a link only where the window says so.
    QSignalSpy labelClicks(w.label, &TspSkinLabel::Click);
    w.label->setFocusPolicy(Qt::StrongFocus);
    w.label->setFocus();
    QTest::keyClick(w.label, Qt::Key_Return);
    QCOMPARE(labelClicks.count(), 0);
    w.label->setLink(true);
    // Qt has separate key codes for the main Return and the keypad's Enter. One click for each of
    // the three keys takes the count from 0 to 3, and Control+Return must leave it there.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(w.label, key);
    QCOMPARE(labelClicks.count(), 3);
    QTest::keyClick(w.label, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(labelClicks.count(), 3);

    QAbstractButton* close = w.skinForm->CloseButton();
    close->setFocusPolicy(Qt::StrongFocus);
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Space);
    // Polls for a while instead of checking once, so the window may close after the key event has
    // returned.
    QTRY_VERIFY(!w.form.isVisible());
}

void TestSkinAccess::buttonsAreNamedByTheirHintsAndCaptionButtonsByTheirWork() {
    FullSkinWindow w;
    w.LoadSkin();
    // Must keep the order in which TestWindow creates its buttons, since both lists are read with
    // the same index.
    const QStringList hints{"Play", "Pause", "Volume Up", "Volume Down", "Close"};
    for (int i = 0; i < 5; ++i) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(w.buttons[i]);
        QVERIFY(button);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), hints[i]);
    }
    // A new hint renames the button; a name the window gave stays.
    w.buttons[0]->SetHint(QStringLiteral("Play again"));
    QCOMPARE(QAccessible::queryAccessibleInterface(w.buttons[0])->text(QAccessible::Name),
             QStringLiteral("Play again"));
    w.buttons[1]->setAccessibleName(QStringLiteral("Pause playback"));
    w.buttons[1]->SetHint(QStringLiteral("Hold"));
    QCOMPARE(QAccessible::queryAccessibleInterface(w.buttons[1])->text(QAccessible::Name),
             QStringLiteral("Pause playback"));

    const struct {
        QAbstractButton* button;
        const char* name;
    } captions[] = {{w.skinForm->CloseButton(), "Close window"},
                    {w.skinForm->MinimizeButton(), "Minimize"},
                    {w.skinForm->MaximizeButton(), "Maximize"}};
    for (const auto& c : captions) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(c.button);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), QString::fromLatin1(c.name));
    }
    // Pressing the close button through its interface closes the window, as a click does.
    w.form.show();
    // The window starts hidden, so it had to be shown first; otherwise the last check would pass
    // without any press.
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(w.skinForm->CloseButton())->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!w.form.isVisible());
}

void TestSkinAccess::labelsExposeTheirText() {
    TestWindow w;
    // Fetched once and asked again after each change below, so the name has to follow the label's
    // current properties.
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(w.label);
    QVERIFY(label);
    QCOMPARE(label->role(), QAccessible::StaticText);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Northern Lights"));

    // An accessible name wins outright. Otherwise the name is the caption without its leading
    // blanks, after the accessible label and a colon if there is one: "  03:12" with "Time
    // remaining" gives "Time remaining: 03:12". An empty caption still leaves "Album: " with its
    // final blank.
    const struct {
        const char* caption;
        const char* accessibleLabel;
        const char* accessibleName;
        const char* expected;
    } cases[] = {
        {"  00:00", "", "", "00:00"},
        {"Northern Lights", "Title", "", "Title: Northern Lights"},
        {"  03:12", "Time remaining", "", "Time remaining: 03:12"},
        {"", "Album", "", "Album: "},
        {"Northern Lights", "Title", "Track title", "Track title"},
    };
    // Sets all three properties in each round, empty ones included, so nothing carries over from
    // the row before.
    for (const auto& c : cases) {
        w.label->setAccessibleName(QString::fromLatin1(c.accessibleName));
        w.label->setAccessibleLabel(QString::fromLatin1(c.accessibleLabel));
        w.label->SetCaption(QString::fromLatin1(c.caption));
        QCOMPARE(label->text(QAccessible::Name), QString::fromLatin1(c.expected));
    }
}

void TestSkinAccess::linkLabelIsALinkThatCanBePressed() {
    TestWindow w;
    w.label->SetCaption(QStringLiteral("Lumvera MP3 page :https://lumvera.example/"));
    w.label->setLink(true);
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(w.label);
    QCOMPARE(link->role(), QAccessible::Link);
    QVERIFY(link->state().linked);
    QAccessibleActionInterface* actions = link->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy clicks(w.label, &TspSkinLabel::Click);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Checked without waiting, so Click has to be emitted before doAction returns.
    QCOMPARE(clicks.count(), 1);
}

void TestSkinAccess::longTextIsElidedWithTheWholeTextInTheTooltip() {
    FullSkinWindow w;
    w.LoadSkin();
    w.form.show();
    TspSkinLabel* label = w.label; // 329 wide
    const QString longText = QStringLiteral("A title far too long for its field, which goes on "
                                            "and on past the end of the label");
    label->SetCaption(longText);
    QCOMPARE(label->shownText(), longText); // clipped, not elided, until the window asks
    QVERIFY(label->toolTip().isEmpty());

    label->setElide(true);
    const QString shown = label->shownText();
    QVERIFY2(shown.endsWith(QLatin1String("...")), qPrintable(shown));
    // Without its three dots the shown text must be a beginning of the caption, which proves the
    // cut is at the end; more than 10 characters rules out a label that keeps next to nothing.
    const QString kept = shown.chopped(3);
    QVERIFY2(kept.size() > 10 && longText.startsWith(kept), qPrintable(shown));
    // The widths are measured in the font the skin names for labels; measured in another font, the
    // two limits below would prove nothing.
    const QFont font = w.sp.Element(QStringLiteral("label"))->Font(QStringLiteral("font"), {});
    const QFontMetrics metrics(font);
    QVERIFY(metrics.horizontalAdvance(shown) <= label->width());
    // As much of the text as fits: one more letter (past a blank) would not.
    qsizetype next = kept.size();
    // A cut may fall before a blank, and a blank alone says little about the room left. If "A
    // title far" were kept, next would move from 11 to 12 and the text tried would be "A title far
    // t...".
    while (longText.at(next).isSpace())
        ++next;
    QVERIFY(metrics.horizontalAdvance(longText.left(next + 1) + QStringLiteral("...")) >
            label->width());
    QCOMPARE(label->toolTip(), longText);
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), longText);

    // What fits is shown whole, with no tooltip, also a text that ends in dots of its own;
    // so is the long text in a wide enough label.
    for (const QString& fits : {QStringLiteral("Short"), QStringLiteral("To be continued...")}) {
        // The long caption or the previous short one was set before, so an old tooltip has to be
        // cleared here.
        label->SetCaption(fits);
        QCOMPARE(label->shownText(), fits);
        QVERIFY(label->toolTip().isEmpty());
    }
    label->SetCaption(longText);
    label->resize(2000, label->height());
    QCOMPARE(label->shownText(), longText);
    QVERIFY(label->toolTip().isEmpty());
    label->resize(100, label->height());
    // No new caption was set after the resize, so the change of width alone must bring the tooltip
    // back.
    QCOMPARE(label->toolTip(), longText);
    label->setElide(false);
    QVERIFY(label->toolTip().isEmpty());
    QCOMPARE(label->shownText(), longText);
}

void TestSkinAccess::skippedLeadingBlanksKeepTheTextInPlace() {
    SkinFolder skin;
    MakeFullSkin(skin);
    TestWindow w;
    w.sp.LoadFromFile(skin.Ini());
    w.form.show();
    TspSkinLabel* label = w.label;
    label->setSkipsLeadingBlanks(true);
    label->SetCaption({});
    // The label's background without text; whatever differs from it in later grabs is ink.
    const QImage empty = label->grab().toImage();
    // The first column where the text's ink shows.
    const auto leftInk = [label, &empty](const QString& caption) {
        // Goes column by column from the left, so the first difference is the text's left edge.
        // The caption stays set afterwards, and the check of Caption() below relies on that.
        label->SetCaption(caption);
        const QImage shot = label->grab().toImage();
        for (int x = 0; x < shot.width(); ++x)
            for (int y = 0; y < shot.height(); ++y)
                if (shot.pixel(x, y) != empty.pixel(x, y))
                    return x;
        return -1;
    };
    const int blanks = leftInk(QStringLiteral("  00:00"));
    // Rules out -1, the answer for no ink at all; two captions that both drew nothing would
    // otherwise pass as equally placed.
    QVERIFY(blanks >= 0);
    QCOMPARE(leftInk(QStringLiteral("00:00")), blanks);
    QCOMPARE(label->Caption(), QStringLiteral("00:00"));
    label->SetCaption(QStringLiteral("  00:00"));
    QCOMPARE(label->Caption(), QStringLiteral("  00:00")); // the caption keeps its blanks
    QCOMPARE(label->shownText(), QStringLiteral("00:00"));
    label->setSkipsLeadingBlanks(false);
    // With skipping off the two blanks take up room again, so the ink must start further right.
    QVERIFY(leftInk(QStringLiteral("  00:00")) > blanks);
}

// Supplies main(). The moc file is included after it because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestSkinAccess)
#include "test_skin_access.moc"
