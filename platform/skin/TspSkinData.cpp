#include "TspSkinData.h"

#include "SkinIni.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <stdexcept>

namespace skin {

QString SkinElement::Value(const QString& key, const QString& fallback) const {
    return m_values.value(key, fallback);
}

int SkinElement::Int(const QString& key, int fallback) const {
    bool ok = false;
    const int v = m_values.value(key).toInt(&ok);
    return ok ? v : fallback;
}

static QList<int> Numbers(const QString& text, bool* ok) {
    QList<int> out;
    *ok = true;
    for (const QString& part : text.split(u',')) {
        bool partOk = false;
        out.append(part.trimmed().toInt(&partOk));
        *ok = *ok && partOk;
    }
    return out;
}

QRect SkinElement::Rect(const QString& key) const {
    bool ok = false;
    const QList<int> n = Numbers(m_values.value(key), &ok);
    if (!ok || n.size() != 4 || n[2] <= 0 || n[3] <= 0)
        return {};
    return QRect(n[0], n[1], n[2], n[3]);
}

QMargins SkinElement::Margins(const QString& key) const {
    bool ok = false;
    const QList<int> n = Numbers(m_values.value(key), &ok);
    if (!ok)
        return {};
    for (int v : n)
        if (v < 0)
            return {};
    if (n.size() == 1)
        return QMargins(n[0], n[0], n[0], n[0]);
    if (n.size() == 4)
        return QMargins(n[0], n[1], n[2], n[3]);
    return {};
}

QColor SkinElement::Color(const QString& key, const QColor& fallback) const {
    const QColor c = QColor::fromString(m_values.value(key));
    return c.isValid() ? c : fallback;
}

QFont SkinElement::Font(const QString& key, const QFont& fallback) const {
    const QStringList parts = m_values.value(key).split(u',', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return fallback;
    QFont font = fallback;
    font.setFamilies({parts[0].trimmed()});
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString p = parts[i].trimmed().toLower();
        bool ok = false;
        if (p == u"bold")
            font.setBold(true);
        else if (p == u"italic")
            font.setItalic(true);
        else if (p.endsWith(u"px")) {
            const int px = p.chopped(2).toInt(&ok);
            if (ok && px > 0)
                font.setPixelSize(px);
        } else {
            const qreal pt = p.toDouble(&ok);
            if (ok && pt > 0)
                font.setPointSizeF(pt);
        }
    }
    return font;
}

const SkinPicture* SkinElement::Picture(const QString& key) const {
    const auto it = m_pictures.constFind(key);
    return it == m_pictures.constEnd() ? nullptr : &it.value();
}

// Reads one skin folder. Every failure is an exception that names the skin and the picture.
class SkinLoader {
public:
    explicit SkinLoader(const QString& iniPath) : m_iniPath(iniPath) {}

    QHash<QString, SkinElement> Load() {
        QHash<QString, SkinElement> elements;
        const QFileInfo info(m_iniPath);
        // Only a regular file is read: a FIFO or device would block the start.
        if (!info.isFile() || !info.isReadable())
            return elements;
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return elements;
        const IniFile ini = ParseIni(file.readAll());
        m_folder = QFileInfo(info.absolutePath()).canonicalFilePath();

        for (auto section = ini.constBegin(); section != ini.constEnd(); ++section) {
            SkinElement element;
            element.m_name = section.key();
            element.m_values = section.value();
            const QMargins margins = element.Margins(QStringLiteral("margins"));
            for (auto kv = section.value().constBegin(); kv != section.value().constEnd(); ++kv) {
                if (!kv.key().endsWith(u"picture") || kv.value().isEmpty())
                    continue;
                element.m_pictures.insert(kv.key(), LoadPicture(kv.value(), margins));
            }
            elements.insert(element.m_name, std::move(element));
        }
        return elements;
    }

private:
    [[noreturn]] void Fail(const QString& what) const {
        throw std::runtime_error(QStringLiteral("Skin %1: %2")
                                     .arg(QDir::toNativeSeparators(m_iniPath), what)
                                     .toStdString());
    }

    // The picture's path inside the skin folder; anything that would read elsewhere fails.
    QString Resolve(const QString& name, bool required) const {
        if (QDir::isAbsolutePath(name) || name.startsWith(u'~'))
            Fail(QStringLiteral("the picture name \"%1\" is an absolute path; pictures must lie "
                                "in the skin's folder")
                     .arg(name));
        if (name.split(u'/').contains(QStringLiteral("..")))
            Fail(
                QStringLiteral("the picture name \"%1\" leads out of the skin's folder").arg(name));
        if (m_folder.isEmpty())
            Fail(QStringLiteral("cannot open the skin's folder"));
        const QFileInfo info(m_folder + u'/' + name);
        if (!info.exists()) {
            if (!required)
                return {};
            Fail(QStringLiteral("cannot open the picture \"%1\": no such file").arg(name));
        }
        const QString real = info.canonicalFilePath();
        if (real.isEmpty() || !real.startsWith(m_folder + u'/'))
            Fail(QStringLiteral("the picture \"%1\" leads out of the skin's folder").arg(name));
        if (!info.isFile())
            Fail(QStringLiteral("cannot open the picture \"%1\": not a file").arg(name));
        return real;
    }

    QPixmap Read(const QString& name, const QString& path) const {
        QImageReader reader(path);
        QImage image = reader.read();
        if (image.isNull())
            Fail(QStringLiteral("cannot open the picture \"%1\": %2")
                     .arg(name, reader.errorString()));
        return QPixmap::fromImage(std::move(image)); // takes the pixels over instead of a copy
    }

    // The dense copy is only checked here (that it is a picture, from its header) and kept as
    // its bytes: the painter that needs it decodes it.
    QByteArray ReadDense(const QString& name, const QString& path) const {
        QFile file(path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        QBuffer buffer(&bytes);
        // The suffix names the format, as it does for a picture read from its path.
        QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
        if (bytes.isEmpty() || !reader.canRead() || !reader.size().isValid())
            Fail(QStringLiteral("cannot open the picture \"%1\": %2")
                     .arg(name, bytes.isEmpty() ? file.errorString() : reader.errorString()));
        return bytes;
    }

    static QString DenseName(const QString& name) {
        const qsizetype slash = name.lastIndexOf(u'/');
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot <= slash + 1)
            return name + QStringLiteral("@2x");
        return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
    }

    SkinPicture LoadPicture(const QString& name, const QMargins& margins) const {
        QPixmap normal = Read(name, Resolve(name, true));
        QByteArray dense;
        const QString denseName = DenseName(name);
        const QString densePath = Resolve(denseName, false);
        if (!densePath.isEmpty())
            dense = ReadDense(denseName, densePath);
        return SkinPicture::WithDenseFile(std::move(normal), std::move(dense),
                                          QFileInfo(densePath).suffix().toLatin1(), margins);
    }

    QString m_iniPath;
    QString m_folder;
};

} // namespace skin

TspSkinData::TspSkinData(QObject* parent) : QObject(parent) {}
TspSkinData::~TspSkinData() = default;

void TspSkinData::LoadFromFile(const QString& path) {
    m_elements.clear();
    m_fileName = path;
    try {
        m_elements = skin::SkinLoader(path).Load();
    } catch (...) {
        m_elements.clear();
        emit SkinChanged();
        throw;
    }
    emit SkinChanged();
}

bool TspSkinData::Empty() const {
    return m_elements.isEmpty();
}

const skin::SkinElement* TspSkinData::Element(const QString& name) const {
    const auto it = m_elements.constFind(name.toLower());
    return it == m_elements.constEnd() ? nullptr : &it.value();
}
