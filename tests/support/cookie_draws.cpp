/*
 * Test helpers for cookie text. CookieOf gives the normal form of a name by trimming blanks and
 * lowering ASCII capitals, PairsByCookie splits text into name/value pairs keyed by that form, and
 * CookieDraws builds varied names and values using below().
 */
#include "support/cookie_draws.h"

#include <algorithm>
#include <array>

namespace zorvik::test {

std::string CookieOf(std::string_view name) {
    // Spaces are stripped first, then the two-byte blank, so " SID" becomes "sid" while "\tsid"
    // keeps its tab.
    for (const std::string_view blank : {" ", "\xA1\xA1"}) {
        while (name.starts_with(blank)) {
            name.remove_prefix(blank.size());
        }
        while (name.ends_with(blank)) {
            name.remove_suffix(blank.size());
        }
    }
    std::string cookie(name);
    std::transform(cookie.begin(), cookie.end(), cookie.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return cookie;
}

// "a=1; B=2" gives {a, 1} and {b, 2}; the min lets the last pair, which has no "; " after it,
// empty the text.
std::multimap<std::string, std::string> PairsByCookie(std::string_view text) {
    std::multimap<std::string, std::string> pairs;
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, text.find("; "));
        const std::size_t equals = pair.find('=');
        pairs.emplace(CookieOf(pair.substr(0, equals)), pair.substr(equals + 1));
        text.remove_prefix(std::min(pair.size() + 2, text.size()));
    }
    return pairs;
}

std::string CookieDraws::name(const std::string& fresh) {
    static constexpr std::array<std::string_view, 10> kNames = {
        "sid", " SID", "Sid ", "\xA1\xA1sId", "\tsid", "token", "TOKEN", "state", "a", "B"};
    // When below(3) returns 0 the fresh name is used; otherwise one of the ten fixed names is.
    return below(3) == 0 ? fresh : std::string(kNames[below(kNames.size())]);
}

std::string CookieDraws::value(const std::string& tag) {
    static constexpr std::array<std::size_t, 9> kLengths = {0,    1,    8,    60,  700,
                                                            3800, 7300, 7494, 7600};
    const std::size_t length = kLengths[below(kLengths.size())];
    // Tag "t" with length 8 gives "tvvvvvvvv", and length 0 gives an empty value without the tag.
    return length == 0 ? std::string() : tag + std::string(length, 'v');
}

}  // namespace zorvik::test
