#include "MprisPlayer.h"

#include "CoverCache.h"
#include "FileUri.h"
#include "Guard.h"
#include "MasterVolume.h"
#include "MprisHost.h"
#include "TrackController.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace mpris {

namespace {

const QString kObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

} // namespace

MprisPlayer::MprisPlayer(MprisHost* host, playback::TrackController& tracks,
                         volume::MasterVolume& volume)
    : QDBusAbstractAdaptor(host), m_host(host), m_tracks(tracks), m_volume(volume),
      m_covers(new CoverCache(this)) {
    // The adaptor only reports what happened; it never sets its own properties by itself.
    setAutoRelaySignals(false);
    using playback::TrackController;
    connect(&tracks, &TrackController::trackOpened, this, &MprisPlayer::trackOpened);
    connect(&tracks, &TrackController::labelsChanged, this, &MprisPlayer::trackRelabelled);
    connect(&tracks, &TrackController::trackClosed, this, &MprisPlayer::trackClosed);
    connect(&tracks, &TrackController::playStateChanged, this, &MprisPlayer::announceChanges);
    // A length comes once the track is ready, and whenever a better one is known.
    connect(&tracks, &TrackController::lengthChanged, this, [this] {
        if (!m_trackPath.empty() && hasTrack())
            m_metadata.insert(QStringLiteral("mpris:length"),
                              qlonglong(m_tracks.player().length()) * 1000);
        announceChanges();
    });
    connect(m_covers, &CoverCache::coverReady, this, &MprisPlayer::coverReady);
    connect(&volume, &volume::MasterVolume::valueChanged, this, &MprisPlayer::announceChanges);
    connect(&volume, &volume::MasterVolume::outputValueChanged, this,
            &MprisPlayer::announceChanges);
    connect(&volume, &volume::MasterVolume::rangeChanged, this, &MprisPlayer::announceChanges);
    m_sent = signalledValues();
}

QString MprisPlayer::playbackStatus() const {
    switch (m_tracks.playState()) {
    case playback::PlayState::Playing:
        return QStringLiteral("Playing");
    case playback::PlayState::Paused:
        return QStringLiteral("Paused");
    case playback::PlayState::Stopped:
        break;
    }
    return QStringLiteral("Stopped");
}

double MprisPlayer::volume() const {
    // What the output has, not the bar's position: a value set at silence reads back as 0.
    const double range = double(m_volume.maximum()) - m_volume.minimum();
    if (range <= 0)
        return 0.0;
    return std::clamp((double(m_volume.outputValue()) - m_volume.minimum()) / range, 0.0, 1.0);
}

void MprisPlayer::setVolume(double value) {
    if (std::isnan(value))
        return;
    const double range = double(m_volume.maximum()) - m_volume.minimum();
    const double wanted = m_volume.minimum() + std::clamp(value, 0.0, 1.0) * range;
    m_volume.setValue(int32_t(std::lround(wanted)));
    // The bar may already have shown this value: nothing changed, nothing to announce, but a
    // client that asked for more than the whole range must learn what was set.
    announceChanges();
}

qlonglong MprisPlayer::position() const {
    return qlonglong(m_tracks.position()) * 1000;
}

bool MprisPlayer::hasTrack() const {
    return m_tracks.player().isOpen();
}

// The tool bar's commands, as a button press runs them. Without a track CanPlay and CanPause
// are false, and a call then does nothing (a media key should not bring up an error box).
void MprisPlayer::Pause() {
    if (m_tracks.playState() == playback::PlayState::Playing)
        vcl::guard([this] { m_tracks.pause(); });
}

void MprisPlayer::PlayPause() {
    if (!hasTrack())
        return;
    if (m_tracks.playState() == playback::PlayState::Playing)
        vcl::guard([this] { m_tracks.pause(); });
    else
        vcl::guard([this] { m_tracks.play(); });
}

void MprisPlayer::Stop() {
    vcl::guard([this] { m_tracks.stop(); });
}

void MprisPlayer::Play() {
    if (hasTrack() && m_tracks.playState() != playback::PlayState::Playing)
        vcl::guard([this] { m_tracks.play(); });
}

void MprisPlayer::OpenUri(const QString& uri) {
    const app::LocalFile file = app::localFileOf(uri);
    if (file.path.empty()) {
        if (m_host->calledFromDBus())
            m_host->sendErrorReply(QDBusError::InvalidArgs, file.problem);
        return;
    }
    // Answered first: the open may show a modal error box.
    QMetaObject::invokeMethod(
        this,
        [this, path = file.path] {
            if (m_open)
                m_open(path);
        },
        Qt::QueuedConnection);
}

