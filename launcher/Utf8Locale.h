#pragma once
// Qt needs a UTF-8 locale: under C or POSIX it switches the character type to C.UTF-8 itself,
// and Qt 6.8 says so on standard error at every start. The same switch made first is silent;
// texts stay English under C either way.

namespace app {

// Called first in main(), before any application object exists.
void preferUtf8CharacterType();

} // namespace app
