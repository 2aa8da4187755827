/*
 * Serves integer preferences from memory and writes changes to the database in batches. The
 * constructor loads the whole table, still sealed; a getter goes through read and open, which
 * unseals a value on first use and remembers its plaintext. A setter goes through write, which
 * reseals the value in sealed_ and notes the key in changed_. commit sends those keys to the table
 * in one transaction, then brings committed_ level with sealed_, or on failure copies committed_
 * back. So sealed_, opened_, changed_ and clearAll_ have to change together.
 */
#include "platform/sealed_preferences.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cassert>

#include "engine/log.h"
#include "platform/store_error.h"
#include "platform/value_seal.h"

namespace platform {

namespace {

// Sizes the plaintext buffers here; an int uses the first 4 of these 8 bytes.
constexpr std::size_t kLargestPlain = sizeof(int64_t);

// Puts the lowest byte first whatever the machine's own order: 258 with N = 4 gives 2, 1, 0, 0.
template <std::size_t N>
std::array<unsigned char, N> littleEndian(uint64_t value) {
    std::array<unsigned char, N> bytes{};
    for (std::size_t i = 0; i < N; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    return bytes;
}

template <std::size_t N>
uint64_t fromLittleEndian(const std::array<unsigned char, N>& bytes) {
    uint64_t value = 0;
    for (std::size_t i = 0; i < N; ++i) value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return value;
}

}  // namespace

// The connection and the key are held by reference, so both must outlive this object.
SealedPreferences::SealedPreferences(SqliteConnection& connection, const SecretKey& key)
    : connection_(connection),
      key_(key),
      upsert_(connection,
              "INSERT INTO secure(key, value) VALUES (?1, ?2) "
              "ON CONFLICT(key) DO UPDATE SET value = excluded.value"),
      deleteAll_(connection, "DELETE FROM secure"),
      begin_(connection, "BEGIN IMMEDIATE"),
      commit_(connection, "COMMIT"),
      keyCheck_(connection) {
    loadSealedValues(connection);
}

void SealedPreferences::loadSealedValues(SqliteConnection& connection) {
    SqliteStatement all(connection, "SELECT key, value FROM secure");
    StatementScope scope(all);
    while (all.step()) {
        // The look-up creates the entry even when the value is no blob, so hasKey still reports
        // the key and a later write to it does not count as a new key.
        auto& sealed = sealed_[std::string(all.columnText(0))];
        if (all.columnType(1) == SQLITE_BLOB) {
            auto blob = all.columnBlob(1);
            sealed.assign(blob.begin(), blob.end());
        }
    }
    committed_ = sealed_;
}

int32_t SealedPreferences::getInt(std::string_view key, int32_t fallback) {
    std::array<unsigned char, sizeof(int32_t)> plain{};
    if (!read(key, plain)) return fallback;
    // Narrowing to 32 bits first restores the sign: -1 is stored as four 255 bytes, which read
    // back as 4294967295 and then become -1.
    return static_cast<int32_t>(static_cast<uint32_t>(fromLittleEndian(plain)));
}

void SealedPreferences::setInt(std::string_view key, int32_t value) {
    write(key, littleEndian<sizeof(int32_t)>(static_cast<uint32_t>(value)));
}

int64_t SealedPreferences::getLong(std::string_view key, int64_t fallback) {
    std::array<unsigned char, sizeof(int64_t)> plain{};
    if (!read(key, plain)) return fallback;
    return static_cast<int64_t>(fromLittleEndian(plain));
}

void SealedPreferences::setLong(std::string_view key, int64_t value) {
    write(key, littleEndian<sizeof(int64_t)>(static_cast<uint64_t>(value)));
}

bool SealedPreferences::hasKey(std::string_view key) { return sealed_.find(key) != sealed_.end(); }

// Touches memory only; the table is emptied at the next commit. Earlier held writes are forgotten,
// while later ones collect in changed_ again and survive the delete.
void SealedPreferences::deleteAll() {
    sealed_.clear();
    opened_.clear();
    changed_.clear();
    clearAll_ = true;
}

void SealedPreferences::commit() {
    if (!hasChanges()) return;
    try {
        run(begin_);
        writeChanges();
        // Runs inside the transaction, so the key list and the rows cannot part ways if the commit
        // fails.
        if (changesTheKeys()) keyCheck_.write(key_, keysInOrder());
        if (commitLog_ != nullptr) {
            std::fprintf(commitLog_, "%s\n", stateDigest().c_str());
            // Flushed before the COMMIT, so the line has left the process's buffer if the run is
            // killed during it.
            std::fflush(commitLog_);
        }
        run(commit_);
    } catch (const StoreError&) {
        // Read before the ROLLBACK, since the next SQLite call replaces the connection's error
        // state.
        std::string reason = failureReason(connection_.handle());
        // Autocommit is back on when BEGIN itself failed or SQLite has already rolled back; a
        // ROLLBACK would then have nothing to end.
        if (!sqlite3_get_autocommit(connection_.handle())) {
            sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
        sealed_ = committed_;
        opened_.clear();
        changed_.clear();
        clearAll_ = false;
        throw StoreError(connection_.path().string() + ": cannot save progress: " + reason);
    }
    // Repeats on committed_ what the table went through, in the same order: the clearing first,
    // then the changed keys.
    if (clearAll_) committed_.clear();
    for (const auto& key : changed_) committed_[key] = sealed_.at(key);
    changed_.clear();
    clearAll_ = false;
}

void SealedPreferences::run(SqliteStatement& statement) {
    StatementScope scope(statement);
    statement.step();
}

// Overwriting a stored key leaves the set of keys as it was, so the key list is rewritten only
// after a clearing or for a key that committed_ lacks.
bool SealedPreferences::changesTheKeys() const {
    if (clearAll_) return true;
    return std::any_of(changed_.begin(), changed_.end(),
                       [this](const std::string& key) { return !committed_.contains(key); });
}

std::vector<std::string> SealedPreferences::keysInOrder() const {
    std::vector<std::string> keys;
    for (const auto* entry : inKeyOrder()) keys.push_back(entry->first);
    return keys;
}

// The delete must come first, or it would wipe the new rows: deleteAll followed by setInt on one
// key leaves a table with just that key.
void SealedPreferences::writeChanges() {
    if (clearAll_) {
        StatementScope scope(deleteAll_);
        deleteAll_.step();
    }
    for (const auto& key : changed_) {
        const auto& sealed = sealed_.at(key);
        StatementScope scope(upsert_);
        upsert_.bindText(1, key);
        upsert_.bindBlob(2, sealed);
        upsert_.step();
    }
}

std::string SealedPreferences::stateDigest() {
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES);
    std::array<unsigned char, kLargestPlain> plain{};
    for (const auto* entry : inKeyOrder()) {
        const auto& [key, sealed] = *entry;
        // An entry shorter than the seal's overhead, such as the empty one kept for a non-blob
        // value, counts as width 0 instead of wrapping below zero.
        const std::size_t width = sealed.size() >= kSealOverhead ? sealed.size() - kSealOverhead : 0;
        const auto opened = std::span(plain).first(std::min(width, kLargestPlain));
        const bool opens = width <= kLargestPlain && openSealedValue(key_, key, sealed, opened);
        const unsigned char header[2] = {static_cast<unsigned char>(width),
                                         static_cast<unsigned char>(opens)};
        // The extra byte is the string's terminating zero, which marks where the key ends and the
        // header begins.
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size() + 1);
        crypto_generichash_update(&state, header, sizeof header);
        // A value that does not open adds its key and header alone, so it still affects the
        // digest.
        if (opens) crypto_generichash_update(&state, opened.data(), opened.size());
    }
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash_final(&state, hash, sizeof hash);
    char hex[2 * sizeof hash + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return hex;
}

std::vector<std::string> SealedPreferences::storedKeys() { return keysInOrder(); }

// Sorts pointers to avoid copying the sealed values; they are good only while their entries stay
// in sealed_.
std::vector<const SealedPreferences::SealedValues::value_type*> SealedPreferences::inKeyOrder() const {
    std::vector<const SealedValues::value_type*> entries;
    entries.reserve(sealed_.size());
    for (const auto& entry : sealed_) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });
    return entries;
}

