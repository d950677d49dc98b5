#pragma once
// A skin folder made in a private temporary folder: a skin.ini and solid-colour pictures.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

class SkinFolder {
public:
    SkinFolder() { QDir(m_root.path()).mkpath(QStringLiteral("skin")); }

    QString Root() const { return m_root.path(); }
    QString Folder() const { return m_root.path() + QStringLiteral("/skin"); }
    QString Ini() const { return Folder() + QStringLiteral("/skin.ini"); }

    void WriteIni(const QByteArray& text) const { Write(Ini(), text); }

    // A picture of one colour; name is relative to the skin folder unless absolute.
    QString Picture(const QString& name, QSize size, const QColor& color) const {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(color);
        const QString path = name.startsWith(u'/') ? name : Folder() + u'/' + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        image.save(path, "PNG");
        return path;
    }

    static void Write(const QString& path, const QByteArray& data) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(data);
    }

private:
    QTemporaryDir m_root;
};

inline bool Near(QRgb a, QColor b, int tolerance = 2) {
    return std::abs(qRed(a) - b.red()) <= tolerance &&
           std::abs(qGreen(a) - b.green()) <= tolerance &&
           std::abs(qBlue(a) - b.blue()) <= tolerance;
}

// How many pixels of the image are near the colour.
inline int CountNear(const QImage& image, QColor color, int tolerance = 40) {
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += Near(img.pixel(x, y), color, tolerance) ? 1 : 0;
    return n;
}
