#include "ListItemDelegate.h"

#include <QPainter>
#include <algorithm>

namespace vcl {
namespace {

constexpr int kFullSteps = 3; // levels indented by a full step
constexpr int kFullStep = 8;
constexpr int kSmallSteps = 17; // then this many small steps, then no more indent
constexpr int kSmallStep = 2;

} // namespace

int indentForLevel(int level) {
    const int full = std::clamp(level, 0, kFullSteps);
    const int small = std::clamp(level - kFullSteps, 0, kSmallSteps);
    return full * kFullStep + small * kSmallStep;
}

ListItemDelegate::ListItemDelegate(const int& height, QObject* parent)
    : QStyledItemDelegate(parent), m_height(height) {}

QSize ListItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(m_height);
    size.setWidth(size.width() + indentForLevel(index.data(kLevelRole).toInt()));
    return size;
}

void ListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem row(option);
    row.rect.adjust(indentForLevel(index.data(kLevelRole).toInt()), 0, 0, 0);
    // Some styles draw the focus frame only after a key moved the focus, some never; the mark
    // below is drawn whenever the list has the focus.
    const bool focused = option.state & QStyle::State_HasFocus;
    row.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, row, index);
    if (!focused)
        return;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    QPen pen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    pen.setStyle(Qt::DotLine);
    pen.setWidth(1);
    painter->save();
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(row.rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace vcl
