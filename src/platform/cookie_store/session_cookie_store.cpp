/*
 * Maps each lower-cased host, without its port, to its HostCookies and a write stamp, all under
 * one mutex. Every call works out the host from the key address before locking, so the string work
 * happens outside the lock. writeCookie creates a host on demand and undoes that creation when the
 * write is refused. It stamps the host with a running write count and evicts the smallest stamp
 * once more than kMaxHosts hosts are kept. forgetCookie drops a host whose last cookie goes, so
 * hosts without cookies never count toward the limit.
 */
#include "platform/cookie_store/session_cookie_store.h"

#include <algorithm>

namespace zorvik {
namespace {

// The host of a key address ("scheme://host[:port]/..." or just a host), in
// lower case and without port.
std::string hostOfKey(std::string_view key) {
    const std::size_t scheme = key.find("://");
    if (scheme != std::string_view::npos) {
        key.remove_prefix(scheme + 3);
    }
    key = key.substr(0, key.find('/'));
    const std::size_t colon = key.rfind(':');
    if (colon != std::string_view::npos && colon + 1 < key.size() &&
        std::all_of(key.begin() + static_cast<std::ptrdiff_t>(colon) + 1, key.end(),
                    [](char c) { return c >= '0' && c <= '9'; })) {
        key = key.substr(0, colon);
    }
    std::string host(key);
    std::transform(host.begin(), host.end(), host.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return host;
}

}  // namespace

bool SessionCookieStore::readCookies(std::string_view keyAddress, std::span<char> buffer) {
    const std::string host = hostOfKey(keyAddress);
    std::lock_guard lock(m_mutex);
    const auto found = m_hosts.find(host);
    return found != m_hosts.end() && found->second.cookies.read(buffer);
}

bool SessionCookieStore::writeCookie(std::string_view keyAddress, std::string_view name,
                                     std::string_view value) {
    const std::string host = hostOfKey(keyAddress);
    if (host.empty()) {
        return false;
    }
    std::lock_guard lock(m_mutex);
    // A Host is constructed, with the read buffer's capacity, only when none exists yet for this
    // host.
    const auto [found, added] = m_hosts.try_emplace(host, kCookieReadSize);
    if (!found->second.cookies.write(name, value)) {
        // Erasing a just-added host keeps a refused write from leaving an empty host behind.
        if (added) {
            m_hosts.erase(found);
        }
        return false;
    }
    found->second.written = ++m_writes;
    // Each write adds at most one host, so the map holds at most kMaxHosts + 1 here, and one
    // eviction restores the bound.
    if (m_hosts.size() > kMaxHosts) {
        dropLeastRecentlyWrittenHost();
    }
    return true;
}

bool SessionCookieStore::forgetCookie(std::string_view keyAddress, std::string_view name) {
    const std::string host = hostOfKey(keyAddress);
    std::lock_guard lock(m_mutex);
    const auto found = m_hosts.find(host);
    if (found != m_hosts.end()) {
        found->second.cookies.forget(name);
        if (found->second.cookies.empty()) {
            m_hosts.erase(found);
        }
    }
    // Forgetting an unknown host or name is not a failure; this store always reports success.
    return true;
}

// The host just written is the most recent, so it stays.
void SessionCookieStore::dropLeastRecentlyWrittenHost() {
    // A linear scan over at most kMaxHosts + 1 entries. Stamps are unique because m_writes only
    // rises.
    const auto oldest = std::min_element(
        m_hosts.begin(), m_hosts.end(),
        [](const auto& a, const auto& b) { return a.second.written < b.second.written; });
    m_hosts.erase(oldest);
}

}  // namespace zorvik
