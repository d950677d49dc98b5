#pragma once
// org.mpris.MediaPlayer2.Player: the track of the window as the desktop's media controls,
// media keys and headset buttons see and drive it. There is one track and no play list, so
// there is no next, previous or seeking. Every change of a property is signalled with
// org.freedesktop.DBus.Properties.PropertiesChanged.
#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QVariantMap>
#include <functional>
#include <string>

namespace playback {
class TrackController;
struct TrackFields;
} // namespace playback
namespace volume {
class MasterVolume;
}

namespace mpris {

class CoverCache;
class MprisHost;

class MprisPlayer : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ no)
    Q_PROPERTY(bool CanGoPrevious READ no)
    Q_PROPERTY(bool CanPlay READ hasTrack)
    Q_PROPERTY(bool CanPause READ hasTrack)
    Q_PROPERTY(bool CanSeek READ no)
    Q_PROPERTY(bool CanControl READ yes)
public:
    // host is the object at /org/mpris/MediaPlayer2 on the connection given to publish.
    MprisPlayer(MprisHost* host, playback::TrackController& tracks, volume::MasterVolume& volume);

    QString playbackStatus() const;
    double rate() const { return 1.0; }
    void setRate(double) {} // one rate only; the interface asks that others be ignored
    QVariantMap metadata() const { return m_metadata; }
    double volume() const;
    void setVolume(double value);
    qlonglong position() const;
    bool hasTrack() const;
    bool no() const { return false; }
    bool yes() const { return true; }

    // The values sent last are compared with the current ones and every difference is
    // announced; called on each change the player and the volume report.
    void announceChanges();

    // Who opens a file:// URI that a client asked for, given as a path of the file system's
    // bytes. (Not a signal: an adaptor would offer every signal on the bus.)
    void setOpener(std::function<void(const std::string&)> open) { m_open = std::move(open); }

public slots:
    void Next() {}
    void Previous() {}
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    void Seek(qlonglong) {}
    void SetPosition(const QDBusObjectPath&, qlonglong) {}
    void OpenUri(const QString& uri);

signals:
    void Seeked(qlonglong position);

private:
    void trackOpened(const playback::TrackFields& fields);
    void trackRelabelled(const playback::TrackFields& fields);
    // The tag's texts as the labels show them, its year as a date and its track number; a
    // field the tag does not have is left out.
    static void putTexts(QVariantMap& data, const playback::TrackFields& fields);
    void coverReady(quint64 track, const QString& url);
    static QDBusObjectPath trackId(qulonglong track);
    void trackClosed(const playback::TrackFields& shown);
    QVariantMap signalledValues() const;

    MprisHost* m_host;
    playback::TrackController& m_tracks;
    volume::MasterVolume& m_volume;
    QVariantMap m_metadata;
    QVariantMap m_sent;
    qulonglong m_trackNumber = 0;
    std::string m_trackPath; // of the open track; empty while none is open
    std::string m_shownPath; // of the track the metadata describes
    // What the metadata was before the latest track opened, which a failed open goes back to.
    QVariantMap m_metadataBefore;
    std::string m_shownBefore;
    CoverCache* m_covers;
    std::function<void(const std::string&)> m_open;
};

} // namespace mpris
