#pragma once
// The asking side of one player per desktop session: a start that finds a player already
// running hands its files, or its desktop-entry action, to that player on the session bus and
// ends. The player's side is app/SingleInstance, which answers org.freedesktop.Application
// under the name below.
//
// None of this needs a display: the command runs it with only QtCore and QtDBus loaded.
//
// A hand-over carries the moment its sender stops waiting (a deadline on the system's
// monotonic clock, which every process of the machine shares, in the platform data of the
// call): a player that was stopped and only reads the request after that has been given up
// on, as the sender has started a player of its own by then, so the player refuses it rather
// than playing it a second time.
#include <QDBusConnection>
#include <QString>
#include <string>
#include <vector>

namespace app {

inline constexpr const char* kPlayerService = "org.lumvera.LumveraMP3";
inline constexpr const char* kPlayerPath = "/org/lumvera/LumveraMP3";
inline constexpr const char* kApplicationInterface = "org.freedesktop.Application";
// The key of the deadline in a call's platform data; a call without one (from the desktop) has
// no sender that could give up and start a player of its own.
inline constexpr const char* kDeadlineKey = "lumvera-deadline";

// True when a player of this session took the request: the files (the first plays, and the
// action is not used), else the action of the desktop entry ("play", "pause"), else only to
// come to the front.
// False without a session bus, with no player running, or when the running one did not answer
// in time or refused.
bool handOver(const QDBusConnection& bus, const std::vector<std::string>& paths,
              const QString& action = {});

// handOver on a connection of its own, closed again before it returns: the session's shared
// connection does not outlive the bare application object a start makes the call under.
bool handOverFirst(const std::vector<std::string>& paths, const QString& action = {});

// A path's file:// URI: every byte that is not plain is percent-encoded, so a name that is not
// valid text arrives as it is on the disk.
QString fileUri(const std::string& path);

// Milliseconds on the monotonic clock, as a hand-over's deadline is given.
qint64 monotonicMs();

// The actions of the desktop entry that a player runs.
bool isPlayerAction(const QString& name);

} // namespace app
