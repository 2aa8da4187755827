#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/secret_key.h"
#include "platform/sqlite_connection.h"

namespace platform {

// What a look at the folder's stores found, read without writing anything.
struct StoreInspection {
    SecretKey key;
    // Keys of stored values that do not open with the key (flipped, truncated,
    // moved from another key, sealed by another installation), in key order.
    std::vector<std::string> damagedValues;
    // The database's check value does not open although its values do.
    bool keyCheckDamaged = false;

    bool damaged() const { return keyCheckDamaged || !damagedValues.empty(); }
};

// Finds the key that belongs to the database in the folder and checks every
// stored value against it. A database with sealed values needs the key file
// that opens its check value; a folder without progress gets a new key file
// (staged, see publishKeyFile). A key file beside a missing or empty database
// means progress was there and is refused. Reads the database without writing
// to it, so a refused store is left exactly as it was. Throws StoreError
// naming the file and the reason.
StoreInspection inspectStore(const std::filesystem::path& folder);

// inspectStore, refusing a store with any damaged value: a value that does not
// open must never be read as its default and then overwritten.
SecretKey unlockStore(const std::filesystem::path& folder);

// Stores the check value that later opens prove their key against, unless the
// database already has one.
void writeKeyCheck(SqliteConnection& connection, const SecretKey& key);

// Puts a new check value in place of a damaged one.
void replaceKeyCheck(SqliteConnection& connection, const SecretKey& key);

// True when the sealed bytes open with the key as a value stored under name,
// at one of the two widths the store writes (an int or a long).
bool storedValueOpens(const SecretKey& key, std::string_view name, std::span<const unsigned char> sealed);

// A one-line list of stored key names as the player can read them: control
// characters escaped, at most a few names.
std::string describeKeys(const std::vector<std::string>& keys);

}  // namespace platform
