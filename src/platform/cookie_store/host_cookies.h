#pragma once

#include <cstddef>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zorvik {

// The cookies of one host, read as "name=value; name=value" in the order
// their values were last set, the oldest first. Their text, with a zero byte
// after it, never needs more than `capacity` bytes: when a write would make it
// longer, the oldest cookies go first, as a browser evicts its oldest cookies,
// so the cookie just written always stays. A write costs the same however
// many cookies the host has had; a read costs the length of its text.
class HostCookies final {
public:
    explicit HostCookies(std::size_t capacity) : m_capacity(capacity) {}
    // Its indexes point into its own list: a copy would point into the original.
    HostCookies(const HostCookies&) = delete;
    HostCookies& operator=(const HostCookies&) = delete;
    HostCookies(HostCookies&&) = default;
    HostCookies& operator=(HostCookies&&) = default;

    // Keeps `value` under `name` as the newest cookie. Writing the value that
    // the name has already changes nothing, not even its place. False, and
    // nothing changes, when the pair alone does not fit.
    bool write(std::string_view name, std::string_view value);

    // The text and its zero byte into `buffer`; false when there is no cookie
    // or they do not fit.
    bool read(std::span<char> buffer) const;

private:
    struct Cookie {
        std::string name;
        std::string value;
    };
    using Cookies = std::list<Cookie>;

    // The text's length without its zero byte.
    std::size_t textLength() const;
    void dropOldestUntilItFits();

    std::size_t m_capacity;
    std::size_t m_pairBytes = 0;  // every "name=value", without separators
    Cookies m_cookies;            // the oldest first
    std::unordered_map<std::string, Cookies::iterator> m_byName;
};

}  // namespace zorvik
