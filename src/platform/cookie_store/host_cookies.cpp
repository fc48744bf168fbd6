/*
 * Keeps one host's cookies in a list, oldest value first, plus a map from each name's key to its
 * list node for constant-time lookup, plus a running CookieTextSize for the joined text. add and
 * remove are the only functions that touch all three, so they stay in agreement. write rejects a
 * pair too big on its own, then appends or re-appends it, then evicts from the front until the
 * text fits.
 */
#include "platform/cookie_store/host_cookies.h"

#include <algorithm>
#include <iterator>

#include "platform/cookie_store/cookie_name.h"

namespace zorvik {
namespace {

// The name, '=' and the value: name "a" with value "1" gives 3.
std::size_t pairLength(std::string_view name, std::string_view value) {
    return name.size() + 1 + value.size();
}

}  // namespace

bool HostCookies::write(std::string_view name, std::string_view value) {
    std::string trimmed = TrimmedCookieName(name);
    // The pair is measured alone before anything changes. With capacity 7500, a 7499-byte pair
    // fits (7499 plus the zero byte), but a 7500-byte one is refused.
    if (trimmed.empty() || !CookieTextSize().fitsWith(pairLength(trimmed, value), m_capacity)) {
        return false;
    }
    std::string key = CookieNameKey(trimmed);
    const auto found = m_byKey.find(key);
    if (found == m_byKey.end()) {
        add({std::move(key), std::move(trimmed), std::string(value)});
    } else if (found->second->value != value) {
        remove(found->second);
        add({std::move(key), std::move(trimmed), std::string(value)});
    } else {
        // Names of one cookie are as long as each other once trimmed.
        found->second->name = std::move(trimmed);
        return true;
    }
    dropOldestUntilItFits();
    return true;
}

void HostCookies::forget(std::string_view name) {
    const auto found = m_byKey.find(CookieNameKey(name));
    if (found != m_byKey.end()) {
        remove(found->second);
    }
}

bool HostCookies::read(std::span<char> buffer) const {
    // m_size holds the exact text length, so this one check before copying keeps the loop within
    // the buffer.
    if (m_cookies.empty() || !m_size.fits(buffer.size())) {
        return false;
    }
    auto out = buffer.begin();
    for (const Cookie& cookie : m_cookies) {
        if (out != buffer.begin()) {
            out = std::copy_n("; ", 2, out);
        }
        out = std::copy(cookie.name.begin(), cookie.name.end(), out);
        *out++ = '=';
        out = std::copy(cookie.value.begin(), cookie.value.end(), out);
    }
    *out = '\0';
    return true;
}

void HostCookies::add(Cookie cookie) {
    m_size.add(pairLength(cookie.name, cookie.value));
    m_cookies.push_back(std::move(cookie));
    // The map stores a list iterator. List iterators stay valid when other nodes are erased, so
    // later removals cannot invalidate this entry.
    m_byKey.emplace(m_cookies.back().key, std::prev(m_cookies.end()));
}

void HostCookies::remove(Cookies::iterator cookie) {
    m_size.remove(pairLength(cookie->name, cookie->value));
    m_byKey.erase(cookie->key);
    m_cookies.erase(cookie);
}

// The newest cookie fits alone, so it is never reached.
void HostCookies::dropOldestUntilItFits() {
    while (!m_size.fits(m_capacity)) {
        remove(m_cookies.begin());
    }
}

}  // namespace zorvik
