/*
 * Answers accessibility text queries from the string shownText() returns, fetched anew when
 * needed, so offsets hold only while the line is unchanged. Caret and selection queries give fixed
 * empty answers, and requests to change them or to scroll do nothing. Whatever the offset or
 * boundary type, the unit found is the whole line.
 */
#include "ReadOnlyText.h"

#include <QPoint>
#include <QRect>

namespace a11y {

QString ReadOnlyText::text(int start, int end) const {
    // mid takes a length, not an end: 2 to 5 reads three characters.
    return shownText().mid(start, end - start);
}

int ReadOnlyText::characterCount() const {
    return int(shownText().size());
}

void ReadOnlyText::selection(int, int* start, int* end) const {
    *start = *end = 0;
}

int ReadOnlyText::selectionCount() const {
    return 0;
}

void ReadOnlyText::addSelection(int, int) {}

void ReadOnlyText::removeSelection(int) {}

void ReadOnlyText::setSelection(int, int, int) {}

int ReadOnlyText::cursorPosition() const {
    return 0;
}

void ReadOnlyText::setCursorPosition(int) {}

QRect ReadOnlyText::characterRect(int) const {
    return {};
}

int ReadOnlyText::offsetAtPoint(const QPoint&) const {
    return -1;
}

void ReadOnlyText::scrollToSubstring(int, int) {}

QString ReadOnlyText::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QString ReadOnlyText::textAtOffset(int, QAccessible::TextBoundaryType, int* startOffset,
                                   int* endOffset) const {
    // One copy serves both length and text, so the offsets match what is returned.
    const QString shown = shownText();
    *startOffset = 0;
    *endOffset = int(shown.size());
    return shown;
}

QString ReadOnlyText::textBeforeOffset(int, QAccessible::TextBoundaryType, int* startOffset,
                                       int* endOffset) const {
    *startOffset = *endOffset = -1;
    return {};
}

QString ReadOnlyText::textAfterOffset(int, QAccessible::TextBoundaryType, int* startOffset,
                                      int* endOffset) const {
    *startOffset = *endOffset = -1;
    return {};
}

} // namespace a11y
