/*
 * Brings up a folder's preference stores as a chain in which each step needs the one before: lock,
 * key, connection, then the two stores sharing that connection. The schema and key check are
 * committed before either store is built, and the key file is published once both exist.
 */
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

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS meta(name TEXT PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS secure(key TEXT PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS engine(key TEXT PRIMARY KEY, value REAL) WITHOUT ROWID;";

SqliteConnection openWritable(const std::filesystem::path& folder, const SecretKey& key) {
    SqliteConnection connection(databasePath(folder), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    useWriteAheadLog(connection);
    // The tables and the key check appear together or not at all.
    connection.execute("BEGIN IMMEDIATE");
    connection.execute(kSchema);
    writeKeyCheck(connection, key);
    connection.execute("COMMIT");
    return connection;
}

}  // namespace

std::unique_ptr<PreferenceDatabase> PreferenceDatabase::open(const std::filesystem::path& folder) {
    if (sodium_init() < 0) throw StoreError("cannot start libsodium");
    auto createdFolders = ensureDataFolder(folder);
    auto lockFile = lockFilePath(folder);
    // Must be read before the constructor acquires the lock, or a lock file made there would count
    // as old. symlink_status does not follow links, so a dangling link also counts as existing.
    bool lockExisted =
        std::filesystem::symlink_status(lockFile).type() != std::filesystem::file_type::not_found;
    std::unique_ptr<PreferenceDatabase> database;
    try {
        // If the constructor throws, the members already built are destroyed before the handler
        // runs, so the connection is closed before anything is removed.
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

// Initialisation follows the declaration order in the header: secure_ keeps references to
// connection_ and key_, so both must stay declared before it.
PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& folder)
    : folder_(folder),
      lock_(FolderLock::acquire(folder)),
      key_(unlockStore(folder)),
      connection_(openWritable(folder, key_)),
      secure_(connection_, key_),
      engine_(connection_) {
    publishKeyFile(keyFilePath(folder));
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
