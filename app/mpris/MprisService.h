#pragma once
// The player on the session bus as org.mpris.MediaPlayer2.lumvera, the name desktops look for
// to show media controls and to send media keys to.
#include <QObject>

namespace playback {
class TrackController;
}
namespace volume {
class MasterVolume;
}

namespace mpris {

class MprisHost;
class MprisRoot;
class MprisPlayer;

class MprisService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kService = "org.mpris.MediaPlayer2.lumvera";

    MprisService(playback::TrackController& tracks, volume::MasterVolume& volume,
                 QObject* parent = nullptr);
    ~MprisService() override;

    // Puts the object and the name on the session bus. False without a bus or when the name
    // is taken; the player works on without the desktop's media controls then.
    bool publish();

    MprisRoot& root() { return *m_root; }
    MprisPlayer& player() { return *m_player; }

private:
    MprisHost* m_host;
    MprisRoot* m_root;
    MprisPlayer* m_player;
    bool m_published = false;
};

} // namespace mpris
