#include "TspSkinLabel.h"

#include "SkinAccessible.h"
#include "SkinFocus.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

TspSkinLabel::TspSkinLabel(QWidget* parent) : QWidget(parent) {
    skin::installAccessibility();
    setFocusPolicy(Qt::NoFocus);
}

void TspSkinLabel::SetCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    textChanged();
}

void TspSkinLabel::setElide(bool elide) {
    if (elide == m_elide)
        return;
    m_elide = elide;
    if (!elide)
        setToolTip({});
    textChanged();
}

void TspSkinLabel::setLink(bool link) {
    m_link = link;
    update();
}

void TspSkinLabel::setAccessibleLabel(const QString& label) {
    m_accessibleLabel = label;
    textChanged();
}

QString TspSkinLabel::accessibleText() const {
    if (!accessibleName().isEmpty())
        return accessibleName();
    const QString text = m_caption.trimmed();
    if (m_accessibleLabel.isEmpty())
        return text;
    //: A label's text to a screen reader: what it is (%1, e.g. "Title"), then the text (%2).
    return tr("%1: %2").arg(m_accessibleLabel, text);
}

void TspSkinLabel::SkinChanged() {
    textChanged();
}

void TspSkinLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    textChanged();
}

TspSkinLabel::TextLayout TspSkinLabel::layoutText() const {
    TextLayout layout{rect(), font()};
    if (const skin::SkinElement* element = Element()) {
        layout.font = element->Font(QStringLiteral("font"), font());
        // The text keeps the indent from both sides of the field, so a long one stops short
        // of the field's right border as it starts clear of its left one.
        const int indent = element->Int(QStringLiteral("indent"), 0, 0, width() / 2);
        layout.rect.adjust(indent, 0, -indent, 0);
    }
    return layout;
}

QString TspSkinLabel::shownText() const {
    return shown().text;
}

TspSkinLabel::Shown TspSkinLabel::shown() const {
    QString text = m_caption;
    if (m_skipLeadingBlanks) {
        qsizetype first = 0;
        while (first < text.size() && text.at(first) == QLatin1Char(' '))
            ++first;
        text.remove(0, first);
    }
    if (!m_elide)
        return {text, false};
    const TextLayout layout = layoutText();
    const QFontMetrics metrics(layout.font);
    const int room = std::max(0, layout.rect.width());
    if (metrics.horizontalAdvance(text) <= room)
        return {text, false};
    // Three plain dots, which every font has and every reader says as "dot dot dot"; the
    // longest start of the text that fits with them is found by halving, as a tag value can
    // be long and the label is drawn often.
    const QString dots = QStringLiteral("...");
    qsizetype fits = 0, tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        if (metrics.horizontalAdvance(text.left(middle) + dots) <= room)
            fits = middle;
        else
            tooLong = middle;
    }
    if (fits > 0 && text.at(fits - 1).isHighSurrogate())
        --fits;
    QString shown = text.left(fits);
    while (!shown.isEmpty() && shown.back().isSpace())
        shown.chop(1);
    return {shown + dots, true};
}

void TspSkinLabel::setSkipsLeadingBlanks(bool skip) {
    if (skip == m_skipLeadingBlanks)
        return;
    m_skipLeadingBlanks = skip;
    textChanged();
}

void TspSkinLabel::textChanged() {
    if (m_elide) {
        setToolTip(shown().cut ? m_caption : QString());
    }
    update();
    // Only a new name is told: a label named for good (the time) changes its text every
    // second, which a reader asks for when it wants it rather than hearing it each time.
    const QString name = accessibleText();
    if (name != m_toldName && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    m_toldName = name;
}

void TspSkinLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const skin::SkinElement* element = Element();
    const TextLayout layout = layoutText();
    if (element) {
        if (const skin::SkinPicture* background = element->Picture()) {
            p.save();
            ApplyTransparency(p);
            background->Draw(p, rect());
            p.restore();
        }
        p.setPen(element->Color(QStringLiteral("color"), palette().windowText().color()));
    } else if (DrawDefault) {
        p.setPen(palette().windowText().color());
    } else {
        return;
    }
    p.setFont(layout.font);
    p.drawText(layout.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
    if (hasFocus())
        skin::paintFocusMark(p, rect(), element, this);
}

void TspSkinLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void TspSkinLabel::keyPressEvent(QKeyEvent* event) {
    const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                       event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
    if (m_link && press && !event->isAutoRepeat() &&
        !(event->modifiers() & ~(Qt::KeypadModifier))) {
        emit Click();
        return;
    }
    QWidget::keyPressEvent(event);
}
