#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// One open SQLite database. Errors become StoreError messages that name the file.
class SqliteConnection {
  public:
    // flags as for sqlite3_open_v2; uriQuery, when given, is passed as the
    // query of a file: URI ("immutable=1"). Throws StoreError when the file
    // cannot be opened.
    SqliteConnection(const std::filesystem::path& path, int flags, std::string_view uriQuery = {});
    // Only before any statement is prepared on it: statements refer to their connection.
    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&&) = delete;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection();

    sqlite3* handle() const { return db_; }
    const std::filesystem::path& path() const { return path_; }

    // Runs fixed SQL only; anything carrying a key or a value goes through a
    // prepared statement.
    void execute(const char* sql);

    [[noreturn]] void fail(std::string_view doing) const;

  private:
    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
};

// Why the last call on db failed, as the player can act on it: a full disk is
// named as such, whichever of SQLite's codes it came back as (a write to the
// log index that finds no room is an "I/O error" to SQLite).
std::string failureReason(sqlite3* db);

// WAL with synchronous=NORMAL: each commit is one append to the log, and a
// committed write survives the program crashing; only a power loss can take
// back the last few commits, never corrupt the file.
void useWriteAheadLog(SqliteConnection& connection);

}  // namespace platform
