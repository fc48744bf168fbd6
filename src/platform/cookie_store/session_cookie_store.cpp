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

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool SessionCookieStore::readCookies(std::string_view keyAddress, std::span<char> buffer) {
    const std::string host = hostOfKey(keyAddress);
    std::string cookies;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_cookiesByHost.find(host);
        if (found == m_cookiesByHost.end()) {
            return false;
        }
        for (const auto& [name, value] : found->second) {
            if (!cookies.empty()) {
                cookies += "; ";
            }
            cookies += name + "=" + value;
        }
    }
    if (cookies.empty() || cookies.size() + 1 > buffer.size()) {
        return false;
    }
    std::copy(cookies.begin(), cookies.end(), buffer.begin());
    buffer[cookies.size()] = '\0';
    return true;
}

bool SessionCookieStore::writeCookie(std::string_view keyAddress, std::string_view name,
                                     std::string_view value) {
    const std::string host = hostOfKey(keyAddress);
    name = trimBlanks(name);
    if (host.empty() || name.empty()) {
        return false;
    }
    std::lock_guard lock(m_mutex);
    Cookies& cookies = m_cookiesByHost[host];
    // An existing name keeps its place in the order.
    const auto same = std::find_if(cookies.begin(), cookies.end(),
                                   [name](const auto& cookie) { return cookie.first == name; });
    if (same != cookies.end()) {
        same->second = value;
    } else {
        cookies.emplace_back(name, value);
    }
    return true;
}

}  // namespace zorvik
