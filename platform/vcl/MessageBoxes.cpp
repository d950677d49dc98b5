#include "MessageBoxes.h"

#include "Application.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace vcl {

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar('.'))
        return message + '.';
    return message;
}

namespace {
void runBox(QMessageBox::Icon icon, const char* name, const QString& text, bool centreOnScreen) {
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok,
                    centreOnScreen ? nullptr : MainWindow());
    box.setObjectName(name);
    if (centreOnScreen) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            box.adjustSize();
            QRect r = box.frameGeometry();
            r.moveCenter(screen->availableGeometry().center());
            box.move(r.topLeft());
        }
    }
    box.exec();
}
} // namespace

void showErrorBox(const QString& message) {
    runBox(QMessageBox::Critical, kErrorBoxName, errorBoxText(message), false);
}

void showMessage(const QString& text) {
    runBox(QMessageBox::NoIcon, kMessageBoxName, text, true);
}

} // namespace vcl
