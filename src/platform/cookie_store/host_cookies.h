#pragma once

#include <cstddef>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/cookie_store/cookie_text_size.h"

namespace zorvik {

// The cookies of one host, read as "name=value; name=value" in the order
// their values were last set, the oldest first. Names are those of
// cookie_name.h: trimmed of blanks, and one cookie's whatever the case of
// their ASCII letters. Their text, with a zero byte after it, never needs
// more than `capacity` bytes (CookieTextSize): when a write would make it
// longer, the oldest cookies go first, as a browser evicts its oldest
// cookies, so the cookie just written always stays. A write costs the same
// however many cookies the host has had; a read costs the length of its text.
class HostCookies final {
public:
    explicit HostCookies(std::size_t capacity) : m_capacity(capacity) {}
    // Its indexes point into its own list: a copy would point into the original.
    HostCookies(const HostCookies&) = delete;
    HostCookies& operator=(const HostCookies&) = delete;
    HostCookies(HostCookies&&) = default;
    HostCookies& operator=(HostCookies&&) = default;

    // Keeps `value` under `name`, in the spelling given, as the newest cookie.
    // Writing the value that the cookie has already changes nothing but the
    // spelling, not even its place. False, and nothing changes, when the name
    // is empty once trimmed or the pair alone does not fit.
    bool write(std::string_view name, std::string_view value);

    // Keeps no value under `name` any more.
    void forget(std::string_view name);

    bool empty() const { return m_cookies.empty(); }

    // The text and its zero byte into `buffer`; false when there is no cookie
    // or they do not fit.
    bool read(std::span<char> buffer) const;

private:
    struct Cookie {
        std::string key;  // CookieNameKey of the name
        std::string name;
        std::string value;
    };
    using Cookies = std::list<Cookie>;

    void add(Cookie cookie);
    void remove(Cookies::iterator cookie);
    void dropOldestUntilItFits();

    std::size_t m_capacity;
    CookieTextSize m_size;
    Cookies m_cookies;  // the oldest first
    std::unordered_map<std::string, Cookies::iterator> m_byKey;
};

}  // namespace zorvik
