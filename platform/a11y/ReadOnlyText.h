#pragma once
// One line of shown text as a screen reader reads a control's text: read-only, without a caret
// or a selection, and without words a reader would step through apart (every unit of it is the
// whole line). A control's accessible interface derives from it and says what is shown.
#include <QAccessible>
#include <QString>

namespace a11y {

class ReadOnlyText : public QAccessibleTextInterface {
public:
    QString text(int start, int end) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int* start, int* end) const override;
    int selectionCount() const override;
    void addSelection(int start, int end) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int start, int end) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;

protected:
    // The line as the control shows it now.
    virtual QString shownText() const = 0;
};

} // namespace a11y
