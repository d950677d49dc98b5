// Draws the two skins that ship with Lumvera MP3, each picture at its plain size and at twice
// that size (name@2x.png) for dense screens, and writes their skin.ini files.
//
//   skingen OUTDIR      writes OUTDIR/skin1 and OUTDIR/skin2
//
// Everything is drawn from vector shapes in layout pixels, so both sizes come out sharp.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The palette: a navy caption over a cool, light body.
const QColor kNavyTop(0x2e, 0x44, 0x74);
const QColor kNavyBottom(0x1b, 0x28, 0x48);
// Frames the whole window picture. It is the darkest colour of the palette, so the edge stays
// visible against the caption as well as the light body.
const QColor kOutline(0x14, 0x1d, 0x35);
const QColor kBodyTop(0xee, 0xf2, 0xf7);
const QColor kBodyBottom(0xdb, 0xe2, 0xec);
const QColor kLine(0xc3, 0xcc, 0xda);
// Marks hover and keyboard focus. The same colour is spelled out as #3d6fd8 in kSkin1's focus
// colours and as numbers in ToolButton's hover ring, so a new accent has to be entered there too.
const QColor kAccent(0x3d, 0x6f, 0xd8);

using Draw = std::function<void(QPainter&)>;

// Writes the files of one skin into its folder and keeps whether every one was written.
class SkinWriter {
public:
    // The folder must exist already, since saving an image or opening a file doesn't create one;
    // main makes both folders first.
    explicit SkinWriter(QString dir) : m_dir(std::move(dir)) {}
    // Stays false after the first failure. The remaining files are still attempted, so one run
    // reports every file that couldn't be written.
    bool Ok() const { return m_ok; }

    // Runs draw once for each scale, in the same layout coordinates. For the 32 x 24 hint the
    // second image has 64 x 48 pixels, but its device pixel ratio of 2 makes the painter see 32 x
    // 24 units again. A draw function therefore works in units and shouldn't rely on one unit
    // being one pixel.
    void Picture(const QString& name, QSize size, const Draw& draw) {
        for (int scale : {1, 2}) {
            QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            image.setDevicePixelRatio(scale);
            {
                // The inner block ends the painter before the image is saved, so all drawing is
                // finished by then.
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                draw(p);
            }
            const QString file = m_dir + u'/' + name + (scale == 2 ? u"@2x.png"_s : u".png"_s);
            if (!image.save(file))
                Failed(file);
        }
    }

    void Text(const QString& name, const QString& text) {
        const QString file = m_dir + u'/' + name;
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0)
            Failed(file);
    }

private:
    void Failed(const QString& file) {
        std::fprintf(stderr, "skingen: cannot write %s\n", qPrintable(file));
        m_ok = false;
    }

    QString m_dir;
    bool m_ok = true;
};

