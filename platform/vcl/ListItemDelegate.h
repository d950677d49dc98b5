#pragma once
// How the browser lists draw a row: the fixed row height of the platform's list boxes, the
// folder list's indent by level, and a focus mark on the row that has the keyboard focus,
// drawn here so that it shows under every style.
#include <QStyledItemDelegate>

namespace vcl {

// Item data of the browser lists.
inline constexpr int kBytesRole = Qt::UserRole;     // the name or path as the file system's bytes
inline constexpr int kLevelRole = Qt::UserRole + 1; // depth below the volume root

// Indent in pixels of a row at level: full steps for the first levels, then small ones, and
// none past a depth, so that a name deep down keeps room to be read.
int indentForLevel(int level);

class ListItemDelegate : public QStyledItemDelegate {
public:
    ListItemDelegate(const int& height, QObject* parent);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const int& m_height;
};

} // namespace vcl
