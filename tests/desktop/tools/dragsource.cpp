// A small window that starts a drag of the files given on its command line when the mouse
// is pressed on it and moved, as a file manager does. The desktop tests drive it with xdotool to
// drop files on the player over the display's real drag-and-drop protocol (XDND).
//
// Usage: lumvera-dragsource FILE...   Prints "dropped" or "refused" when the drag ends.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

class DragSource : public QWidget {
public:
    explicit DragSource(QList<QUrl> urls) : m_urls(std::move(urls)) {
        setWindowTitle(QStringLiteral("drag source"));
        setFixedSize(120, 80);
    }

protected:
    // As file managers do: the press arms the drag, the first move with the button held
    // starts it.
    void mousePressEvent(QMouseEvent* event) override {
        m_armed = event->button() == Qt::LeftButton;
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (!m_armed || !(event->buttons() & Qt::LeftButton))
            return;
        m_armed = false;
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setUrls(m_urls);
        drag->setMimeData(data);
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        std::puts(done == Qt::IgnoreAction ? "refused" : "dropped");
        std::fflush(stdout);
    }

private:
    QList<QUrl> m_urls;
    bool m_armed = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QList<QUrl> urls;
    for (const QString& file : QApplication::arguments().mid(1))
        urls << (file.contains(QLatin1String("://")) ? QUrl(file) : QUrl::fromLocalFile(file));
    DragSource source(urls);
    source.move(0, 0);
    source.show();
    return QApplication::exec();
}
