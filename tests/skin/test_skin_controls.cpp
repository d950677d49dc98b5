// The skinned controls, form and hints against small test skins of solid colours.
#include "SkinFormParts.h"
#include "SkinTestWindow.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {

QRgb PixelOf(QWidget* w, QPoint at) {
    return w->grab().toImage().pixel(at);
}

void Press(QWidget* widget, QPoint at) {
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

void SendEnter(QWidget* w) {
    QEnterEvent enter(QPointF(5, 5), w->mapTo(w->window(), QPointF(5, 5)),
                      w->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w, &enter);
}

void SendLeave(QWidget* w) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

// A hint that shows for the window's controls, drawn from the skin of that folder.
struct ActiveHint {
    explicit ActiveHint(const SkinFolder& skin) {
        data.LoadFromFile(skin.Ini());
        hint.SetSkinData(&data);
        hint.SetActive(true);
    }
    TspSkinData data;
    TspSkinHint hint;
};

} // namespace

class TestSkinControls : public QObject {
    Q_OBJECT
private slots:
    void controlsTakeTheirElement();
    void controlsDrawThePlainLookWithoutElement();
    void buttonFaceFollowsItsState();
    void glyphIsCentredWithItsKeyColourTransparent();
    void formDrawsTheWindowFromItsPicture();
    void captionButtonsCloseAndMinimise();
    void maximiseButtonDoesNothing();
    void menuBarOpensTheWindowsOwnMenu();
    void altFOpensTheMenu();
    void onlyTheCaptionMovesTheWindow();
    void bodyMovesTheWindowOnlyWhileDraggable();
    void captionMovesTheWindowItselfWithoutSystemMove();
    void withoutWindowPictureTheDesktopFrameStays();
    void hintShowsInTheSkinsLookAfterItsPauses();
    void hintFallsBackToThePlainTooltipLook();
};

void TestSkinControls::controlsTakeTheirElement() {
    FullSkinWindow w;
    w.form.show();
    w.LoadSkin();
    // Loaded and redrawn before LoadFromFile returned: no event loop turn needed to see it.
    QVERIFY(Near(PixelOf(w.panel, {400, 20}), kPanel));
    QVERIFY(Near(PixelOf(w.buttons[0], {3, 3}), kFace));
    const QImage label = w.label->grab().toImage();
    QVERIFY(Near(label.pixel(300, 2), kLabelBack));
    QVERIFY(CountNear(label, kLabelText) > 20);
}

void TestSkinControls::controlsDrawThePlainLookWithoutElement() {
    SkinFolder skin;
    skin.WriteIni("[other]\ncolor = #ff0000\n");
    TestWindow w;
    w.form.show();
    for (bool loaded : {false, true}) {
        if (loaded)
            w.sp.LoadFromFile(skin.Ini());
        QVERIFY(Near(PixelOf(w.panel, {400, 20}), w.panel->palette().window().color()));
        QVERIFY(!Near(PixelOf(w.buttons[0], {37, 19}), kFace));
        const QImage label = w.label->grab().toImage();
        QCOMPARE(CountNear(label, kLabelText), 0);
        QVERIFY(CountNear(label, w.label->palette().windowText().color(), 60) > 20);
        QVERIFY(!w.skinForm->Skinned());
    }
}

void TestSkinControls::buttonFaceFollowsItsState() {
    FullSkinWindow w;
    w.form.show();
    w.LoadSkin();
    TspSkinButton* b = w.buttons[1];
    QVERIFY(Near(PixelOf(b, {3, 3}), kFace));
    SendEnter(b);
    QVERIFY(b->Hot());
    QVERIFY(Near(PixelOf(b, {3, 3}), kFaceHot));
    b->setDown(true);
    QVERIFY(Near(PixelOf(b, {3, 3}), kFacePressed));
    b->setDown(false);
    SendLeave(b);
    QVERIFY(Near(PixelOf(b, {3, 3}), kFace));
}

