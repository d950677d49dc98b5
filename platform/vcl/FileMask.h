#pragma once
// File-name masks of the browser: DOS-style patterns matched without regard to case.
#include <string>
#include <string_view>

namespace vcl {

// True when name matches one of the ";"-separated patterns of mask. "*" matches any run of
// characters, "?" one character; "*.*" matches every name, also one without a dot. Case is
// ignored for ASCII letters; other bytes must be equal.
bool matchesMask(std::string_view name, std::string_view mask);

} // namespace vcl
