#pragma once

#include <filesystem>

#include "platform/secret_key.h"
#include "platform/sqlite_connection.h"

namespace platform {

// Finds the key that belongs to the database in the folder. A database with
// sealed values needs the key file that opens its check value; a new or empty
// store reads the key file, or creates one when there is none. Reads the
// database without writing to it, so a refused store is left exactly as it
// was. Throws StoreError naming the file and the reason.
SecretKey unlockStore(const std::filesystem::path& folder);

// Stores the check value that later opens prove their key against, unless the
// database already has one.
void writeKeyCheck(SqliteConnection& connection, const SecretKey& key);

}  // namespace platform
