#pragma once
// What a screen reader learns of the skin's widgets that draw themselves. Buttons are Qt's own
// buttons and need only their names; labels draw their text themselves, so they get an
// interface of their own: static text (a link where the label is one) whose name is its text.
// The hint window is a tooltip named by the hint it shows.

namespace skin {

// Makes the skin's accessible interfaces known to Qt; every skin widget calls it, the first
// call does the work.
void installAccessibility();

} // namespace skin
