#pragma once
// Chooses a file in Qt's own file dialog the way a person does: the name typed into the name
// field, then Open. The dialog's folder model loads in the background and, until it has, may
// replace the typed name or take the folder for the choice; so the choice is made again until
// the dialog has closed. A dialog that still refuses after a few seconds is cancelled, so that
// a broken test fails instead of hanging in the dialog's event loop.
#include <QAbstractItemView>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace testsupport {

inline void ChooseInDialog(QWidget* w, const QString& path, int triesLeft = 100) {
    QPointer<QFileDialog> dialog = qobject_cast<QFileDialog*>(w);
    if (!dialog)
        return;
    if (triesLeft <= 0) {
        dialog->reject();
        return;
    }
    // A selection left in the list (the file chosen last time) would win over the typed name.
    for (auto* view : dialog->findChildren<QAbstractItemView*>())
        if (view->selectionModel())
            view->selectionModel()->clearSelection();
    if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
        name->setText(path);
    static_cast<QDialog*>(dialog.data())->accept(); // QFileDialog hides it
    QTimer::singleShot(30, [dialog, path, triesLeft] {
        if (dialog && dialog->isVisible())
            ChooseInDialog(dialog, path, triesLeft - 1);
    });
}

} // namespace testsupport