// top and bottom are coordinates of the picture, not of the shape being filled, so callers pass
// the shape's own edges. The footer, for example, uses 477 to 508; with 0 to 508 it would show
// just the last stretch of the blend.
QLinearGradient Vertical(qreal top, qreal bottom, const QColor& a, const QColor& b) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// Draws a box whose border lies fully inside r. The half-unit inset centres the 1-unit pen so that
// it covers the outermost unit: a 40-wide box is stroked at 0.5 and 39.5. An invalid line colour,
// QColor(), leaves the border out. The painter's pen and brush stay changed afterwards, so callers
// set their own before drawing more.
void RoundedBox(QPainter& p, const QRectF& r, qreal radius, const QBrush& fill,
                const QColor& line) {
    p.setPen(line.isValid() ? QPen(line, 1) : Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// Two beamed notes, the program's mark, in a box of 12 by 14.
void Notes(QPainter& p, QPointF at, const QColor& color) {
    // The saved state undoes the translation, so the caller's later coordinates still count from
    // the picture's corner.
    p.save();
    p.translate(at);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(0, 9.5, 4.6, 3.6));
    p.drawEllipse(QRectF(7, 8, 4.6, 3.6));
    // Each stem ends at the height of its head's centre: 1.5 + 9.8 = 11.3 for the left one, and
    // 9.8 for the right. The parts are filled one by one and overlap, so a translucent colour
    // would show darker patches; the caller passes an opaque one.
    p.drawRect(QRectF(3.6, 1.5, 1.1, 9.8));
    p.drawRect(QRectF(10.6, 0, 1.1, 9.8));
    QPainterPath beam;
    beam.moveTo(3.6, 1.5);
    beam.lineTo(11.7, 0);
    beam.lineTo(11.7, 2.4);
    beam.lineTo(3.6, 3.9);
    beam.closeSubpath();
    p.drawPath(beam);
    p.restore();
}

// Size of the window picture. kSkin1 repeats the layout as plain numbers: its clientrect
// 1,38,415,469 starts below caption and menu (20 + 18) and leaves one unit for the outline at the
// left, right and bottom. Changing these constants means changing the rectangles there.
constexpr int kW = 417, kH = 508;
constexpr int kCaptionH = 20, kMenuTop = 20, kMenuH = 18;
// Leaves 8 units free on each side (8 + 401 = 409 of 417) and ends at 474, just above the footer
// at 477.
const QRectF kInfoCard(8, 276, 401, 198);

// Paints from back to front: body, caption, menu bar, card, footer. The outline comes last because
// the caption and the footer run the full width and would cover it.
void DrawWindow(QPainter& p) {
    p.fillRect(QRectF(0, 0, kW, kH), Vertical(0, kH, kBodyTop, kBodyBottom));

    // Caption bar with a soft sheen on its upper half.
    p.fillRect(QRectF(0, 0, kW, kCaptionH), Vertical(0, kCaptionH, kNavyTop, kNavyBottom));
    p.fillRect(QRectF(0, 0, kW, kCaptionH / 2.0),
               Vertical(0, kCaptionH / 2.0, QColor(255, 255, 255, 34), QColor(255, 255, 255, 8)));
    // The mark takes up x from 6 to about 18, which is why the caption text in kSkin1 is indented
    // by 24.
    Notes(p, QPointF(6, 3), QColor(0xcf, 0xdd, 0xfb));

    // Menu bar.
    p.fillRect(
        QRectF(0, kMenuTop, kW, kMenuH),
        Vertical(kMenuTop, kMenuTop + kMenuH, QColor(0xfa, 0xfb, 0xfd), QColor(0xec, 0xf0, 0xf6)));
    // The separator uses the last row of the menu bar's 18, so kSkin1 gives the menubar a height
    // of 17.
    p.fillRect(QRectF(0, kMenuTop + kMenuH - 1, kW, 1), kLine);

    // The card behind the track information.
    RoundedBox(p, kInfoCard, 6, QColor(255, 255, 255, 190), kLine);
    p.fillRect(QRectF(kInfoCard.left() + 8, 302.5, kInfoCard.width() - 16, 1),
               QColor(0xe2, 0xe7, 0xef));

    // Footer behind the home-page link.
    p.fillRect(QRectF(0, 477, kW, kH - 477),
               Vertical(477, kH, QColor(0xd3, 0xdb, 0xe7), QColor(0xc8, 0xd1, 0xdf)));
    p.fillRect(QRectF(0, 477, kW, 1), QColor(0xb9, 0xc4, 0xd4));

    // The window's outline.
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::NoBrush);
    // Half a unit in from each edge, so the 1-unit line falls on the outermost row and column and
    // isn't cut in half by the picture's border.
    p.drawRect(QRectF(0.5, 0.5, kW - 1, kH - 1));
}

enum class State { Normal, Hot, Pressed, Disabled };

// A button's pictures: one a state, named by the state's word ("close_hot.png"), which also
// makes the ini key that names it ("hotpicture").
constexpr std::pair<State, const char*> kStateWords[] = {{State::Normal, ""},
                                                         {State::Hot, "hot"},
                                                         {State::Pressed, "pressed"},
                                                         {State::Disabled, "disabled"}};

// One description serves both SaveStatePictures and StatePictureKeys, which keeps the files on
// disk and the names in skin.ini in step.
struct ButtonPictures {
    const char* name;
    QSize size;
    void (*draw)(QPainter&, State);
    bool disabled; // whether it has a picture for the disabled state
};

// The normal state has an empty word and gets the bare name, so "close" stays "close" while "hot"
// gives "close_hot". The extension is left to the callers.
QString StatePictureName(const char* name, const char* word) {
    return QString::fromLatin1(name) + (*word ? u"_"_s + QString::fromLatin1(word) : QString());
}

// The ini lines that name the button's state pictures.
QString StatePictureKeys(const ButtonPictures& button) {
    // For the close button the lines are "picture = close.png", "hotpicture = close_hot.png" and
    // "pressedpicture = close_pressed.png"; a button with a disabled picture gets a fourth. Each
    // line ends in a newline, which is why kSkin1 can put the next key right after its
    // placeholder.
    QString keys;
    for (const auto& [state, word] : kStateWords)
        if (state != State::Disabled || button.disabled)
            keys += u"%1picture = %2.png\n"_s.arg(QString::fromLatin1(word),
                                                  StatePictureName(button.name, word));
    return keys;
}

