#include "platform/preference_database.h"

#include <sodium.h>
#include <unistd.h>

#include "engine/log.h"
#include "platform/data_folder.h"
#include "platform/key_file.h"
#include "platform/store_error.h"
#include "platform/store_key.h"

namespace platform {

namespace {

bool isPresent(const std::filesystem::path& path) {
    return std::filesystem::symlink_status(path).type() != std::filesystem::file_type::not_found;
}

std::filesystem::path withSuffix(const std::filesystem::path& path, const char* suffix) {
    auto named = path;
    named += suffix;
    return named;
}

SqliteConnection openWritable(const std::filesystem::path& folder, const SecretKey& key) {
    SqliteConnection connection(databasePath(folder), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    useWriteAheadLog(connection);
    // The tables and the key check appear together or not at all.
    connection.execute("BEGIN IMMEDIATE");
    createStoreTables(connection);
    listStoredKeys(connection, key);
    connection.execute("COMMIT");
    return connection;
}

}  // namespace

PreferenceDatabase::RefusedFirstStart::RefusedFirstStart(const std::filesystem::path& folder) {
    const auto database = databasePath(folder);
    std::vector<std::filesystem::path> files = {stagedKeyFilePath(keyFilePath(folder)), keyFilePath(folder)};
    // Only a first start makes the database; any other start leaves its files
    // to SQLite, which knows what its log holds.
    if (!isPresent(database)) {
        files.insert(files.end(), {database, withSuffix(database, "-wal"), withSuffix(database, "-shm")});
    }
    for (const auto& file : files) {
        if (!isPresent(file)) made_.push_back(file);
    }
}

PreferenceDatabase::RefusedFirstStart::~RefusedFirstStart() {
    if (done_) return;
    for (const auto& file : made_) ::unlink(file.c_str());
}

std::unique_ptr<PreferenceDatabase> PreferenceDatabase::open(const std::filesystem::path& folder) {
    if (sodium_init() < 0) throw StoreError("cannot start libsodium");
    auto createdFolders = ensureDataFolder(folder);
    auto lockFile = lockFilePath(folder);
    bool lockExisted = isPresent(lockFile);
    std::unique_ptr<PreferenceDatabase> database;
    try {
        database.reset(new PreferenceDatabase(folder));
    } catch (const StoreError&) {
        // A refused start leaves the folder as it found it.
        if (!lockExisted) ::unlink(lockFile.c_str());
        removeCreatedFolders(createdFolders);
        throw;
    }
    engine::log().info("preference stores open in {}", folder.string());
    return database;
}

PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& folder)
    : folder_(folder),
      lock_(FolderLock::acquire(folder)),
      refusedFirstStart_(folder),
      key_(unlockStore(folder)),
      connection_(openWritable(folder, key_)),
      secure_(connection_, key_),
      engine_(connection_) {
    publishKeyFile(keyFilePath(folder));
    refusedFirstStart_.done();
}

PreferenceDatabase::~PreferenceDatabase() {
    // Closing the last connection checkpoints the write-ahead log into the
    // database and removes it.
    try {
        secure_.commit();
    } catch (const StoreError& error) {
        engine::log().error("{}", error.what());
    }
}

}  // namespace platform
