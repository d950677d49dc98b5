/*
 * Shows the modal boxes through one helper, runBox, which blocks until the box is closed; error
 * messages pass through errorBoxText first, while a plain message is shown as it came and centred
 * on the primary screen.
 */
#include "MessageBoxes.h"

#include "Application.h"
#include "ErrorOffer.h"
#include "FocusReturn.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace vcl {

// Compares UTF-16 code units: "Track 7" gets a dot because '7' (U+0037) is above '.' (U+002E), a
// text ending in ")" (U+0029) gets none. back() needs the test for an empty message before it.
QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar('.'))
        return message + '.';
    return message;
}

namespace {
void runBox(QMessageBox::Icon icon, const char* name, const QString& text, bool centreOnScreen,
            const ErrorOffer* offer = nullptr) {
    // Declared before the box, so it is destroyed after it.
    const FocusReturn focusBack(nullptr);
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok,
                    centreOnScreen ? nullptr : MainWindow());
    box.setObjectName(name);
    QPushButton* offerButton = nullptr;
    if (offer && !offer->offerText().isEmpty()) {
        offerButton = box.addButton(offer->offerText(), QMessageBox::AcceptRole);
        offerButton->setObjectName(kErrorOfferButtonName);
        box.setDefaultButton(offerButton);
    }
    if (centreOnScreen) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // Sized before it is centred, as moveCenter works from the frame's current size.
            box.adjustSize();
            QRect r = box.frameGeometry();
            r.moveCenter(screen->availableGeometry().center());
            box.move(r.topLeft());
        }
    }
    box.exec();
    // exec has returned by now, so the offer runs with the box closed; the caller's offer has to
    // live until then.
    if (offerButton && box.clickedButton() == offerButton)
        offer->takeOffer();
}
} // namespace

void showErrorBox(const QString& message) {
    runBox(QMessageBox::Critical, kErrorBoxName, errorBoxText(message), false);
}

void showErrorBoxWithOffer(const QString& message, const ErrorOffer& offer) {
    runBox(QMessageBox::Critical, kErrorBoxName, errorBoxText(message), false, &offer);
}

void showMessage(const QString& text) {
    runBox(QMessageBox::NoIcon, kMessageBoxName, text, true);
}

} // namespace vcl
