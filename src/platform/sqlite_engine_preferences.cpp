/*
 * Reads and writes float settings as rows of one table through two statements, prepared once in
 * the constructor and reset by a scope at the end of each call.
 */
#include "platform/sqlite_engine_preferences.h"

namespace platform {

SqliteEnginePreferences::SqliteEnginePreferences(SqliteConnection& connection)
    : select_(connection, "SELECT value FROM engine WHERE key = ?1"),
      upsert_(connection,
              "INSERT INTO engine(key, value) VALUES (?1, ?2) "
              "ON CONFLICT(key) DO UPDATE SET value = excluded.value") {}

float SqliteEnginePreferences::getFloat(std::string_view key, float fallback) {
    StatementScope scope(select_);
    select_.bindText(1, key);
    if (!select_.step()) return fallback;
    int type = select_.columnType(0);
    // An integer is accepted as well as a real; NULL, text or a blob gives the fallback, not the 0
    // that SQLite's own conversion could yield.
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return fallback;
    return static_cast<float>(select_.columnDouble(0));
}

void SqliteEnginePreferences::setFloat(std::string_view key, float value) {
    StatementScope scope(upsert_);
    upsert_.bindText(1, key);
    upsert_.bindDouble(2, value);
    upsert_.step();
}

}  // namespace platform
