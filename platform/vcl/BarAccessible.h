#pragma once
// What a screen reader learns of the volume bar: a slider (it sets a value, it does not show
// progress) with its range and position, which steps up and down on request as its arrow keys
// do.

namespace vcl {

// Makes the bar's accessible interface known to Qt; every bar calls it, the first call does
// the work.
void installBarAccessibility();

} // namespace vcl
