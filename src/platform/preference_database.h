#pragma once

#include <filesystem>
#include <memory>
#include <vector>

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
    // does not belong to the database, a stored value does not open or is
    // missing, or the database is gone from beside its key. The checks before
    // a start write nothing; a first start refused later (a full disk) takes
    // away what it made.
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

    // Takes away what a refused first start made (the database, its log and
    // index, the staged key), so that no half-made store is left to be taken
    // for progress. Destroyed before the lock, so while the folder is held.
    class RefusedFirstStart {
      public:
        explicit RefusedFirstStart(const std::filesystem::path& folder);
        RefusedFirstStart(const RefusedFirstStart&) = delete;
        RefusedFirstStart& operator=(const RefusedFirstStart&) = delete;
        ~RefusedFirstStart();
        void done() { done_ = true; }

      private:
        std::vector<std::filesystem::path> made_;
        bool done_ = false;
    };

    std::filesystem::path folder_;
    FolderLock lock_;
    RefusedFirstStart refusedFirstStart_;
    SecretKey key_;
    SqliteConnection connection_;
    SealedPreferences secure_;
    SqliteEnginePreferences engine_;
};

}  // namespace platform