// Skips the disabled state under the same condition as StatePictureKeys. The two tests have to
// agree, or skin.ini would name a picture that wasn't written.
void SaveStatePictures(SkinWriter& skin, const ButtonPictures& button) {
    for (const auto& [pictureState, word] : kStateWords) {
        // clang before 16 cannot capture a structured binding in a lambda.
        const State state = pictureState;
        if (state != State::Disabled || button.disabled)
            skin.Picture(StatePictureName(button.name, word), button.size,
                         [&button, state](QPainter& p) { button.draw(p, state); });
    }
}

// Draws the square behind a caption symbol. Normal and disabled are thin veils of white, so the
// caption's gradient shows through; hot and pressed are solid, in red when danger is set and in
// blue otherwise.
void CaptionButtonFace(QPainter& p, State state, bool danger) {
    const QRectF r(0, 0, 16, 16);
    QColor fill(255, 255, 255, 26);
    if (state == State::Hot)
        fill = danger ? QColor(0xd9, 0x4a, 0x45) : QColor(0x47, 0x66, 0xa8);
    if (state == State::Pressed)
        fill = danger ? QColor(0xa8, 0x30, 0x2c) : QColor(0x24, 0x37, 0x62);
    if (state == State::Disabled)
        fill = QColor(255, 255, 255, 10);
    RoundedBox(p, r.adjusted(0, 0, 0, 0), 3, fill,
               state == State::Disabled ? QColor(255, 255, 255, 24) : QColor(255, 255, 255, 60));
}

// Gives hot and pressed plain white, since those faces are solid and stronger, while normal is
// slightly blue and disabled is dim.
QPen SymbolPen(State state) {
    const QColor c = state == State::Disabled ? QColor(0x6a, 0x7a, 0x9e)
                     : state == State::Normal ? QColor(0xdc, 0xe5, 0xf7)
                                              : QColor(Qt::white);
    QPen pen(c, 1.6);
    // Round caps add half the pen's width at both ends: the minimize line from 4.5 to 11.5 really
    // spans 3.7 to 12.3.
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void CloseGlyph(QPainter& p, State s) {
    // The face has to come first: it would cover the symbol, and it leaves its own pen on the
    // painter. The other two symbols keep the same order.
    CaptionButtonFace(p, s, true);
    p.setPen(SymbolPen(s));
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
}

void MinimizeGlyph(QPainter& p, State s) {
    CaptionButtonFace(p, s, false);
    p.setPen(SymbolPen(s));
    p.drawLine(QPointF(4.5, 11), QPointF(11.5, 11));
}

void MaximizeGlyph(QPainter& p, State s) {
    CaptionButtonFace(p, s, false);
    QPen pen = SymbolPen(s);
    // The thinner pen keeps the little window open inside. Its top edge at 4.5 and the extra line
    // at 5.5 overlap into one bar from 3.9 to 6.1, which reads as a title bar.
    pen.setWidthF(1.2);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 4.5, 7, 7));
    p.drawLine(QPointF(4.5, 5.5), QPointF(11.5, 5.5));
}

// A light row at the top and a dark one at the bottom give the bar its edges. Both are one unit
// high and so fall within the margins of 2 that kSkin1 states for it.
void ToolPanel(QPainter& p) {
    const QRectF r(0, 0, 64, 41);
    p.fillRect(r, Vertical(0, 41, QColor(0xe4, 0xea, 0xf2), QColor(0xc9, 0xd3, 0xe1)));
    p.fillRect(QRectF(0, 0, 64, 1), QColor(255, 255, 255, 200));
    p.fillRect(QRectF(0, 40, 64, 1), QColor(0xa6, 0xb3, 0xc6));
}

