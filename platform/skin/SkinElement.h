#pragma once
// One section of a skin.ini with the pictures it names already loaded. Every number read from
// it is clamped to what the window can use (SkinLimits.h), so no sum of skin numbers overflows.
#include "SkinLimits.h"
#include "SkinPicture.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>

namespace skin {

class SkinElement {
public:
    QString Name() const { return m_name; }
    bool Has(const QString& key) const { return m_values.contains(key); }
    QString Value(const QString& key, const QString& fallback = {}) const;
    // A whole number clamped to [minimum, maximum]; fallback where the key is missing or is no
    // number at all.
    int Int(const QString& key, int fallback, int minimum = -kMaxSkinNumber,
            int maximum = kMaxSkinNumber) const;
    // "x,y,w,h"; an invalid rectangle where the key is missing or malformed or the size is not
    // positive. Places and sizes are clamped to +-kMaxSkinNumber.
    QRect Rect(const QString& key) const;
    // "l,t,r,b" or one number for all four sides, each clamped to [0, kMaxSkinNumber]; none
    // where a side is negative or malformed.
    QMargins Margins(const QString& key) const;
    // "#rrggbb", "#aarrggbb" or an SVG colour name.
    QColor Color(const QString& key, const QColor& fallback) const;
    // "family,size[px],bold,italic": a size without "px" is in points.
    QFont Font(const QString& key, const QFont& fallback) const;
    // A key ending in "picture"; nullptr where the element names none.
    const SkinPicture* Picture(const QString& key = QStringLiteral("picture")) const;

    // The face of a button in its state: "disabledpicture", "pressedpicture" or "hotpicture"
    // where the element has one for that state, else its "picture".
    const SkinPicture* StatePicture(bool enabled, bool down, bool hot) const;

private:
    friend class SkinLoader;
    QString m_name;
    QHash<QString, QString> m_values;
    QHash<QString, SkinPicture> m_pictures;
};

} // namespace skin
