#include "Application.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace vcl {
namespace {
// The one main window, as Qt's own qApp is the one application: the boxes and the title go
// there.
QPointer<QWidget> g_mainWindow;
// The title is the application object's own, kept as one of its properties.
constexpr const char* kTitleProperty = "lumveraApplicationTitle";
} // namespace

void setMainWindow(QWidget* window) {
    g_mainWindow = window;
    const QString title = applicationTitle();
    if (g_mainWindow && !title.isNull())
        g_mainWindow->setWindowTitle(title);
}

QWidget* MainWindow() {
    return g_mainWindow;
}

void setApplicationTitle(const QString& title) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(kTitleProperty, title);
    if (g_mainWindow)
        g_mainWindow->setWindowTitle(title);
}

QString applicationTitle() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app ? app->property(kTitleProperty).toString() : QString();
}

} // namespace vcl
