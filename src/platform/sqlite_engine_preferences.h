#pragma once

#include "platform/engine_preferences.h"
#include "platform/sqlite_connection.h"
#include "platform/sqlite_statement.h"

namespace platform {

// EnginePreferences over the plain "engine" table. A float is kept as a REAL,
// which holds every float exactly. SQLite stores NaN as NULL, so a NaN written
// reads back as the fallback.
class SqliteEnginePreferences : public EnginePreferences {
  public:
    explicit SqliteEnginePreferences(SqliteConnection& connection);

    float getFloat(std::string_view key, float fallback) override;
    void setFloat(std::string_view key, float value) override;

  private:
    SqliteStatement select_;
    SqliteStatement upsert_;
};

}  // namespace platform
