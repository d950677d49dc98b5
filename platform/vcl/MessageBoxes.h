#pragma once
// The two boxes the program shows: the error box for an exception that left a handler, and
// the plain message dialog. Both are modal, captioned with the application title and have one
// OK button. Tests find them as the active modal widget by their object names.
#include <QString>

namespace vcl {

inline constexpr const char* kErrorBoxName = "ErrorBox";
inline constexpr const char* kMessageBoxName = "ShowMessageBox";

// The message as the error box shows it: a "." is appended when the last character sorts
// after ".", so "No MCI device open" reads "No MCI device open." and "Done!" stays as it is.
QString errorBoxText(const QString& message);

void showErrorBox(const QString& message);
void showMessage(const QString& text);

} // namespace vcl
