#include "platform/store_key.h"

#include <array>
#include <optional>
#include <vector>

#include "platform/data_folder.h"
#include "platform/key_file.h"
#include "platform/sqlite_statement.h"
#include "platform/store_error.h"
#include "platform/value_seal.h"

namespace platform {

namespace {

constexpr std::string_view kCheckName = "key_check";
constexpr std::array<unsigned char, 16> kCheckPlain = {'c', 'a', 't', 'b', 'a', 'l', 'l', ' ',
                                                       'k', 'e', 'y', ' ', 'c', 'h', 'e', 'k'};

bool hasTable(SqliteConnection& connection, std::string_view table) {
    SqliteStatement statement(connection, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    StatementScope scope(statement);
    statement.bindText(1, table);
    return statement.step();
}

bool hasSealedValues(SqliteConnection& connection) {
    if (!hasTable(connection, "secure")) return false;
    SqliteStatement statement(connection, "SELECT 1 FROM secure LIMIT 1");
    StatementScope scope(statement);
    return statement.step();
}

std::optional<std::vector<unsigned char>> storedCheck(SqliteConnection& connection) {
    if (!hasTable(connection, "meta")) return std::nullopt;
    SqliteStatement statement(connection, "SELECT value FROM meta WHERE name = ?1");
    StatementScope scope(statement);
    statement.bindText(1, kCheckName);
    if (!statement.step()) return std::nullopt;
    auto blob = statement.columnBlob(0);
    return std::vector<unsigned char>(blob.begin(), blob.end());
}

bool isPresent(const std::filesystem::path& path) {
    return std::filesystem::symlink_status(path).type() != std::filesystem::file_type::not_found;
}

// Read-only, and without a checkpoint on close: a refused database keeps every
// byte, its write-ahead log included. Without a log there is nothing to read
// beyond the file itself, so it is opened immutable, which keeps SQLite from
// leaving an empty log and index beside it.
std::optional<std::vector<unsigned char>> readCheck(const std::filesystem::path& database) {
    if (!isPresent(database)) return std::nullopt;
    auto log = database;
    log += "-wal";
    SqliteConnection connection(database, SQLITE_OPEN_READONLY, isPresent(log) ? "" : "immutable=1");
    sqlite3_db_config(connection.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    auto check = storedCheck(connection);
    if (!check && hasSealedValues(connection)) {
        throw StoreError(database.string() +
                         ": damaged preference database: sealed values without a key check");
    }
    return check;
}

}  // namespace

SecretKey unlockStore(const std::filesystem::path& folder) {
    auto database = databasePath(folder);
    auto keyFile = keyFilePath(folder);
    auto check = readCheck(database);
    if (!check) return isPresent(keyFile) ? readKeyFile(keyFile) : createKeyFile(keyFile);
    if (!isPresent(keyFile)) {
        throw StoreError(keyFile.string() + ": key file is missing, and the values in " + database.string() +
                         " cannot be opened without it");
    }
    SecretKey key = readKeyFile(keyFile);
    std::array<unsigned char, kCheckPlain.size()> plain{};
    if (!openSealedValue(key, kCheckName, *check, plain) || plain != kCheckPlain) {
        throw StoreError(keyFile.string() + ": this key does not open " + database.string() +
                         " (the key file was replaced, or the database belongs to another installation)");
    }
    return key;
}

void writeKeyCheck(SqliteConnection& connection, const SecretKey& key) {
    std::array<unsigned char, kCheckPlain.size() + kSealOverhead> sealed{};
    sealValue(key, kCheckName, kCheckPlain, sealed);
    SqliteStatement insert(connection,
                           "INSERT INTO meta(name, value) VALUES (?1, ?2) ON CONFLICT(name) DO NOTHING");
    StatementScope scope(insert);
    insert.bindText(1, kCheckName);
    insert.bindBlob(2, sealed);
    insert.step();
}

}  // namespace platform
