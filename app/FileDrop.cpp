#include "FileDrop.h"

#include "CommandLine.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace app {

FileDrop::FileDrop(QWidget* window) : QObject(window) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

std::vector<std::string> FileDrop::localFiles(const QMimeData* data) {
    std::vector<std::string> paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        // From the URI's own bytes, so that names that are not valid text keep every byte.
        const std::string path = absolutePath(url.toEncoded().toStdString(), "/");
        if (!path.empty() && path != "/")
            paths.push_back(path);
    }
    return paths;
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        m_offered = localFiles(drag->mimeData());
        if (m_offered.empty())
            drag->ignore();
        else
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::DragLeave:
        m_offered.clear();
        return QObject::eventFilter(watched, event);
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        std::vector<std::string> paths = localFiles(drop->mimeData());
        // Some sources no longer hand out the data once the button is released (seen with
        // X11 drags); the files of the drag are those it offered while it moved.
        if (paths.empty())
            paths = std::move(m_offered);
        m_offered.clear();
        if (paths.empty()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // After the drop has been answered: the open may show a modal error box, and the
        // program that dragged must not wait for it.
        QMetaObject::invokeMethod(
            this, [this, paths] { emit filesDropped(paths); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace app
