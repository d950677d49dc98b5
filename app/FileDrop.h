#pragma once
// Files dropped on a window from a file manager (or any program that drags file URIs). The
// window is told through filesDropped; drags that carry no local file are refused, so the
// desktop shows that they cannot be dropped here.
#include <QObject>
#include <string>
#include <vector>

class QMimeData;
class QWidget;

namespace app {

class FileDrop : public QObject {
    Q_OBJECT
public:
    // Makes window accept drops; the filter lives as long as the window.
    explicit FileDrop(QWidget* window);

    // The local files of a drag, as the file system's bytes, in the drag's order.
    static std::vector<std::string> localFiles(const QMimeData* data);

signals:
    void filesDropped(const std::vector<std::string>& paths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::string> m_offered; // the local files of the drag over the window
};

} // namespace app
