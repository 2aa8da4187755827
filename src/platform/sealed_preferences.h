#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/secret_key.h"
#include "platform/secure_preferences.h"
#include "platform/sqlite_connection.h"
#include "platform/sqlite_statement.h"

namespace platform {

// SecurePreferences over the "secure" table: each value is sealed with the
// installation key and its own key name as associated data.
//
// Widths: an int is stored as 4 bytes, a long as 8 bytes, little-endian, and
// only a plaintext of the width asked for opens. A key written with setInt
// therefore reads as the fallback through getLong and the other way round,
// rather than being reinterpreted.
//
// Every write is one committed statement. Reads decrypt every time, from a
// copy of the sealed values that the store keeps in step with the table: only
// one game may use a data folder, so nothing else writes the table while it
// is open. The copy is updated only after the write has committed.
class SealedPreferences : public SecurePreferences {
  public:
    SealedPreferences(SqliteConnection& connection, const SecretKey& key);

    int32_t getInt(std::string_view key, int32_t fallback) override;
    void setInt(std::string_view key, int32_t value) override;
    int64_t getLong(std::string_view key, int64_t fallback) override;
    void setLong(std::string_view key, int64_t value) override;
    // True when a value is stored under the key, whether or not it opens.
    bool hasKey(std::string_view key) override;
    void deleteAll() override;
    std::vector<std::string> storedKeys() override;

  private:
    void loadSealedValues(SqliteConnection& connection);
    bool read(std::string_view key, std::span<unsigned char> plain);
    bool holds(std::string_view key, std::span<const unsigned char> plain);
    void write(std::string_view key, std::span<const unsigned char> plain);

    const SecretKey& key_;
    // A value stored in some other form than a sealed blob is kept as an empty
    // entry: present, but never opening.
    std::map<std::string, std::vector<unsigned char>, std::less<>> sealed_;
    SqliteStatement upsert_;
    SqliteStatement deleteAll_;
};

}  // namespace platform
