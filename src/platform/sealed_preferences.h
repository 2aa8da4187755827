#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/key_hash.h"
#include "platform/secret_key.h"
#include "platform/secure_preferences.h"
#include "platform/sqlite_connection.h"
#include "platform/sqlite_statement.h"
#include "platform/store_key_list.h"

namespace platform {

// SecurePreferences over the "secure" table: each value is sealed with the
// installation key and its own key name as associated data.
//
// Widths: an int is stored as 4 bytes, a long as 8 bytes, little-endian, and
// only a plaintext of the width asked for opens. A key written with setInt
// therefore reads as the fallback through getLong and the other way round,
// rather than being reinterpreted.
//
// Changes are held until commit(), which writes all of them in one
// transaction: a game action that changes several values (a kill's gold and
// gems, a swap of two balls) is stored whole or not at all. Reads see the
// changes at once. Only one game may use a data folder, so nothing else
// writes the table while it is open. A commit that adds or removes a key
// also lists the new set of keys in the key check, in the same transaction.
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
    // Throws StoreError when the database refuses; the held changes are then
    // dropped and every read returns what is really stored.
    void commit() override;
    bool hasChanges() const { return clearAll_ || !changed_.empty(); }

    // A digest of every value as reads see it (key, width and value, not the
    // sealed bytes, which differ with each nonce): equal digests mean equal
    // progress. For tests that compare a reopened store with a run's states.
    std::string stateDigest();
    // Tests only: before each commit is made, writes the digest of the state it
    // commits as one line to the file, so that a run killed at any moment can
    // be checked to have kept one of them.
    void logCommitsTo(std::FILE* file) { commitLog_ = file; }
    std::vector<std::string> storedKeys() override;

  private:
    // Hashed, not ordered: a key is found on every read, and many keys share a
    // long prefix ("ItemBallInven", "Upgrades1_") that each ordered step
    // compares again. Whatever is listed goes in key order (inKeyOrder).
    using SealedValues =
        std::unordered_map<std::string, std::vector<unsigned char>, KeyHash, std::equal_to<>>;
    // A value's plaintext once it has opened or been written: the game reads
    // some values many times a second, and opening one costs far more than finding it.
    struct Opened {
        std::array<unsigned char, sizeof(int64_t)> bytes{};
        std::size_t width = 0;
    };
    enum class Found { Opened, Absent, DoesNotOpen };

    void loadSealedValues(SqliteConnection& connection);
    std::vector<const SealedValues::value_type*> inKeyOrder() const;
    bool read(std::string_view key, std::span<unsigned char> plain);
    // Opens the value as `plain.size()` bytes, from the opened plaintexts when
    // it can. A key never written is Absent, found at the cost of one look-up
    // in each map: most of the ball slots are empty, and read every refresh.
    Found open(std::string_view key, std::span<unsigned char> plain);
    void remember(std::string_view key, std::span<const unsigned char> plain);
    bool holds(std::string_view key, std::span<const unsigned char> plain);
    void write(std::string_view key, std::span<const unsigned char> plain);
    void writeChanges();
    bool changesTheKeys() const;
    std::vector<std::string> keysInOrder() const;
    static void run(SqliteStatement& statement);

    SqliteConnection& connection_;
    const SecretKey& key_;
    // What reads see: the stored values with the held changes applied. A value
    // stored in some other form than a sealed blob is kept as an empty entry:
    // present, but never opening.
    SealedValues sealed_;
    // What the table holds, to fall back to when a commit fails.
    SealedValues committed_;
    // Only entries that agree with sealed_: dropped with it, replaced with each write.
    std::unordered_map<std::string, Opened, KeyHash, std::equal_to<>> opened_;
    std::set<std::string, std::less<>> changed_;
    bool clearAll_ = false;
    std::FILE* commitLog_ = nullptr;
    SqliteStatement upsert_;
    SqliteStatement deleteAll_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    KeyCheckRow keyCheck_;
};

}  // namespace platform
