/*
 * Computes a tile with two beamed notes from one set of grid coordinates and renders it either
 * through a QPainter or as SVG text. TileAt and NotesAt turn a pixel size into geometry; Paint and
 * Svg both take their shapes from these two, so a change of proportions reaches both outputs. The
 * layers themselves are listed twice, back to front: outline, gradient, ring, shadow, notes. A
 * change of order or colour use in Paint therefore needs the same change in Svg. Paint snaps edges
 * to whole pixels below 64 pixels, while Svg works unsnapped at 256, where one grid unit equals
 * one unit of the viewBox.
 */
#include "IconShapes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace icon {
namespace {

// Everything is laid out on a 256-unit grid.
constexpr double kGrid = 256.0;

const QColor kOutline(0x0f, 0x1c, 0x3f);
const QColor kTileTop(0x5b, 0x93, 0xf5);
const QColor kTileBottom(0x24, 0x4c, 0xc0);
// The fourth value is alpha out of 255, so the gradient shows through the ring. kShadow is
// translucent in the same way, and Svg has to write both alphas as separate opacity attributes.
const QColor kRing(255, 255, 255, 80);
const QColor kNotes(0xff, 0xff, 0xff);
const QColor kShadow(0x06, 0x10, 0x30, 100);

// Below this size the inner ring and the shadow would only blur the edges.
constexpr int kDetailSize = 32;

// Geometry of the background for one size, in pixels. inner is outer shrunk by the outline's
// width, so the outline is simply what stays visible of the outer shape once the inner one is
// painted over it.
struct Tile {
    QRectF outer;
    double outerRadius;
    QRectF inner; // the gradient, inside the outline
    double innerRadius;
    double ringWidth; // 0: no ring
};

// Scales the tile from grid units to size. At 256 unsnapped, outer runs from 10 to 246 and inner
// from 16 to 240, with radii 46 and 40. At 16 snapped, the margin 0.625 rounds to 1 and the
// outline 0.375 would round to 0, so the lower bound of 1 keeps it visible.
Tile TileAt(int size, bool snap) {
    const double s = size / kGrid;
    const double margin = snap ? std::round(10 * s) : 10 * s;
    const double outline = snap ? std::max(1.0, std::round(6 * s)) : 6 * s;
    Tile t;
    t.outer = QRectF(margin, margin, size - 2 * margin, size - 2 * margin);
    t.outerRadius = 46 * s;
    t.inner = t.outer.adjusted(outline, outline, -outline, -outline);
    // Taking the outline off the radius keeps the two corners concentric, so the outline has the
    // same thickness around the bend as along the sides.
    t.innerRadius = std::max(0.0, t.outerRadius - outline);
    t.ringWidth = size >= kDetailSize ? outline : 0;
    return t;
}

// Two eighth notes under one beam, rising to the right. snap rounds the stems' and the beam's
// edges to whole pixels, for the small PNGs.
QPainterPath NotesAt(int size, bool snap) {
    // px places an edge and width sizes a thickness. Both round only when snapping, and width also
    // has a least value so that a thin part can't round away to nothing.
    const double s = size / kGrid;
    auto px = [&](double v) { return snap ? std::round(v * s) : v * s; };
    auto width = [&](double v, double least) {
        return snap ? std::max(least, std::round(v * s)) : v * s;
    };
    // Heads are a little larger where there are few pixels to show them.
    const double grow = size <= 24 ? 1.18 : 1.0;
    const double rx = 31 * s * grow;
    const double ry = 22 * s * grow;
    constexpr double kTilt = -24.0; // degrees, counter-clockwise on the screen
    const QPointF heads[] = {QPointF(86 * s, 190 * s), QPointF(170 * s, 168 * s)};

    // The stems stand on the heads' right-hand side and reach up into the beam.
    const double stem = width(16, 1);
    const double beam = width(34, 2);
    // A slanted beam smears into grey over a few pixels, so small icons get a level one.
    const bool level = snap && size <= 24;
    // The tops of the left and right stems. At size 16 both are 50 * 0.0625 = 3.125, rounded to 3;
    // at 256 they are 66 and 44, which gives the beam its rise.
    const double tops[] = {px(level ? 50 : 66), px(level ? 50 : 44)};

    // reach is half the width of the tilted ellipse, measured from its centre to its rightmost
    // point. With rx 31 and ry 22 at 24 degrees it comes to about 29.7, less than rx because the
    // long axis no longer lies flat.
    const double rad = kTilt * M_PI / 180.0;
    const double reach = std::sqrt(rx * rx * std::cos(rad) * std::cos(rad) +
                                   ry * ry * std::sin(rad) * std::sin(rad));

    QPainterPath notes;
    notes.setFillRule(Qt::WindingFill);
    double stemLeft[2] = {};
    for (int i = 0; i < 2; ++i) {
        // The ellipse is built around the origin because the transform applies the rotation first
        // and the translation after it; a head built at its final place would swing around the
        // icon's corner.
        QPainterPath head;
        head.addEllipse(QPointF(0, 0), rx, ry);
        notes = notes.united(
            QTransform().translate(heads[i].x(), heads[i].y()).rotate(kTilt).map(head));
        // Half a grid unit is taken off so the stem's right edge lies just within the head's
        // widest point. At 256 the first stem ends at 86 + 29.7 - 0.5 = 115.2 and starts 16 to the
        // left, at 99.2. Rounding the right edge and subtracting a whole stem width puts both
        // edges on pixel boundaries.
        const double right =
            snap ? std::round(heads[i].x() + reach - 0.5 * s) : heads[i].x() + reach - 0.5 * s;
        stemLeft[i] = right - stem;
        QPainterPath stemPath;
        stemPath.addRect(
            QRectF(QPointF(stemLeft[i], tops[i]), QPointF(right, heads[i].y() - 4 * s)));
        notes = notes.united(stemPath);
    }
    // The beam runs from the first stem's left edge to the second stem's right edge.
    const double x0 = stemLeft[0];
    const double x1 = stemLeft[1] + stem;
    QPainterPath beamPath;
    beamPath.moveTo(x0, tops[0]);
    beamPath.lineTo(x1, tops[1]);
    beamPath.lineTo(x1, tops[1] + beam);
    beamPath.lineTo(x0, tops[0] + beam);
    beamPath.closeSubpath();
    // Heads, stems and beam leave as one merged outline, so each caller can fill them with a
    // single path and the translucent shadow has no darker patches where parts overlap.
    return notes.united(beamPath).simplified();
}

QLinearGradient TileGradient(const Tile& t) {
    QLinearGradient g(t.inner.topLeft(), t.inner.bottomLeft());
    g.setColorAt(0, kTileTop);
    g.setColorAt(1, kTileBottom);
    return g;
}

QString Number(double v) {
    QString text = QString::number(v, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

// Translates a painter path into the commands of an SVG d attribute. Each subpath is closed with Z
// before the next M and at the end, so a triangle reads like "M0 0L4 0L4 3Z"; an empty path gives
// an empty string.
QString PathData(const QPainterPath& path) {
    QString d;
    bool open = false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (open)
                d += u'Z';
            d += QStringLiteral("M%1 %2").arg(Number(e.x), Number(e.y));
            open = true;
            break;
        case QPainterPath::LineToElement:
            d += QStringLiteral("L%1 %2").arg(Number(e.x), Number(e.y));
            break;
        case QPainterPath::CurveToElement: {
            // Qt stores a cubic curve as three elements: the first control point here, then the
            // second control point and the end point as data elements. They are read together, and
            // the index skips the two already used.
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(Number(e.x), Number(e.y), Number(c2.x), Number(c2.y), Number(end.x),
                          Number(end.y));
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    if (open)
        d += u'Z';
    return d;
}

QString Rect(const QRectF& r, double radius, const QString& paint) {
    return QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" %6/>\n")
        .arg(Number(r.x()), Number(r.y()), Number(r.width()), Number(r.height()), Number(radius),
             paint);
}

} // namespace

void Paint(QPainter& p, int size) {
    const bool snap = size < 64;
    const Tile t = TileAt(size, snap);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawRoundedRect(t.outer, t.outerRadius, t.outerRadius);
    p.setBrush(TileGradient(t));
    p.drawRoundedRect(t.inner, t.innerRadius, t.innerRadius);
    if (t.ringWidth > 0) {
        const double half = t.ringWidth / 2;
        // A stroke is centred on its path, so the rectangle moves in by half the ring's width to
        // keep the whole ring on the gradient. At 256 the path runs from 19 to 237 and the 6-unit
        // stroke covers 16 to 22 on the left.
        const QRectF ring = t.inner.adjusted(half, half, -half, -half);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kRing, t.ringWidth));
        p.drawRoundedRect(ring, t.innerRadius - half, t.innerRadius - half);
        p.setPen(Qt::NoPen);
    }
    const QPainterPath notes = NotesAt(size, snap);
    if (size >= kDetailSize) {
        p.setBrush(kShadow);
        // The shadow is the same outline moved down 4 grid units, which is half a pixel at size
        // 32. It has to come before the white notes, which cover all but its lower edge.
        p.drawPath(notes.translated(0, 4.0 * size / kGrid));
    }
    p.setBrush(kNotes);
    p.drawPath(notes);
    p.restore();
}

