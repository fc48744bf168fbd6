#pragma once

#include <filesystem>
#include <mutex>

#include "platform/cookie_store/cookie_store.h"
#include "platform/cookie_store/sqlite_handles.h"

namespace zorvik {

// Cookies in an SQLite file, one row per host and name, in the order of their
// first write.
//
// One connection per store object, opened on first use and used under the
// object's mutex, so one object may serve several threads. Separate objects,
// in this process or in another copy of the program, share the file through
// SQLite's locks: write-ahead logging and a busy time-out. Every write is one
// statement, so it is atomic: a process killed in the middle leaves the
// previous content.
class SqliteCookieStore final : public CookieStore {
public:
    // Touches nothing yet: the folder (mode 0700) and the file (mode 0600) are
    // made on first use. A store whose file cannot be opened fails every call
    // and tries again on the next.
    explicit SqliteCookieStore(std::filesystem::path file);
    ~SqliteCookieStore() override;

    SqliteCookieStore(const SqliteCookieStore&) = delete;
    SqliteCookieStore& operator=(const SqliteCookieStore&) = delete;

    bool readCookies(std::string_view keyAddress, std::span<char> buffer) override;
    bool writeCookie(std::string_view keyAddress, std::string_view name,
                     std::string_view value) override;

private:
    // The open connection, opening it first if need be; null when it cannot.
    sqlite3* connection();

    const std::filesystem::path m_file;
    std::mutex m_mutex;
    sqlite::Connection m_connection;
};

}  // namespace zorvik
