#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine_preferences.h"
#include "platform/folder_lock.h"
#include "platform/sealed_preferences.h"
#include "platform/secret_key.h"
#include "platform/secure_preferences.h"
#include "platform/sqlite_connection.h"
#include "platform/sqlite_engine_preferences.h"

namespace platform {

// The player's one preference database in the data folder, with both stores.
// Holds the folder lock, the key and the connection for as long as it lives.
class PreferenceDatabase {
  public:
    // Opens the stores in the folder, creating the folder, the key file and the
    // database when none exist. Throws StoreError, with the folder left as it
    // was, when another game uses the folder, a file cannot be opened, the key
    // does not belong to the database, a stored value does not open, or the
    // database is gone from beside its key.
    static std::unique_ptr<PreferenceDatabase> open(const std::filesystem::path& folder);

    // Commits what is left uncommitted: a clean exit keeps the last frame.
    ~PreferenceDatabase();
    PreferenceDatabase(const PreferenceDatabase&) = delete;
    PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

    SecurePreferences& secure() { return secure_; }
    SealedPreferences& sealed() { return secure_; }
    EnginePreferences& engine() { return engine_; }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    explicit PreferenceDatabase(const std::filesystem::path& folder);

    std::filesystem::path folder_;
    FolderLock lock_;
    SecretKey key_;
    SqliteConnection connection_;
    SealedPreferences secure_;
    SqliteEnginePreferences engine_;
};

}  // namespace platform