QString Svg() {
    const int size = static_cast<int>(kGrid);
    const Tile t = TileAt(size, false);
    const QPainterPath notes = NotesAt(size, false);
    // No test for a missing ring is needed here, since 256 is above kDetailSize and ringWidth is
    // 6.
    const double half = t.ringWidth / 2;
    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" "
                          "height=\"256\" viewBox=\"0 0 256 256\">\n"
                          "  <title>Lumvera MP3</title>\n"
                          "  <defs>\n"
                          "    <linearGradient id=\"tile\" gradientUnits=\"userSpaceOnUse\" "
                          "x1=\"0\" y1=\"%1\" x2=\"0\" y2=\"%2\">\n"
                          "      <stop offset=\"0\" stop-color=\"%3\"/>\n"
                          "      <stop offset=\"1\" stop-color=\"%4\"/>\n"
                          "    </linearGradient>\n"
                          "  </defs>\n")
               .arg(Number(t.inner.top()), Number(t.inner.bottom()), kTileTop.name(),
                    kTileBottom.name());
    svg += Rect(t.outer, t.outerRadius, QStringLiteral("fill=\"%1\"").arg(kOutline.name()));
    svg += Rect(t.inner, t.innerRadius, QStringLiteral("fill=\"url(#tile)\""));
    // name() gives #rrggbb without alpha, so the opacity is written on its own: 80 / 255 becomes
    // 0.31 for the ring, and 100 / 255 becomes 0.39 for the shadow below.
    svg += Rect(t.inner.adjusted(half, half, -half, -half), t.innerRadius - half,
                QStringLiteral("fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"%1\" "
                               "stroke-width=\"%2\"")
                    .arg(Number(kRing.alphaF()), Number(t.ringWidth)));
    svg += QStringLiteral("  <path fill=\"%1\" fill-opacity=\"%2\" transform=\"translate(0 4)\" "
                          "d=\"%3\"/>\n")
               .arg(kShadow.name(), Number(kShadow.alphaF()), PathData(notes));
    svg += QStringLiteral("  <path fill=\"%1\" d=\"%2\"/>\n").arg(kNotes.name(), PathData(notes));
    svg += QStringLiteral("</svg>\n");
    return svg;
}

} // namespace icon
