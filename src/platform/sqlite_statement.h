#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/sqlite_connection.h"

namespace platform {

// A prepared statement, kept for the life of its connection and reused.
// Text and blobs are bound without copying: they must stay alive until the
// statement is reset.
class SqliteStatement {
  public:
    SqliteStatement(SqliteConnection& connection, const char* sql);
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    void bindText(int index, std::string_view text);
    void bindBlob(int index, std::span<const unsigned char> bytes);
    void bindDouble(int index, double value);
    void bindInt64(int index, int64_t value);

    // True while a row is available; false when done. Throws StoreError on failure.
    bool step();
    void reset();

    int columnType(int column) const;
    std::span<const unsigned char> columnBlob(int column) const;
    std::string_view columnText(int column) const;
    double columnDouble(int column) const;
    int64_t columnInt64(int column) const;

  private:
    SqliteConnection& connection_;
    sqlite3_stmt* statement_ = nullptr;
};

// Resets the statement when the scope ends, so that no statement keeps a read
// snapshot open between calls and every read sees the latest write.
class StatementScope {
  public:
    explicit StatementScope(SqliteStatement& statement) : statement_(statement) {}
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;
    ~StatementScope() { statement_.reset(); }

  private:
    SqliteStatement& statement_;
};

}  // namespace platform
