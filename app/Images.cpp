#include "Images.h"

#include "VectorIconEngine.h"
#include "images/close.xpm"
#include "images/lumvera_mp3.xpm"
#include "images/menu_exit.xpm"
#include "images/menu_open.xpm"
#include "images/pause.xpm"
#include "images/play.xpm"
#include "images/volume_down.xpm"
#include "images/volume_up.xpm"

#include <QPainter>
#include <QPainterPath>

namespace app {
namespace {

// The pictures keep to the sixteen standard colours of their XPM files, which are Qt's named
// colours; the XPMs' grey #808080 is Qt::darkGray.

// Shapes in the pictures' own pixels: a pixel (x, y) of the XPM covers [x, x+1] x [y, y+1].
QPainterPath Rect(qreal x, qreal y, qreal w, qreal h) {
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// A one-pixel line along the inside of the shape's edge, as the pictures draw their outlines.
void Outline(QPainter& p, const QPainterPath& shape, const QColor& color) {
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    p.setPen(QPen(color, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.restore();
}

void Filled(QPainter& p, const QPainterPath& shape, const QColor& fill, const QColor& edge) {
    p.fillPath(shape, fill);
    Outline(p, shape, edge);
}

// The greyed image of a strip's second half: each shape's outline in grey, with a white one a
// pixel lower and to the right, as if pressed into the face.
void Greyed(QPainter& p, const QList<QPainterPath>& shapes) {
    p.save();
    p.translate(16, 0);
    for (const QPainterPath& shape : shapes)
        Outline(p, shape.translated(1, 1), Qt::white);
    for (const QPainterPath& shape : shapes)
        Outline(p, shape, Qt::darkGray);
    p.restore();
}

const QPainterPath kFrame = Rect(1, 1, 14, 14);
const QPainterPath kTriangle = Polygon({{5, 4}, {12.5, 8}, {5, 12}});
const QPainterPath kLeftBar = Rect(5, 4, 2, 8);
const QPainterPath kRightBar = Rect(9, 4, 2, 8);
const QPainterPath kArrowUp =
    Polygon({{8, 1}, {15, 8}, {11, 8}, {11, 15}, {5, 15}, {5, 8}, {1, 8}});
const QPainterPath kArrowDown =
    Polygon({{5, 1}, {11, 1}, {11, 8}, {15, 8}, {8, 15}, {1, 8}, {5, 8}});
const QPainterPath kDoor = Rect(3, 1, 10, 14);

void Door(QPainter& p) {
    Filled(p, kDoor, Qt::darkRed, Qt::black);
    p.fillRect(QRectF(6, 4, 4, 3), Qt::cyan);
    p.fillRect(QRectF(10, 8, 1, 2), Qt::yellow);
}

QIcon Glyph(const char* const xpm[], std::function<void(QPainter&)> draw) {
    return QIcon(new VectorIconEngine(QImage(xpm), QSize(32, 16), std::move(draw), true));
}

QIcon Picture(const char* const xpm[], QSize size, std::function<void(QPainter&)> draw) {
    return QIcon(new VectorIconEngine(QImage(xpm), size, std::move(draw), false));
}

} // namespace

QIcon PlayGlyph() {
    return Glyph(play_xpm, [](QPainter& p) {
        Outline(p, kFrame, Qt::black);
        p.fillPath(kTriangle, Qt::black);
        Greyed(p, {kFrame, kTriangle});
    });
}

QIcon PauseGlyph() {
    return Glyph(pause_xpm, [](QPainter& p) {
        Outline(p, kFrame, Qt::black);
        p.fillPath(kLeftBar, Qt::black);
        p.fillPath(kRightBar, Qt::black);
        Greyed(p, {kFrame, kLeftBar, kRightBar});
    });
}

QIcon VolumeUpGlyph() {
    return Glyph(volume_up_xpm, [](QPainter& p) {
        Filled(p, kArrowUp, Qt::red, Qt::darkRed);
        Greyed(p, {kArrowUp});
    });
}

QIcon VolumeDownGlyph() {
    return Glyph(volume_down_xpm, [](QPainter& p) {
        Filled(p, kArrowDown, Qt::red, Qt::darkRed);
        Greyed(p, {kArrowDown});
    });
}

QIcon CloseGlyph() {
    return Glyph(close_xpm, [](QPainter& p) {
        Door(p);
        Greyed(p, {kDoor});
    });
}

QIcon OpenFolderImage() {
    return Picture(menu_open_xpm, QSize(16, 16), [](QPainter& p) {
        // The back with its tab, then the front flap leaning open over it.
        Filled(p, Polygon({{1, 3}, {6, 3}, {6, 4}, {13, 4}, {13, 8}, {1, 8}}), Qt::yellow,
               Qt::black);
        Filled(p, Polygon({{1, 7}, {15, 7}, {15, 8}, {12, 8}, {14, 11}, {14, 14}, {1, 14}}),
               Qt::yellow, Qt::black);
    });
}

QIcon DoorImage() {
    return Picture(menu_exit_xpm, QSize(16, 16), Door);
}

QIcon ApplicationIcon() {
    return Picture(lumvera_mp3_xpm, QSize(32, 32), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({{11, 7.5}, {28, 4}, {28, 8}, {11, 11.5}})); // the beam
        p.drawRect(QRectF(11, 8, 2, 17));                                    // the stems
        p.drawRect(QRectF(25, 5, 2, 17));
        for (const QPointF centre : {QPointF(9, 25.5), QPointF(24, 22.5)}) { // the heads
            p.save();
            p.translate(centre);
            p.rotate(-15);
            p.drawEllipse(QPointF(), 3.8, 2.5);
            p.restore();
        }
    });
}

} // namespace app
