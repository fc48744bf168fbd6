/*
 * Checks the cookie database path built from the XDG_DATA_HOME and HOME values passed in, case by
 * case against expected paths.
 */
#include "platform/cookie_store/cookie_store_location.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(CookieStoreLocation, LiesInTheUsersDataFolder) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* location;
    };
    // An absolute data folder is used as is; unset, empty or relative ones fall back to
    // home/.local/share, and without an absolute home the path is empty.
    const Case cases[] = {
        {"/data", "/home/u", "/data/zorvik-search/cookies.sqlite"},
        {nullptr, "/home/u", "/home/u/.local/share/zorvik-search/cookies.sqlite"},
        {"", "/home/u", "/home/u/.local/share/zorvik-search/cookies.sqlite"},
        {"relative/data", "/home/u", "/home/u/.local/share/zorvik-search/cookies.sqlite"},
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CookieStoreLocation(c.xdgDataHome, c.home), std::filesystem::path(c.location))
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
}  // namespace zorvik
