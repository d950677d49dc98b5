#pragma once
// What a screen reader learns of the browser's combo boxes: their own name ("Drive", "File
// type") and the choice they show as their value and text. Qt's own interface for a combo box
// on Linux gives the shown choice as its name, so a reader would hear only the choice and
// never what it is a choice of.

namespace vcl {

// Makes the interface known to Qt; every browser combo box calls it, the first call does the
// work.
void installComboAccessibility();

} // namespace vcl
