#include "platform/cookie_store/host_cookies.h"

#include <algorithm>
#include <iterator>

namespace zorvik {
namespace {

std::size_t pairLength(std::string_view name, std::string_view value) {
    return name.size() + 1 + value.size();
}

}  // namespace

bool HostCookies::write(std::string_view name, std::string_view value) {
    if (pairLength(name, value) + 1 > m_capacity) {
        return false;
    }
    const auto found = m_byName.find(std::string(name));
    if (found == m_byName.end()) {
        m_cookies.push_back({std::string(name), std::string(value)});
        m_byName.emplace(name, std::prev(m_cookies.end()));
        m_pairBytes += pairLength(name, value);
    } else if (Cookie& cookie = *found->second; cookie.value != value) {
        m_pairBytes = m_pairBytes - cookie.value.size() + value.size();
        cookie.value = value;
        m_cookies.splice(m_cookies.end(), m_cookies, found->second);
    } else {
        return true;
    }
    dropOldestUntilItFits();
    return true;
}

bool HostCookies::read(std::span<char> buffer) const {
    if (m_cookies.empty() || textLength() + 1 > buffer.size()) {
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

std::size_t HostCookies::textLength() const {
    return m_cookies.empty() ? 0 : m_pairBytes + 2 * (m_cookies.size() - 1);
}

// The newest cookie fits alone, so it is never reached.
void HostCookies::dropOldestUntilItFits() {
    while (textLength() + 1 > m_capacity) {
        const Cookie& oldest = m_cookies.front();
        m_pairBytes -= pairLength(oldest.name, oldest.value);
        m_byName.erase(oldest.name);
        m_cookies.pop_front();
    }
}

}  // namespace zorvik
