#pragma once
// The application object's title: the text of the program's task-bar entry and the caption of
// every message box the program shows. On Linux the task-bar text is the main window's title,
// so setting the title sets both at once.
#include <QString>

class QWidget;

namespace vcl {

void setMainWindow(QWidget* window);
QWidget* MainWindow();

void setApplicationTitle(const QString& title);
QString applicationTitle();

} // namespace vcl
