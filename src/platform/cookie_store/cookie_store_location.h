#pragma once

#include <filesystem>

namespace zorvik {

// The cookie store file in the user's data folder: `xdgDataHome` when it is an
// absolute path, else `home`/.local/share; there in "zorvik-search". Empty
// when neither gives a folder. Either argument may be null.
std::filesystem::path CookieStoreLocation(const char* xdgDataHome, const char* home);

// The same, from this process's $XDG_DATA_HOME and $HOME.
std::filesystem::path DefaultCookieStoreLocation();

}  // namespace zorvik
