#include "Application.h"

#include <QPointer>
#include <QWidget>

namespace vcl {
namespace {
QPointer<QWidget> g_mainWindow;
QString g_title;
} // namespace

void SetMainWindow(QWidget* window) {
    g_mainWindow = window;
    if (g_mainWindow && !g_title.isNull())
        g_mainWindow->setWindowTitle(g_title);
}

QWidget* MainWindow() {
    return g_mainWindow;
}

void SetApplicationTitle(const QString& title) {
    g_title = title;
    if (g_mainWindow)
        g_mainWindow->setWindowTitle(title);
}

QString ApplicationTitle() {
    return g_title;
}

} // namespace vcl
