#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/secret_key.h"
#include "platform/sqlite_connection.h"
#include "platform/sqlite_statement.h"

namespace platform {

// The key check is one sealed value in the meta table. It proves that a key
// belongs to the database and, since this version, it also lists every key
// that holds a sealed value, so that a deleted row, an emptied or dropped
// table is noticed as surely as a damaged value. It is written in the same
// transaction as the values, whenever the set of keys changes.
//
// Folders written before the list existed hold a check that opens to a fixed
// text and lists nothing; only such a check is read as "the keys are not
// listed yet", and the first start of this version lists what is there. A
// check deleted from a newer folder cannot pass for an older one: a database
// with sealed values and no check is refused.
struct KeyCheck {
    enum class State { DoesNotOpen, Unlisted, Listed };
    State state = State::DoesNotOpen;
    std::vector<std::string> keys;  // in key order, when Listed
};

KeyCheck openKeyCheck(const SecretKey& key, std::span<const unsigned char> sealed);

// The check of the older versions, for tests that make such a folder.
std::vector<unsigned char> sealUnlistedKeyCheck(const SecretKey& key);

// Writes the check, listing keys (which must be in key order), in place of any
// check already stored. Keeps its prepared statement for the connection's life.
class KeyCheckRow {
  public:
    explicit KeyCheckRow(SqliteConnection& connection);
    void write(const SecretKey& key, const std::vector<std::string>& keys);

  private:
    SqliteStatement upsert_;
};

// Every key of the table of sealed values, in key order.
std::vector<std::string> keysInTable(SqliteConnection& connection);

}  // namespace platform
