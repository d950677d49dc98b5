#pragma once
// Fixed places the program knows: where its skins are and its home page.
#include <QString>

namespace app {

// The folder holding skin1/ and skin2/: share/lumvera-mp3/skins of the installation (or of the
// build tree) the running program belongs to.
QString SkinDir();

// Shown after "Lumvera MP3 page :" and opened on a click; short enough for the label's 193 px.
inline constexpr const char* kHomePageAddress = "lumvera.org";
QString HomePageUrl();

} // namespace app
