#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// Owners of SQLite handles, and the few calls the cookie store makes through
// them. Texts go in and out as bytes (BLOBs): names and values need not be
// UTF-8.
namespace zorvik::sqlite {

struct ConnectionCloser {
    void operator()(sqlite3* connection) const noexcept;
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const noexcept;
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Opens (creating it if need be) the database file, waiting up to
// `busyTimeoutMs` for another connection's lock; null when it cannot.
Connection Open(const std::filesystem::path& file, int busyTimeoutMs);

// Runs statements that take no parameters; false when one fails.
bool Execute(sqlite3* connection, const char* sql);

// Whether the last failure on the connection was one of contention (busy,
// locked, an I/O race with another connection) that may pass.
bool FailedForNow(sqlite3* connection);

// A prepared statement; null when the text does not compile.
Statement Prepare(sqlite3* connection, std::string_view sql);

// Binds `bytes` as a BLOB to the 1-based parameter `index`; an empty text is
// a zero-length BLOB, never NULL.
bool BindBytes(sqlite3_stmt* statement, int index, std::string_view bytes);

// The bytes of a column of the current row.
std::string_view ColumnBytes(sqlite3_stmt* statement, int column);

// Steps once: true for a row, false when done or on an error (see `failed`).
bool NextRow(sqlite3_stmt* statement, bool& failed);

// Runs a statement that returns no rows to its end.
bool Run(sqlite3_stmt* statement);

}  // namespace zorvik::sqlite
