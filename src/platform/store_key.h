#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/secret_key.h"
#include "platform/sqlite_connection.h"

namespace platform {

// A stored value that opened, as its plaintext says: an int or a long.
struct OpenedValue {
    std::string key;
    int64_t value = 0;
    bool isLong = false;
};

// What a look at the folder's stores found, read without writing anything.
struct StoreInspection {
    enum class Progress {
        None,        // nothing of a store in the folder
        Unfinished,  // a first start was cut short before its progress was stored
        Stored,
    };
    StoreInspection() = default;
    explicit StoreInspection(SecretKey openingKey) : progress(Progress::Stored), key(std::move(openingKey)) {}

    Progress progress = Progress::None;
    // The key that opens the database; only when progress is Stored.
    SecretKey key;
    // Every value that opens, in key order.
    std::vector<OpenedValue> values;
    // Keys of stored values that do not open with the key (flipped, truncated,
    // moved from another key, sealed by another installation), in key order.
    std::vector<std::string> damagedValues;
    // Keys the key check lists that hold no value (a deleted row, an emptied
    // or dropped table), in key order.
    std::vector<std::string> missingValues;
    // Values that open but that the key check does not list: put back from an
    // older copy after they were removed.
    std::vector<std::string> unlistedValues;
    // The table of values is gone although the check is there: they are made
    // together, so this is damage even where the check lists nothing.
    bool valuesTableGone = false;
    // The database's check value does not open although its values do; what
    // it listed is then unknown.
    bool keyCheckDamaged = false;
    // The check lists the keys; false in a folder of an older version until
    // its first start here.
    bool listed = false;

    bool damaged() const {
        return keyCheckDamaged || valuesTableGone || !damagedValues.empty() || !missingValues.empty() ||
               !unlistedValues.empty();
    }
};

// Finds the key that belongs to the database in the folder and checks every
// stored value, and the set of stored keys, against it. A database with sealed
// values needs the key file that opens its check value. A key file beside a
// missing or empty database means progress was there and is refused. Writes
// nothing at all, not even SQLite's log index, so a refused store is left
// exactly as it was, and a read-only folder can be read. Throws StoreError
// naming the file and the reason.
StoreInspection inspectStore(const std::filesystem::path& folder);

// Throws the one line that names what is damaged or missing, when anything is:
// a value that does not open, or is gone, must never read as its default and
// then be overwritten.
void refuseDamage(const std::filesystem::path& folder, const StoreInspection& inspection);

// The key for a start: inspectStore and refuseDamage, and for a folder without
// progress a new key file (staged, see publishKeyFile).
SecretKey unlockStore(const std::filesystem::path& folder);

// The three tables of the preference database, where they are not there yet.
void createStoreTables(SqliteConnection& connection);

// Makes the key check list the keys of the table, unless it lists them
// already: a new database, or the first start of a folder whose older version
// listed nothing.
void listStoredKeys(SqliteConnection& connection, const SecretKey& key);

// The value, when the sealed bytes open with the key as a value stored under
// name, at one of the two widths the store writes (an int or a long).
std::optional<OpenedValue> openStoredValue(const SecretKey& key, std::string_view name,
                                           std::span<const unsigned char> sealed);
bool storedValueOpens(const SecretKey& key, std::string_view name, std::span<const unsigned char> sealed);

// A one-line list of stored key names as the player can read them: control
// characters and bytes that are not plain text escaped, at most a few names.
std::string describeKeys(const std::vector<std::string>& keys);

}  // namespace platform
