// Makes the reference pictures of the skinned window at a dense scale:
//
//   skinshot SKINS_FOLDER SCALE OUTPUT.png
//
// The window laid out like the player's is drawn with both skins at twice its size, where each
// skin picture is its @2x copy pixel for pixel, and that picture is shrunk smoothly to SCALE.
// So the reference shows what the @2x pictures look like at that scale, whatever the engine
// does at it; the screenshot tests compare the engine's drawing with it. Texts and glyphs are
// left out: they are drawn afresh at each scale, not shrunk, and would hide the pictures.
#include "PicturesOnly.h"
#include "PreviewWindow.h"

#include <QApplication>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bool ok = false;
    const qreal scale = argc == 4 ? QString::fromLocal8Bit(argv[2]).toDouble(&ok) : 0;
    if (!ok || scale <= 0 || scale > 2) {
        std::fprintf(stderr, "usage: %s SKINS_FOLDER SCALE(0..2] OUTPUT.png\n", argv[0]);
        return 2;
    }
    PreviewWindow window(false);
    try {
        window.LoadSkins(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    ShowPicturesOnly(window);
    window.show();

    QImage dense(window.size() * 2, QImage::Format_ARGB32_Premultiplied);
    dense.fill(Qt::transparent);
    dense.setDevicePixelRatio(2);
    {
        QPainter p(&dense);
        window.render(&p);
    }
    const QSize size(int(std::lround(window.width() * scale)),
                     int(std::lround(window.height() * scale)));
    QImage out = dense.size() == size
                     ? dense
                     : dense.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out.setDevicePixelRatio(1);
    if (!out.convertToFormat(QImage::Format_RGB32).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
