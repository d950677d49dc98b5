#pragma once
// One skin: a skin.ini whose sections are elements, and the pictures those elements name.
#include "SkinPicture.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QRect>
#include <QString>

namespace skin {

// One section of a skin.ini with the pictures it names already loaded.
class SkinElement {
public:
    QString Name() const { return m_name; }
    bool Has(const QString& key) const { return m_values.contains(key); }
    QString Value(const QString& key, const QString& fallback = {}) const;
    int Int(const QString& key, int fallback) const;
    // "x,y,w,h"; an invalid rectangle where the key is missing or malformed.
    QRect Rect(const QString& key) const;
    // "l,t,r,b" or one number for all four sides.
    QMargins Margins(const QString& key) const;
    // "#rrggbb", "#aarrggbb" or an SVG colour name.
    QColor Color(const QString& key, const QColor& fallback) const;
    // "family,size[px],bold,italic": a size without "px" is in points.
    QFont Font(const QString& key, const QFont& fallback) const;
    // A key ending in "picture"; nullptr where the element names none.
    const SkinPicture* Picture(const QString& key = QStringLiteral("picture")) const;

private:
    friend class SkinLoader;
    QString m_name;
    QHash<QString, QString> m_values;
    QHash<QString, SkinPicture> m_pictures;
};

} // namespace skin

// One skin, loaded from a skin.ini and the pictures it names in the same folder.
class TspSkinData : public QObject {
    Q_OBJECT
public:
    explicit TspSkinData(QObject* parent = nullptr);
    ~TspSkinData() override;

    // Replaces the skin. A missing or unreadable file is no error and gives a skin without
    // elements. A picture it names that can't be read throws std::runtime_error and leaves
    // this object empty. Every bound control has taken the new skin when this returns.
    void LoadFromFile(const QString& path);
    bool Empty() const;

    // The element of that name (section names are case-insensitive), nullptr if none.
    const skin::SkinElement* Element(const QString& name) const;
    QString FileName() const { return m_fileName; }

signals:
    void SkinChanged();

private:
    QHash<QString, skin::SkinElement> m_elements;
    QString m_fileName;
};
