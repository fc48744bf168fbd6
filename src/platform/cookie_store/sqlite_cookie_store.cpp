#include "platform/cookie_store/sqlite_cookie_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

namespace zorvik {
namespace {

// Long enough to wait out another writer's one-row transaction, short enough
// not to hold up a page request for long.
constexpr int kBusyTimeoutMs = 5000;
constexpr std::chrono::milliseconds kSetUpRetryInterval{10};

constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS cookies ("
    "  id INTEGER PRIMARY KEY,"
    "  host BLOB NOT NULL,"
    "  name BLOB NOT NULL,"
    "  value BLOB NOT NULL,"
    "  UNIQUE (host, name));";

// Makes every missing folder of `folder` with mode 0700.
bool makePrivateFolders(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const std::filesystem::path& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return std::filesystem::is_directory(folder);
}

// Creates the file with mode 0600 before SQLite opens it: SQLite gives its
// log files the mode of the database file.
bool makePrivateFile(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor == -1) {
        return false;
    }
    ::close(descriptor);
    return true;
}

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

// Opens the file and makes sure it is in write-ahead mode and holds the
// table. While the file is new, connections that set it up at once can fail
// without waiting on the busy time-out (locked, or a journal another one just
// removed), so a set-up that fails so is tried again for as long as that
// time-out. Other failures (not a database, say) are final.
sqlite::Connection openWithSchema(const std::filesystem::path& file) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    while (true) {
        sqlite::Connection connection = sqlite::Open(file, kBusyTimeoutMs);
        if (!connection) {
            return {};
        }
        if (sqlite::Execute(connection.get(), kSchema)) {
            return connection;
        }
        if (!sqlite::FailedForNow(connection.get()) ||
            std::chrono::steady_clock::now() >= deadline) {
            return {};
        }
        std::this_thread::sleep_for(kSetUpRetryInterval);
    }
}

}  // namespace

SqliteCookieStore::SqliteCookieStore(std::filesystem::path file) : m_file(std::move(file)) {}

SqliteCookieStore::~SqliteCookieStore() = default;

sqlite3* SqliteCookieStore::connection() {
    if (m_connection || m_file.empty()) {
        return m_connection.get();
    }
    if (!makePrivateFolders(m_file.parent_path()) || !makePrivateFile(m_file)) {
        return nullptr;
    }
    m_connection = openWithSchema(m_file);
    return m_connection.get();
}

bool SqliteCookieStore::readCookies(std::string_view keyAddress, std::span<char> buffer) {
    const std::string host = hostOfKey(keyAddress);
    std::lock_guard lock(m_mutex);
    sqlite3* const database = connection();
    if (database == nullptr) {
        return false;
    }
    const sqlite::Statement select =
        sqlite::Prepare(database, "SELECT name, value FROM cookies WHERE host = ?1 ORDER BY id");
    if (!select || !sqlite::BindBytes(select.get(), 1, host)) {
        return false;
    }
    std::string cookies;
    bool failed = false;
    while (sqlite::NextRow(select.get(), failed)) {
        if (!cookies.empty()) {
            cookies += "; ";
        }
        cookies += sqlite::ColumnBytes(select.get(), 0);
        cookies += '=';
        cookies += sqlite::ColumnBytes(select.get(), 1);
    }
    if (failed || cookies.empty() || cookies.size() + 1 > buffer.size()) {
        return false;
    }
    std::copy(cookies.begin(), cookies.end(), buffer.begin());
    buffer[cookies.size()] = '\0';
    return true;
}

bool SqliteCookieStore::writeCookie(std::string_view keyAddress, std::string_view name,
                                    std::string_view value) {
    const std::string host = hostOfKey(keyAddress);
    name = trimBlanks(name);
    if (host.empty() || name.empty()) {
        return false;
    }
    std::lock_guard lock(m_mutex);
    sqlite3* const database = connection();
    if (database == nullptr) {
        return false;
    }
    // An existing name keeps its row, and so its place in the order.
    const sqlite::Statement upsert =
        sqlite::Prepare(database,
                        "INSERT INTO cookies (host, name, value) VALUES (?1, ?2, ?3) "
                        "ON CONFLICT (host, name) DO UPDATE SET value = excluded.value");
    return upsert && sqlite::BindBytes(upsert.get(), 1, host) &&
           sqlite::BindBytes(upsert.get(), 2, name) && sqlite::BindBytes(upsert.get(), 3, value) &&
           sqlite::Run(upsert.get());
}

}  // namespace zorvik
