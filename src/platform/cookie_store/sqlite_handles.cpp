/*
 * Wraps the SQLite C calls the cookie store uses so that handles are owned by unique_ptr deleters
 * and results come back as booleans, null handles or byte views. Open and Prepare free a handle
 * SQLite gives back even when the call fails. Texts go in and out as BLOB bytes. NextRow and Run
 * step a prepared statement, and NextRow reports errors through its out parameter so that a loop
 * can tell the end of the rows from a failure.
 */
#include "platform/cookie_store/sqlite_handles.h"

#include <sqlite3.h>

namespace zorvik::sqlite {

void ConnectionCloser::operator()(sqlite3* connection) const noexcept {
    sqlite3_close_v2(connection);
}

void StatementFinalizer::operator()(sqlite3_stmt* statement) const noexcept {
    sqlite3_finalize(statement);
}

Connection Open(const std::filesystem::path& file, int busyTimeoutMs) {
    sqlite3* raw = nullptr;
    // The caller serialises every use of a connection, so SQLite's own
    // per-connection mutex is not needed.
    const int result =
        sqlite3_open_v2(file.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection connection(raw);  // closed on failure too
    if (result != SQLITE_OK) {
        return {};
    }
    // Set only once the open succeeded, on the handle the connection now owns.
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    return connection;
}

bool Execute(sqlite3* connection, const char* sql) {
    return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool FailedForNow(sqlite3* connection) {
    // Masking with 0xff keeps the primary code of an extended result code, so
    // SQLITE_IOERR_SHORT_READ counts as SQLITE_IOERR.
    const int primary = sqlite3_errcode(connection) & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_IOERR;
}

Statement Prepare(sqlite3* connection, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(raw);
        return {};
    }
    return Statement(raw);
}

bool BindBytes(sqlite3_stmt* statement, int index, std::string_view bytes) {
    // An empty view may have a null data pointer, and sqlite3_bind_blob with a null pointer binds
    // NULL, so the empty case binds a zero-length blob instead.
    if (bytes.empty()) {
        return sqlite3_bind_zeroblob(statement, index, 0) == SQLITE_OK;
    }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call.
    return sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}

std::string_view ColumnBytes(sqlite3_stmt* statement, int column) {
    const void* bytes = sqlite3_column_blob(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    // A zero-length BLOB comes back as a null pointer. The view points into SQLite's memory and
    // holds only until the next step or finalize.
    if (bytes == nullptr || size <= 0) {
        return {};
    }
    return {static_cast<const char*>(bytes), static_cast<std::size_t>(size)};
}

bool NextRow(sqlite3_stmt* statement, bool& failed) {
    const int result = sqlite3_step(statement);
    // A result such as SQLITE_BUSY returns false with `failed` set, so the caller's loop ends and
    // it can tell this apart from SQLITE_DONE.
    failed = result != SQLITE_ROW && result != SQLITE_DONE;
    return result == SQLITE_ROW;
}

bool Run(sqlite3_stmt* statement) {
    return sqlite3_step(statement) == SQLITE_DONE;
}

}  // namespace zorvik::sqlite
