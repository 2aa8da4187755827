/*
 * Opens, sets up and closes a SQLite connection, turning failures into StoreError messages that
 * start with the database's path. The constructor and fail() both take their reason from
 * failureReason, which reads the handle's last recorded error and so must run before another call
 * on that handle.
 */
#include "platform/sqlite_connection.h"

#include <cctype>
#include <cerrno>
#include <string>

#include "platform/sqlite_statement.h"
#include "platform/store_error.h"

namespace platform {

namespace {

// Escapes each byte outside a small plain set, so a '?' or '#' in the path cannot end it early:
// "my db?" becomes "my%20db%3F".
std::string fileUri(const std::filesystem::path& path, std::string_view query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path.native()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
            continue;
        }
        uri += '%';
        uri += kHex[c >> 4];
        uri += kHex[c & 0xF];
    }
    uri += '?';
    uri += query;
    return uri;
}

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& path, int flags, std::string_view uriQuery)
    : path_(path) {
    std::string name = uriQuery.empty() ? path.native() : fileUri(path, uriQuery);
    if (!uriQuery.empty()) flags |= SQLITE_OPEN_URI;
    int result = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (result == SQLITE_OK) return;
    // SQLite usually hands back a handle even when opening fails. It is closed here, after its
    // message is copied, because a throwing constructor never reaches the destructor.
    std::string reason = db_ ? failureReason(db_) : sqlite3_errstr(result);
    sqlite3_close(db_);
    throw StoreError(path.string() + ": cannot open the database: " + reason);
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : path_(std::move(other.path_)), db_(other.db_) {
    other.db_ = nullptr;
}

SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

void SqliteConnection::execute(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail("cannot set up the database");
}

void SqliteConnection::fail(std::string_view doing) const {
    throw StoreError(path_.string() + ": " + std::string(doing) + ": " + failureReason(db_));
}

std::string failureReason(sqlite3* db) {
    // The low byte is the primary code: extended 4874 (0x130A) gives 10, SQLITE_IOERR.
    const int code = sqlite3_errcode(db) & 0xff;
    const int system = sqlite3_system_errno(db);
    if (code == SQLITE_FULL ||
        ((code == SQLITE_IOERR || code == SQLITE_CANTOPEN) && (system == ENOSPC || system == EDQUOT))) {
        return "the disk is full";
    }
    return sqlite3_errmsg(db);
}

void useWriteAheadLog(SqliteConnection& connection) {
    SqliteStatement journal(connection, "PRAGMA journal_mode = WAL");
    StatementScope scope(journal);
    if (!journal.step() || journal.columnText(0) != "wal")
        connection.fail("cannot switch to write-ahead logging");
    connection.execute("PRAGMA synchronous = NORMAL");
}

}  // namespace platform