void TestSkinControls::glyphIsCentredWithItsKeyColourTransparent() {
    FullSkinWindow w;
    w.LoadSkin();
    // Olive ground, a black 8 x 8 square in the enabled image, a grey one in the disabled.
    QPixmap strip(32, 16);
    strip.fill(QColor(128, 128, 0));
    {
        QPainter p(&strip);
        p.fillRect(4, 4, 8, 8, Qt::black);
        p.fillRect(20, 4, 8, 8, Qt::gray);
    }
    TspSkinButton* b = w.buttons[0];
    b->SetGlyph(strip, 2);
    // The button is 75 x 39: the 16 x 16 glyph starts at (29, 12) [rounded from 29.5, 11.5].
    QImage face = b->grab().toImage();
    QVERIFY(Near(face.pixel(37, 19), Qt::black));
    QVERIFY(Near(face.pixel(30, 12), kFace)); // olive corner of the glyph is see-through
    QCOMPARE(CountNear(face, QColor(128, 128, 0), 10), 0);
    b->setEnabled(false);
    face = b->grab().toImage();
    QVERIFY(Near(face.pixel(37, 19), Qt::gray, 10));
}

void TestSkinControls::formDrawsTheWindowFromItsPicture() {
    FullSkinWindow w;
    w.form.show();
    w.LoadSkin();
    QVERIFY(w.skinForm->Skinned());
    QVERIFY(w.form.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(w.form.menuBar()->isHidden());
    QCOMPARE(w.form.size(), QSize(417, 508));
    QCOMPARE(w.form.minimumSize(), w.form.maximumSize()); // not resizable
    QCOMPARE(w.form.windowOpacity(), 1.0);
    // The tool bar lies at the top of the skin's client area, across it, 41 high.
    QCOMPARE(w.panel->geometry(), QRect(2, 38, 413, 41));
    // The caption shows its text, and the window keeps the application's own title.
    const QImage caption = w.skinForm->CaptionBarWidget()->grab().toImage();
    QVERIFY(CountNear(caption, kCaptionText, 30) > 20);
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Application title"));
    const QImage all = w.form.grab().toImage();
    QVERIFY(Near(all.pixel(200, 480), kWindow));
    // The skinned parts take no focus away from the browser.
    for (QWidget* part : w.client->findChildren<QWidget*>())
        QCOMPARE(part->focusPolicy(), Qt::NoFocus);
}

void TestSkinControls::captionButtonsCloseAndMinimise() {
    FullSkinWindow w;
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.LoadSkin();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    QAbstractButton* minimize = w.skinForm->MinimizeButton();
    QCOMPARE(minimize->geometry(), QRect(359, 2, 16, 16));
    QTest::mouseClick(minimize, Qt::LeftButton);
    QTRY_VERIFY(w.form.isMinimized());
    w.form.showNormal();
    QTest::mouseClick(w.skinForm->CloseButton(), Qt::LeftButton);
    QTRY_VERIFY(!w.form.isVisible());
}

void TestSkinControls::maximiseButtonDoesNothing() {
    FullSkinWindow w;
    w.form.show();
    w.LoadSkin();
    QAbstractButton* maximize = w.skinForm->MaximizeButton();
    QVERIFY(maximize->isVisible());
    QVERIFY(!maximize->isEnabled());
    QTest::mouseClick(maximize, Qt::LeftButton);
    QTest::mouseDClick(w.skinForm->CaptionBarWidget(), Qt::LeftButton, {}, {100, 10});
    QCoreApplication::processEvents();
    QVERIFY(!w.form.isMaximized());
    QCOMPARE(w.form.size(), QSize(417, 508));
}

void TestSkinControls::menuBarOpensTheWindowsOwnMenu() {
    FullSkinWindow w;
    int exits = 0;
    QObject::connect(w.exit, &QAction::triggered, [&] { ++exits; });
    w.form.show();
    w.LoadSkin();
    skin::SkinMenuBar* bar = w.skinForm->SkinnedMenuBar();
    QVERIFY(bar && bar->isVisible());
    QCOMPARE(bar->geometry(), QRect(0, 20, 417, 18));
    QCOMPARE(bar->ItemCount(), 1);
    QCOMPARE(bar->ItemText(0), QStringLiteral("&File"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->ItemRect(0).center());
    QMenu* menu = bar->ItemMenu(0);
    QCOMPARE(menu, w.fileMenu);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(bar->OpenIndex(), 0);
    // The pull-down takes the skin's menu look: item height and panel picture.
    QCOMPARE(menu->actionGeometry(w.open).height(), 24);
    QVERIFY(Near(menu->grab().toImage().pixel(menu->width() - 3, menu->height() / 2), Qt::white));
    QVERIFY(!w.open->icon().isNull());
    // As a hand does: down the menu onto the entry, then the click. Qt 6.8's menu takes no
    // click until the pointer has moved in it.
    const QPoint exitAt = menu->actionGeometry(w.exit).center();
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(menu, QPoint(exitAt.x(), exitAt.y() * step / 8));
    QTRY_COMPARE(menu->activeAction(), w.exit);
    QTest::mouseClick(menu, Qt::LeftButton, {}, exitAt);
    QTRY_COMPARE(exits, 1);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(bar->OpenIndex(), -1);
}

void TestSkinControls::altFOpensTheMenu() {
    FullSkinWindow w;
    w.form.show();
    w.LoadSkin();
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    QTest::keyClick(&w.form, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(w.fileMenu->isVisible());
    w.fileMenu->close();
}

void TestSkinControls::onlyTheCaptionMovesTheWindow() {
    FullSkinWindow w;
    w.form.show();
    w.LoadSkin();
    Press(w.skinForm->CaptionBarWidget(), {150, 10});
    QCOMPARE(w.skinForm->moves, 1);
    // The body, a label, the tool bar, its buttons and the caption buttons don't move it.
    Press(w.client, {300, 200});
    Press(w.label, {10, 10});
    Press(w.panel, {400, 20});
    Press(w.buttons[2], {30, 20});
    Press(w.skinForm->MinimizeButton(), {8, 8});
    w.form.showNormal();
    Press(w.skinForm->SkinnedMenuBar(), {300, 9});
    QCOMPARE(w.skinForm->moves, 1);
}

void TestSkinControls::bodyMovesTheWindowOnlyWhileDraggable() {
    FullSkinWindow w;
    w.form.show();
    w.LoadSkin();
    auto* body = w.client->findChild<skin::WindowBackground*>();
    QVERIFY(body);
    Press(body, {300, 200});
    QCOMPARE(w.skinForm->moves, 0);
    w.skinForm->DraggAble = true;
    Press(body, {300, 200});
    QCOMPARE(w.skinForm->moves, 1);
    // Only the left button moves it.
    QTest::mouseClick(body, Qt::RightButton, {}, {300, 200});
    QCOMPARE(w.skinForm->moves, 1);
}

void TestSkinControls::captionMovesTheWindowItselfWithoutSystemMove() {
    FullSkinWindow w;
    w.skinForm->systemMoves = false;
    w.form.move(100, 100);
    w.form.show();
    w.LoadSkin();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    const QPoint start = w.form.pos();
    QWidget* caption = w.skinForm->CaptionBarWidget();
    QTest::mousePress(caption, Qt::LeftButton, {}, {150, 10});
    QTest::mouseMove(caption, {180, 30});
    QTest::mouseRelease(caption, Qt::LeftButton, {}, {180, 30});
    QTRY_COMPARE(w.form.pos(), start + QPoint(30, 20));
}

void TestSkinControls::withoutWindowPictureTheDesktopFrameStays() {
    SkinFolder full, bare;
    MakeFullSkin(full);
    bare.Picture(QStringLiteral("panel.png"), {8, 8}, kPanel);
    bare.WriteIni("[toolpanel]\npicture = panel.png\n[caption]\nrect = 0,0,300,20\n");
    TestWindow w;
    w.form.show();
    const QSize unskinned = w.form.size();
    for (const char* step : {"bare", "full", "bare"}) {
        w.sp.LoadFromFile((qstrcmp(step, "full") == 0 ? full : bare).Ini());
        if (qstrcmp(step, "full") == 0) {
            QVERIFY(w.skinForm->Skinned());
            continue;
        }
        QVERIFY(!w.skinForm->Skinned());
        QVERIFY(!(w.form.windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(!w.form.menuBar()->isHidden());
        QVERIFY(!w.skinForm->CaptionBarWidget() || w.skinForm->CaptionBarWidget()->isHidden());
        QCOMPARE(w.panel->geometry(), QRect(0, 0, 417, 41));
        QTRY_COMPARE(w.form.size(), unskinned);
        // The tool bar still takes its own element.
        QVERIFY(Near(PixelOf(w.panel, {400, 20}), kPanel));
        // The native menu bar offers the same menu.
        QCOMPARE(w.form.menuBar()->actions().first()->menu<QMenu*>(), w.fileMenu);
    }
}

void TestSkinControls::hintShowsInTheSkinsLookAfterItsPauses() {
    FullSkinWindow w;
    ActiveHint active(w.skin);
    TspSkinHint& hint = active.hint;
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));

    SendEnter(w.buttons[0]);
    QCOMPARE(hint.PendingPause(), 500);
    QTRY_VERIFY(hint.Window()->isVisible());
    QCOMPARE(hint.Window()->Text(), QStringLiteral("Play"));
    QVERIFY(hint.Window()->Skinned());
    QVERIFY(Near(hint.Window()->grab().toImage().pixel(1, 1), kHint));

    // Moving on from a control whose hint shows: the next hint comes after the short pause.
    SendLeave(w.buttons[0]);
    QVERIFY(!hint.Window()->isVisible());
    SendEnter(w.buttons[1]);
    QCOMPARE(hint.PendingPause(), 100);
    QTRY_VERIFY(hint.Window()->isVisible());
    QCOMPARE(hint.Window()->Text(), QStringLiteral("Pause"));
    // A screen reader finds the hint's window as a tooltip that says the hint.
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(hint.Window());
    QCOMPARE(shown->role(), QAccessible::ToolTip);
    QCOMPARE(shown->text(QAccessible::Name), QStringLiteral("Pause"));

    // A press takes the hint down; Qt's own tooltip never shows for these controls.
    QTest::mousePress(w.buttons[1], Qt::LeftButton);
    QVERIFY(!hint.Window()->isVisible());
    QTest::mouseRelease(w.buttons[1], Qt::LeftButton);
    QHelpEvent help(QEvent::ToolTip, {5, 5}, w.buttons[1]->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w.buttons[1], &help);
    QVERIFY(!QToolTip::isVisible());

    hint.SetActive(false);
    SendEnter(w.buttons[2]);
    QCOMPARE(hint.PendingPause(), -1);
}

void TestSkinControls::hintFallsBackToThePlainTooltipLook() {
    SkinFolder skin;
    skin.WriteIni("[label]\ncolor = #ff0000\n");
    TestWindow w;
    ActiveHint active(skin);
    TspSkinHint& hint = active.hint;
    w.form.show();
    SendEnter(w.buttons[4]);
    QTRY_VERIFY(hint.Window()->isVisible());
    QCOMPARE(hint.Window()->Text(), QStringLiteral("Close"));
    QVERIFY(!hint.Window()->Skinned());
    QVERIFY(Near(hint.Window()->grab().toImage().pixel(2, 2),
                 QToolTip::palette().toolTipBase().color()));
}

QTEST_MAIN(TestSkinControls)
#include "test_skin_controls.moc"
