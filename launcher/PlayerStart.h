#pragma once
// The command becomes the player when no player of the session took its request: it replaces
// itself by the player's program with its own arguments, argv[0] too, so that the player goes
// by the command's name (in its usage, its window's class, the process list's command line)
// and keeps the command's process, which whoever started the command is waiting on.
#include <string>

namespace app {

// How the command tells the player that it asked the session bus a moment ago and no player
// answered, so that the player need not ask again; the player takes it out of its environment.
inline constexpr const char* kNoPlayerAnswered = "LUMVERA_NO_PLAYER_ANSWERED";

// Returns only when the player could not be started, with errno's value.
int becomePlayer(const std::string& program, char** argv, bool noPlayerAnswered);

// In the player: whether its command asked already. The variable is gone afterwards, so that
// the programs the player starts never see it.
bool takeNoPlayerAnswered();

} // namespace app
