#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/cookie_store/cookie_store.h"
#include "platform/cookie_store/host_cookies.h"

namespace zorvik {

// Cookies kept for the run only, as a browser keeps session cookies: in
// memory, empty when the store is made, gone with it. One store serves every
// request of the run, from any thread: every call holds the store's mutex.
//
// It is bounded as a browser's store is: a host keeps no more cookies than
// its text takes in kCookieReadSize bytes, the least recently changed going
// first (HostCookies), and at most kMaxHosts hosts are kept, the one written
// least recently going first.
class SessionCookieStore final : public CookieStore {
public:
    static constexpr std::size_t kMaxHosts = 100;

    SessionCookieStore() = default;
    SessionCookieStore(const SessionCookieStore&) = delete;
    SessionCookieStore& operator=(const SessionCookieStore&) = delete;

    bool readCookies(std::string_view keyAddress, std::span<char> buffer) override;
    // Also false when the pair alone does not fit into kCookieReadSize bytes.
    bool writeCookie(std::string_view keyAddress, std::string_view name,
                     std::string_view value) override;
    bool forgetCookie(std::string_view keyAddress, std::string_view name) override;

private:
    struct Host {
        explicit Host(std::size_t capacity) : cookies(capacity) {}
        HostCookies cookies;
        std::uint64_t written = 0;  // when it was last written, counted in writes
    };

    void dropLeastRecentlyWrittenHost();

    std::mutex m_mutex;
    std::uint64_t m_writes = 0;
    std::unordered_map<std::string, Host> m_hosts;
};

}  // namespace zorvik
