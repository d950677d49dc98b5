#pragma once
// The main window as a part of the desktop: it remembers its folder, filter and place between
// runs (the place only where it still fits the screens),
// takes files dropped on it, answers the desktop's media controls (MPRIS) and takes the files
// of later starts.
#include <QObject>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

class TForm1;

namespace mpris {
class MprisService;
}

namespace app {

class Settings;
class SingleInstance;

class DesktopSession : public QObject {
    Q_OBJECT
public:
    // Puts the browser on the folder to start in (see startFolder) and the remembered filter,
    // and from then on remembers both in settings.
    DesktopSession(TForm1& window, std::unique_ptr<Settings> settings, const std::string& current,
                   const std::string& home);
    ~DesktopSession() override;

    // Answers the desktop's media controls; false without a session bus.
    bool publishMediaControls();
    // Files and requests of later starts reach the window.
    void takeRequestsFrom(SingleInstance& instance);

    // Plays the first of the files, as if it were given on the command line.
    void openFiles(const std::vector<std::string>& paths);

private:
    void applySettings(const std::string& current, const std::string& home);
    // The window inside the screens' available area, where it was last if it fits there.
    void placeWindow();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keepPosition();

    TForm1& m_window;
    std::unique_ptr<Settings> m_settings;
    mpris::MprisService* m_mpris;
    QTimer* m_moved;
};

} // namespace app
