#include "platform/sealed_preferences.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "engine/log.h"
#include "platform/value_seal.h"

namespace platform {

namespace {

constexpr std::size_t kLargestPlain = sizeof(int64_t);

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

SealedPreferences::SealedPreferences(SqliteConnection& connection, const SecretKey& key)
    : key_(key),
      upsert_(connection,
              "INSERT INTO secure(key, value) VALUES (?1, ?2) "
              "ON CONFLICT(key) DO UPDATE SET value = excluded.value"),
      deleteAll_(connection, "DELETE FROM secure") {
    loadSealedValues(connection);
}

void SealedPreferences::loadSealedValues(SqliteConnection& connection) {
    SqliteStatement all(connection, "SELECT key, value FROM secure");
    StatementScope scope(all);
    while (all.step()) {
        auto& sealed = sealed_[std::string(all.columnText(0))];
        if (all.columnType(1) == SQLITE_BLOB) {
            auto blob = all.columnBlob(1);
            sealed.assign(blob.begin(), blob.end());
        }
    }
}

int32_t SealedPreferences::getInt(std::string_view key, int32_t fallback) {
    std::array<unsigned char, sizeof(int32_t)> plain{};
    if (!read(key, plain)) return fallback;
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

void SealedPreferences::deleteAll() {
    {
        StatementScope scope(deleteAll_);
        deleteAll_.step();
    }
    sealed_.clear();
}

std::vector<std::string> SealedPreferences::storedKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, sealed] : sealed_) keys.push_back(key);
    return keys;
}

bool SealedPreferences::holds(std::string_view key, std::span<const unsigned char> plain) {
    std::array<unsigned char, kLargestPlain> stored{};
    auto found = sealed_.find(key);
    return found != sealed_.end() && found->second.size() == plain.size() + kSealOverhead &&
           openSealedValue(key_, key, found->second, std::span(stored).first(plain.size())) &&
           std::equal(plain.begin(), plain.end(), stored.begin());
}

bool SealedPreferences::read(std::string_view key, std::span<unsigned char> plain) {
    auto found = sealed_.find(key);
    if (found == sealed_.end()) return false;
    if (openSealedValue(key_, key, found->second, plain)) {
        return true;
    }
    // The key name is not secret; the stored bytes are never logged.
    engine::log().warn("stored value of \"{}\" does not open; using the default", key);
    return false;
}

void SealedPreferences::write(std::string_view key, std::span<const unsigned char> plain) {
    assert(plain.size() <= kLargestPlain);
    // The game writes through on every change, and some changes change nothing
    // (a list sorted that was in order already): those cost no commit.
    if (holds(key, plain)) {
        return;
    }
    std::array<unsigned char, kLargestPlain + kSealOverhead> buffer{};
    auto sealed = std::span(buffer).first(plain.size() + kSealOverhead);
    sealValue(key_, key, plain, sealed);
    {
        StatementScope scope(upsert_);
        upsert_.bindText(1, key);
        upsert_.bindBlob(2, sealed);
        upsert_.step();
    }
    // Only a committed value enters the copy: a failed write leaves both as they were.
    auto& held = sealed_[std::string(key)];
    held.assign(sealed.begin(), sealed.end());
}

}  // namespace platform