SealedPreferences::Found SealedPreferences::open(std::string_view key, std::span<unsigned char> plain) {
    // The width has to match too: after setLong, getInt asks for 4 bytes, passes over the
    // remembered 8, and ends as DoesNotOpen below.
    if (auto known = opened_.find(key); known != opened_.end() && known->second.width == plain.size()) {
        std::copy_n(known->second.bytes.begin(), plain.size(), plain.begin());
        return Found::Opened;
    }
    auto found = sealed_.find(key);
    if (found == sealed_.end()) {
        return Found::Absent;
    }
    // The size test also protects remember, whose buffer holds 8 bytes.
    if (plain.size() > kLargestPlain || !openSealedValue(key_, key, found->second, plain)) {
        return Found::DoesNotOpen;
    }
    remember(key, plain);
    return Found::Opened;
}

void SealedPreferences::remember(std::string_view key, std::span<const unsigned char> plain) {
    Opened& known = opened_[std::string(key)];
    std::copy(plain.begin(), plain.end(), known.bytes.begin());
    known.width = plain.size();
}

// Asks open rather than read, so overwriting a value that does not open logs no warning. The same
// number in another width is not held: setLong of 5 over an int 5 is written.
bool SealedPreferences::holds(std::string_view key, std::span<const unsigned char> plain) {
    std::array<unsigned char, kLargestPlain> stored{};
    return open(key, std::span(stored).first(plain.size())) == Found::Opened &&
           std::equal(plain.begin(), plain.end(), stored.begin());
}

bool SealedPreferences::read(std::string_view key, std::span<unsigned char> plain) {
    const Found found = open(key, plain);
    if (found == Found::DoesNotOpen) {
        // The key name is not secret; the stored bytes are never logged.
        engine::log().warn("stored value of \"{}\" does not open; using the default", key);
    }
    // An absent key gives the fallback silently; only a value that is present but fails to open is
    // warned of.
    return found == Found::Opened;
}

void SealedPreferences::write(std::string_view key, std::span<const unsigned char> plain) {
    assert(plain.size() <= kLargestPlain);
    // Some changes change nothing (a list sorted that was in order already):
    // those cost no write.
    if (holds(key, plain)) {
        return;
    }
    // Sealed in place, with room for the overhead; remember then replaces the old plaintext, which
    // open would otherwise go on returning.
    auto& held = sealed_[std::string(key)];
    held.resize(plain.size() + kSealOverhead);
    sealValue(key_, key, plain, held);
    remember(key, plain);
    // A set, so a key written ten times between commits costs one upsert with its last value.
    changed_.insert(std::string(key));
}

}  // namespace platform