void ToolButton(QPainter& p, State s) {
    // The picture is 75 x 39, which leaves one unit free around the face. The row below is needed
    // by the shadow, which is the face moved down by one and ends at 39.
    const QRectF r(1, 1, 73, 37);
    QLinearGradient fill = Vertical(1, 38, QColor(0xfd, 0xfe, 0xff), QColor(0xe1, 0xe7, 0xf0));
    QColor border(0xa3, 0xb0, 0xc4);
    if (s == State::Hot) {
        fill = Vertical(1, 38, QColor(0xff, 0xff, 0xff), QColor(0xe4, 0xee, 0xfd));
        border = kAccent;
    } else if (s == State::Pressed) {
        fill = Vertical(1, 38, QColor(0xc9, 0xd4, 0xe3), QColor(0xdf, 0xe6, 0xf0));
        border = QColor(0x6f, 0x82, 0xa3);
    } else if (s == State::Disabled) {
        fill = Vertical(1, 38, QColor(0xee, 0xf0, 0xf3), QColor(0xe4, 0xe7, 0xec));
        border = QColor(0xc4, 0xca, 0xd3);
    }
    // A faint drop shadow under the face, except when pressed in.
    if (s != State::Pressed)
        RoundedBox(p, r.translated(0, 1), 5, QColor(0, 0, 0, 28), QColor());
    // The corner curves end 6.5 units from the picture's edge (1 + 0.5 + 5), inside the margins of
    // 7 in kSkin1. A larger radius would call for larger margins.
    RoundedBox(p, r, 5, fill, border);
    if (s == State::Hot)
        RoundedBox(p, r.adjusted(1, 1, -1, -1), 4, Qt::NoBrush, QColor(0x3d, 0x6f, 0xd8, 70));
    if (s == State::Normal || s == State::Hot) {
        // A highlight just below the top border. It runs from 6 to 69 to stay clear of the rounded
        // corners.
        p.setPen(QPen(QColor(255, 255, 255, 220), 1));
        p.drawLine(QPointF(6, 2.5), QPointF(69, 2.5));
    }
}

// The keyboard focus on a tool button: an accent ring just inside the face's border, drawn
// over the face in any state.
void ToolButtonFocus(QPainter& p) {
    // The rings occupy the units 3 to 4 and 4 to 5 from the edge, inside the border at 1 to 2 and
    // the hover ring at 2 to 3, so they don't hide either. The rest of the picture stays
    // transparent, and its size has to match the button's for the rings to line up.
    RoundedBox(p, QRectF(3, 3, 69, 33), 3.5, Qt::NoBrush,
               QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 200));
    RoundedBox(p, QRectF(4, 4, 67, 31), 2.5, Qt::NoBrush,
               QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 90));
}

// With a radius of 3 plus the half-unit inset, the corners take 3.5 units and fit the margins of 4
// in kSkin1.
void ValueField(QPainter& p) {
    RoundedBox(p, QRectF(0, 0, 40, 21), 3,
               Vertical(0, 21, QColor(0xf3, 0xf6, 0xfa), QColor(0xfb, 0xfc, 0xfe)),
               QColor(0xd2, 0xd9, 0xe4));
}

// The box covers rows 1 to 17 of an 18-high picture, which leaves a transparent row above and
// below the highlight.
void MenuBarItem(QPainter& p) {
    RoundedBox(p, QRectF(0, 1, 24, 16), 3, QColor(0xdc, 0xe6, 0xf8), QColor(0x9f, 0xb6, 0xe2));
}

void MenuPanel(QPainter& p) {
    const QRectF r(0, 0, 64, 48);
    p.fillRect(r, QColor(0xfc, 0xfd, 0xfe));
    p.fillRect(QRectF(1, 1, 27, 46), QColor(0xed, 0xf1, 0xf7));
    p.fillRect(QRectF(28, 1, 1, 46), QColor(0xdc, 0xe2, 0xeb));
    p.setPen(QPen(QColor(0x8e, 0x9d, 0xb6), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 63, 47));
}

void MenuItem(QPainter& p) {
    // One unit stays free at the left and right, so the highlight doesn't touch the menu's border.
    // The fill is dark enough for the white hotcolor that kSkin1 sets.
    RoundedBox(p, QRectF(1, 0, 30, 22), 3,
               Vertical(0, 22, QColor(0x4a, 0x7b, 0xe0), QColor(0x33, 0x62, 0xc8)),
               QColor(0x2b, 0x55, 0xb3));
}

void Hint(QPainter& p) {
    // Corners of 4.5 units fit the margins of 5 in kSkin2, whose pale text colour relies on this
    // dark fill.
    RoundedBox(p, QRectF(0, 0, 32, 24), 4,
               Vertical(0, 24, QColor(0x29, 0x3c, 0x66), QColor(0x1b, 0x28, 0x48)),
               QColor(0x5b, 0x8d, 0xef));
}

// %1 to %4 stand for the state picture keys of the minimize, maximize, close and tool buttons.
const char* kSkin1 =
    R"(; Lumvera MP3, skin 1: the window, its caption and menu, the tool bar and the value labels.
; Drawn by tools/skingen; redraw with `cmake --build build --target redraw_skins`.

[skin]
name = Lumvera Slate
author = Lumvera MP3

[window]
picture = window.png
clientrect = 1,38,415,469

