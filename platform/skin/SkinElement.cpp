#include "SkinElement.h"

#include <QList>
#include <algorithm>

namespace skin {

namespace {

// A number as written in the skin, clamped. Text that is a number too large for a long long
// still counts as a number (at the end of the range it points to), so "99999999999999999999"
// is as far as a skin can go, not a silent fallback.
std::optional<int> ParseNumber(QStringView text, int minimum, int maximum) {
    text = text.trimmed();
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (ok)
        return int(std::clamp<qlonglong>(v, minimum, maximum));
    const QStringView digits = text.startsWith(u'-') || text.startsWith(u'+') ? text.mid(1) : text;
    if (digits.isEmpty() ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return text.startsWith(u'-') ? minimum : maximum;
}

// A comma-separated list of numbers, each clamped; empty where any part is no number.
QList<int> Numbers(const QString& text, int minimum, int maximum) {
    QList<int> out;
    for (QStringView part : QStringView(text).split(u',')) {
        const std::optional<int> n = ParseNumber(part, minimum, maximum);
        if (!n)
            return {};
        out.append(*n);
    }
    return out;
}

} // namespace

QString SkinElement::Value(const QString& key, const QString& fallback) const {
    return m_values.value(key, fallback);
}

int SkinElement::Int(const QString& key, int fallback, int minimum, int maximum) const {
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return fallback;
    return ParseNumber(it.value(), minimum, maximum).value_or(fallback);
}

QRect SkinElement::Rect(const QString& key) const {
    const QList<int> n = Numbers(m_values.value(key), -kMaxSkinNumber, kMaxSkinNumber);
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0)
        return {};
    return QRect(n[0], n[1], n[2], n[3]);
}

QMargins SkinElement::Margins(const QString& key) const {
    // Parsed with room below zero so that a negative side is seen and refused, not clamped.
    const QList<int> n = Numbers(m_values.value(key), -1, kMaxSkinNumber);
    if (std::any_of(n.begin(), n.end(), [](int v) { return v < 0; }))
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
    // Larger letters than this fit no control of the window.
    constexpr int kMaxPixels = 200;
    constexpr qreal kMaxPoints = 150;
    const QStringList parts = m_values.value(key).split(u',', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return fallback;
    QFont font = fallback;
    font.setFamilies({parts[0].trimmed()});
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString p = parts[i].trimmed().toLower();
        if (p == u"bold") {
            font.setBold(true);
        } else if (p == u"italic") {
            font.setItalic(true);
        } else if (p.endsWith(u"px")) {
            if (const std::optional<int> px = ParseNumber(p.chopped(2), 0, kMaxPixels);
                px && *px > 0)
                font.setPixelSize(*px);
        } else {
            bool ok = false;
            const qreal pt = p.toDouble(&ok);
            if (ok && pt > 0) // NaN fails this too
                font.setPointSizeF(std::min(pt, kMaxPoints));
        }
    }
    return font;
}

const SkinPicture* SkinElement::Picture(const QString& key) const {
    const auto it = m_pictures.constFind(key);
    return it == m_pictures.constEnd() ? nullptr : &it.value();
}

const SkinPicture* SkinElement::StatePicture(bool enabled, bool down, bool hot) const {
    const SkinPicture* picture = nullptr;
    if (!enabled)
        picture = Picture(QStringLiteral("disabledpicture"));
    else if (down)
        picture = Picture(QStringLiteral("pressedpicture"));
    else if (hot)
        picture = Picture(QStringLiteral("hotpicture"));
    return picture ? picture : Picture();
}

} // namespace skin
