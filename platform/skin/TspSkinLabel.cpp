#include "TspSkinLabel.h"

#include "SkinAccessible.h"
#include "SkinFocus.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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
    return m_accessibleLabel.isEmpty() ? text : m_accessibleLabel + QStringLiteral(": ") + text;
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
    if (!m_elide)
        return m_caption;
    const TextLayout layout = layoutText();
    return QFontMetrics(layout.font)
        .elidedText(m_caption, Qt::ElideRight, std::max(0, layout.rect.width()));
}

void TspSkinLabel::textChanged() {
    if (m_elide) {
        const bool cut = shownText() != m_caption;
        setToolTip(cut ? m_caption : QString());
    }
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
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