[caption]
rect = 0,0,357,20
indent = 24
font = DejaVu Sans,12px,bold
color = #eef3ff

[minimizebutton]
rect = 359,2,16,16
%1focuscolor = #ffffff
focusinset = 0

[maximizebutton]
rect = 378,2,16,16
%2
[closebutton]
rect = 397,2,16,16
%3focuscolor = #ffffff
focusinset = 0

[menubar]
rect = 1,20,415,17

[menubaritem]
font = DejaVu Sans,12px
color = #1d2433
hotcolor = #13254d
picture = menubar_item.png
margins = 4
padding = 9
indent = 3

[menu]
picture = menu.png
margins = 29,3,3,3
border = 3
font = DejaVu Sans,12px
color = #1d2433
disabledcolor = #9aa3b2
separatorcolor = #d5dbe5
itemheight = 24
minwidth = 140

[menuitem]
picture = menu_item.png
margins = 4
hotcolor = #ffffff

[toolpanel]
picture = toolpanel.png
margins = 2

[toolbutton]
%4focuspicture = button_focus.png
margins = 7

[label]
picture = field.png
margins = 4
indent = 4
font = DejaVu Sans,11px
color = #1d2433
focuscolor = #3d6fd8

[focusframe]
focuscolor = #3d6fd8
focusinset = 0
)";

// Holds just the sections for labels and the hint, the parts PreviewWindow binds to its second
// skin. It has no placeholders and is written as it stands.
const char* kSkin2 =
    R"(; Lumvera MP3, skin 2: the caption labels, the time label and the hint window.
; Drawn by tools/skingen; redraw with `cmake --build build --target redraw_skins`.

[skin]
name = Lumvera Slate captions
author = Lumvera MP3

[label]
font = DejaVu Sans Condensed,10px,bold
color = #2a3f6c

[hint]
picture = hint.png
margins = 5
padding = 6
font = DejaVu Sans,12px
color = #f2f6ff
)";

} // namespace

int main(int argc, char** argv) {
    // Has to be set before the application object is constructed, since that is when Qt picks its
    // platform plugin. With the offscreen one, the program runs on a build machine without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object exists because QGuiApplication removes the options it
    // recognizes from argc and argv. Status 2 means wrong usage, 1 a folder or file that couldn't
    // be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: skingen OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString one = out + u"/skin1"_s, two = out + u"/skin2"_s;
    if (!QDir().mkpath(one) || !QDir().mkpath(two)) {
        std::fprintf(stderr, "skingen: cannot make the folders under %s\n", argv[1]);
        return 1;
    }

    SkinWriter skin1(one);
    skin1.Picture(u"window"_s, {kW, kH}, DrawWindow);
    // The last field says whether a disabled picture is made; only maximize and the tool button
    // have one. The size is in layout units and must match what the draw function covers.
    const ButtonPictures minimize{"minimize", {16, 16}, MinimizeGlyph, false};
    const ButtonPictures maximize{"maximize", {16, 16}, MaximizeGlyph, true};
    const ButtonPictures close{"close", {16, 16}, CloseGlyph, false};
    const ButtonPictures toolButton{"button", {75, 39}, ToolButton, true};
    for (const ButtonPictures& button : {minimize, maximize, close, toolButton})
        SaveStatePictures(skin1, button);
    skin1.Picture(u"button_focus"_s, {75, 39}, ToolButtonFocus);
    skin1.Picture(u"toolpanel"_s, {64, 41}, ToolPanel);
    skin1.Picture(u"field"_s, {40, 21}, ValueField);
    skin1.Picture(u"menubar_item"_s, {24, 18}, MenuBarItem);
    skin1.Picture(u"menu"_s, {64, 48}, MenuPanel);
    skin1.Picture(u"menu_item"_s, {32, 22}, MenuItem);
    // The four arguments go in the order of %1 to %4. A swap would still produce a readable file,
    // but with one button showing another's pictures.
    skin1.Text(u"skin.ini"_s, QString::fromUtf8(kSkin1).arg(
                                  StatePictureKeys(minimize), StatePictureKeys(maximize),
                                  StatePictureKeys(close), StatePictureKeys(toolButton)));

    SkinWriter skin2(two);
    skin2.Picture(u"hint"_s, {32, 24}, Hint);
    skin2.Text(u"skin.ini"_s, QString::fromUtf8(kSkin2));
    // Looked at after both skins are done, so a failure in the first doesn't keep the second from
    // being written.
    return skin1.Ok() && skin2.Ok() ? 0 : 1;
}
