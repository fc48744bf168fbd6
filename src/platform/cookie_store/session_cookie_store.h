#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/cookie_store/cookie_store.h"

namespace zorvik {

// Cookies kept for the run only, as a browser keeps session cookies: in
// memory, empty when the store is made, gone with it. One store serves every
// request of the run, from any thread: every call holds the store's mutex.
class SessionCookieStore final : public CookieStore {
public:
    SessionCookieStore() = default;
    SessionCookieStore(const SessionCookieStore&) = delete;
    SessionCookieStore& operator=(const SessionCookieStore&) = delete;

    bool readCookies(std::string_view keyAddress, std::span<char> buffer) override;
    bool writeCookie(std::string_view keyAddress, std::string_view name,
                     std::string_view value) override;

private:
    // Name and value pairs in the order of their first write.
    using Cookies = std::vector<std::pair<std::string, std::string>>;

    std::mutex m_mutex;
    std::map<std::string, Cookies, std::less<>> m_cookiesByHost;
};

}  // namespace zorvik