void MprisPlayer::trackOpened(const playback::TrackFields& fields) {
    ++m_trackNumber;
    m_metadataBefore = m_metadata;
    m_shownBefore = m_shownPath;
    m_trackPath = fields.path;
    m_shownPath = fields.path;
    QVariantMap data;
    data.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(trackId(m_trackNumber)));
    qlonglong lengthMs = 0;
    if (hasTrack())
        vcl::guard([&] { lengthMs = m_tracks.player().length(); });
    data.insert(QStringLiteral("mpris:length"), lengthMs * 1000);
    data.insert(QStringLiteral("xesam:url"),
                QString::fromLatin1(
                    QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(fields.path)))
                        .toEncoded()));
    putTexts(data, fields);
    m_metadata = data;
    announceChanges();
    // The cover comes later, from the cache's thread, with a change of its own.
    m_covers->request(m_trackNumber, fields.path);
}

QDBusObjectPath MprisPlayer::trackId(qulonglong track) {
    return QDBusObjectPath(QStringLiteral("/org/lumvera/LumveraMP3/track/%1").arg(track));
}

void MprisPlayer::coverReady(quint64 track, const QString& url) {
    if (url.isEmpty())
        return;
    const auto describes = [track](const QVariantMap& data) {
        return data.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>() ==
               trackId(track);
    };
    const QString key = QStringLiteral("mpris:artUrl");
    if (describes(m_metadataBefore))
        m_metadataBefore.insert(key, url);
    // Only for the track the metadata describes now: a late cover of an older one is dropped.
    if (!describes(m_metadata))
        return;
    m_metadata.insert(key, url);
    announceChanges();
}

void MprisPlayer::trackRelabelled(const playback::TrackFields& fields) {
    if (m_trackPath != fields.path)
        return;
    // The same track, so the same id: only its texts read differently now.
    putTexts(m_metadata, fields);
    announceChanges();
}

void MprisPlayer::putTexts(QVariantMap& data, const playback::TrackFields& fields) {
    // Left out when empty, so the desktop shows its own fallback (the file's name) instead of
    // a blank.
    const auto put = [&data](const QString& key, const QVariant& value, bool empty) {
        if (empty)
            data.remove(key);
        else
            data.insert(key, value);
    };
    put(QStringLiteral("xesam:title"), fields.title, fields.title.isEmpty());
    put(QStringLiteral("xesam:artist"), QStringList{fields.artist}, fields.artist.isEmpty());
    put(QStringLiteral("xesam:album"), fields.album, fields.album.isEmpty());
    put(QStringLiteral("xesam:genre"), QStringList{fields.genre}, fields.genre.isEmpty());
    put(QStringLiteral("xesam:comment"), QStringList{fields.comment}, fields.comment.isEmpty());
    // ISO 8601 at the year's precision, written out in full as clients parse it.
    const bool year =
        fields.year.size() == 4 && std::all_of(fields.year.begin(), fields.year.end(),
                                               [](QChar c) { return c >= u'0' && c <= u'9'; });
    put(QStringLiteral("xesam:contentCreated"), fields.year + QStringLiteral("-01-01T00:00:00Z"),
        !year);
    put(QStringLiteral("xesam:trackNumber"), int(fields.trackNumber), fields.trackNumber == 0);
}

void MprisPlayer::trackClosed(const playback::TrackFields& shown) {
    // A failed open leaves the window's labels and title on the last track that opened; the
    // metadata goes with them, so every view names the same track. That nothing is open shows
    // in CanPlay and CanPause.
    if (shown.path != m_shownPath) {
        m_metadata = shown.path == m_shownBefore ? m_metadataBefore : QVariantMap();
        m_shownPath = m_shownBefore = shown.path;
        m_metadataBefore = m_metadata;
    }
    m_trackPath.clear();
    announceChanges();
}

QVariantMap MprisPlayer::signalledValues() const {
    return {{QStringLiteral("PlaybackStatus"), playbackStatus()},
            {QStringLiteral("Metadata"), m_metadata},
            {QStringLiteral("Volume"), volume()},
            {QStringLiteral("CanPlay"), hasTrack()},
            {QStringLiteral("CanPause"), hasTrack()}};
}

void MprisPlayer::announceChanges() {
    const QVariantMap now = signalledValues();
    QVariantMap changed;
    for (auto it = now.begin(); it != now.end(); ++it)
        if (m_sent.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    m_sent = now;
    if (changed.isEmpty())
        return;
    QDBusMessage signal =
        QDBusMessage::createSignal(kObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    signal << kInterface << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

} // namespace mpris
