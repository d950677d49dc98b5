/*
 * Replaces the process's program while carrying one fact across exec in an environment variable,
 * which the receiving side reads once and removes.
 */
#include "PlayerStart.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace app {

int becomePlayer(const std::string& program, char** argv, bool noPlayerAnswered) {
    if (noPlayerAnswered)
        ::setenv(kNoPlayerAnswered, "1", 1);
    else
        ::unsetenv(kNoPlayerAnswered);
    ::execv(program.c_str(), argv);
    // Saved first, because unsetenv may change errno.
    const int error = errno;
    ::unsetenv(kNoPlayerAnswered);
    return error;
}

bool takeNoPlayerAnswered() {
    const char* value = std::getenv(kNoPlayerAnswered);
    const bool answered = value && value[0] == '1' && value[1] == '\0';
    ::unsetenv(kNoPlayerAnswered);
    return answered;
}

} // namespace app
