/*
 * Puts the choice in the environment, not in the process's locale, so that Qt's own locale setup
 * and programs started later pick it up.
 */
#include "Utf8Locale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>

namespace app {

void preferUtf8CharacterType() {
    if (!std::setlocale(LC_ALL, ""))
        return;
    const char* ctype = std::setlocale(LC_CTYPE, nullptr);
    const bool plain = ctype && (std::strcmp(ctype, "C") == 0 || std::strcmp(ctype, "POSIX") == 0);
    if (plain && std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
        // A non-empty LC_ALL overrides LC_CTYPE, so it must be the one replaced.
        const char* all = std::getenv("LC_ALL");
        ::setenv(all && *all ? "LC_ALL" : "LC_CTYPE", "C.UTF-8", 1);
    }
    std::setlocale(LC_ALL, "C"); // Qt sets the locale itself
}

} // namespace app
