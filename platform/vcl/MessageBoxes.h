#pragma once
// The two boxes the program shows: the error box for an exception that left a handler, and
// the plain message dialog. Both are modal, captioned with the application title and have one
// OK button. Tests find them as the active modal widget by their object names.
#include <QString>

namespace vcl {

inline constexpr const char* kErrorBoxName = "ErrorBox";
inline constexpr const char* kMessageBoxName = "ShowMessageBox";
// The error box's button for what its error offers.
inline constexpr const char* kErrorOfferButtonName = "ErrorBoxOffer";

class ErrorOffer;

// The message as the error box shows it: a "." is appended when the last character sorts
// after ".", so "No MCI device open" reads "No MCI device open." and "Done!" stays as it is.
QString errorBoxText(const QString& message);

void showErrorBox(const QString& message);
// The error box with a button for the offer too, when it has a text; the offer is taken when
// the box is closed with that button.
void showErrorBoxWithOffer(const QString& message, const ErrorOffer& offer);
void showMessage(const QString& text);

} // namespace vcl
