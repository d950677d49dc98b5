// Draws Lumvera MP3's application icon for the desktop's icon theme: a blue tile with two white
// beamed notes, as PNGs at the hicolor sizes and as a scalable SVG.
//
//   icongen OUTDIR      writes OUTDIR/hicolor/NxN/apps/lumvera-mp3.png and
//                       OUTDIR/hicolor/scalable/apps/lumvera-mp3.svg
//
// PNGs and SVG come from the same shapes. The tile is a mid-tone between a dark outline and a
// light inner ring, so it stands out on a dark panel as on a light one. At the small sizes the
// stems and the beam are snapped to whole pixels, so the notes stay crisp instead of grey.
#include "IconShapes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

bool WritePng(const QString& root, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        icon::Paint(p, size);
    }
    const QString dir = root + QStringLiteral("/hicolor/%1x%1/apps").arg(size);
    const QString file = dir + QStringLiteral("/lumvera-mp3.png");
    if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
        std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

bool WriteSvg(const QString& root) {
    const QString dir = root + QStringLiteral("/hicolor/scalable/apps");
    const QString file = dir + QStringLiteral("/lumvera-mp3.svg");
    QFile out(file);
    if (!QDir().mkpath(dir) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(icon::Svg().toUtf8()) < 0) {
        std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    bool ok = WriteSvg(root);
    for (int size : icon::kSizes)
        ok = WritePng(root, size) && ok;
    return ok ? 0 : 1;
}
