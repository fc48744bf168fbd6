/*
 * Builds the cookie database path from the XDG data folder, falling back to the home folder, and
 * returns an empty path when neither is absolute.
 */
#include "platform/cookie_store/cookie_store_location.h"

#include <cstdlib>

namespace zorvik {

std::filesystem::path CookieStoreLocation(const char* xdgDataHome, const char* home) {
    std::filesystem::path dataFolder;
    // A null or relative XDG_DATA_HOME falls through to HOME. For example, HOME=/home/u gives
    // /home/u/.local/share/zorvik-search/cookies.sqlite.
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
        dataFolder = xdgDataHome;
    } else if (home != nullptr && std::filesystem::path(home).is_absolute()) {
        dataFolder = std::filesystem::path(home) / ".local" / "share";
    } else {
        return {};
    }
    return dataFolder / "zorvik-search" / "cookies.sqlite";
}

std::filesystem::path DefaultCookieStoreLocation() {
    return CookieStoreLocation(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace zorvik
