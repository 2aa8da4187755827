/*
 * Builds, seals and reads back the list of keys that hold a sealed value, stored as one row of the
 * meta table. The plaintext opens with a mark that tells a bare check from one with a list.
 * Writing goes from listedPlain through seal to the row; openKeyCheck reverses it and leaves the
 * state at DoesNotOpen unless the whole plaintext parses.
 */
#include "platform/store_key_list.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/value_seal.h"

namespace platform {

namespace {

// Associated data for sealing and opening alike, so changing it would make checks already stored
// fail to open.
constexpr std::string_view kCheckName = "key_check";
constexpr std::size_t kMarkSize = 16;
// Both marks have the same size and differ only in their last four bytes, so openKeyCheck can cut
// off the mark before it knows which kind it holds.
constexpr std::array<unsigned char, kMarkSize> kUnlistedMark = {'c', 'a', 't', 'b', 'a', 'l', 'l', ' ',
                                                                'k', 'e', 'y', ' ', 'c', 'h', 'e', 'k'};
constexpr std::array<unsigned char, kMarkSize> kListedMark = {'c', 'a', 't', 'b', 'a', 'l', 'l', ' ',
                                                              'k', 'e', 'y', ' ', 'l', 'i', 's', 't'};

// Lowest byte first, whatever the machine's own order: a length of 300 becomes 44, 1, 0, 0.
void appendLength(std::vector<unsigned char>& plain, std::size_t length) {
    for (int i = 0; i < 4; ++i) plain.push_back(static_cast<unsigned char>(length >> (8 * i)));
}

// Each key as its length in four little-endian bytes, then its bytes: a key
// may hold any byte at all.
std::vector<unsigned char> listedPlain(const std::vector<std::string>& keys) {
    std::vector<unsigned char> plain(kListedMark.begin(), kListedMark.end());
    for (const auto& key : keys) {
        appendLength(plain, key.size());
        plain.insert(plain.end(), key.begin(), key.end());
    }
    return plain;
}

// No bytes at all give an empty list and true. On failure the keys read so far stay in keys, so
// the caller has to clear them.
bool readKeys(std::span<const unsigned char> rest, std::vector<std::string>& keys) {
    while (!rest.empty()) {
        if (rest.size() < 4) return false;
        std::size_t length = 0;
        for (int i = 0; i < 4; ++i) length |= static_cast<std::size_t>(rest[i]) << (8 * i);
        rest = rest.subspan(4);
        if (length > rest.size()) return false;
        keys.emplace_back(reinterpret_cast<const char*>(rest.data()), length);
        rest = rest.subspan(length);
    }
    return std::is_sorted(keys.begin(), keys.end());
}

std::vector<unsigned char> seal(const SecretKey& key, std::span<const unsigned char> plain) {
    std::vector<unsigned char> sealed(plain.size() + kSealOverhead);
    sealValue(key, kCheckName, plain, sealed);
    return sealed;
}

}  // namespace

KeyCheck openKeyCheck(const SecretKey& key, std::span<const unsigned char> sealed) {
    KeyCheck check;
    // Anything shorter could make the subtraction below wrap round, or first(kMarkSize) reach past
    // the plaintext.
    if (sealed.size() < kSealOverhead + kMarkSize) return check;
    std::vector<unsigned char> plain(sealed.size() - kSealOverhead);
    if (!openSealedValue(key, kCheckName, sealed, plain)) return check;
    const auto mark = std::span(plain).first(kMarkSize);
    // This mark counts only when it stands alone; with even one byte after it the check ends as
    // DoesNotOpen.
    if (plain.size() == kMarkSize && std::equal(mark.begin(), mark.end(), kUnlistedMark.begin())) {
        check.state = KeyCheck::State::Unlisted;
        return check;
    }
    if (!std::equal(mark.begin(), mark.end(), kListedMark.begin())) return check;
    if (!readKeys(std::span(plain).subspan(kMarkSize), check.keys)) {
        check.keys.clear();
        return check;
    }
    check.state = KeyCheck::State::Listed;
    return check;
}

std::vector<unsigned char> sealUnlistedKeyCheck(const SecretKey& key) { return seal(key, kUnlistedMark); }

KeyCheckRow::KeyCheckRow(SqliteConnection& connection)
    : upsert_(connection,
              "INSERT INTO meta(name, value) VALUES ('key_check', ?1) "
              "ON CONFLICT(name) DO UPDATE SET value = excluded.value") {}

// readKeys rejects a list out of order, so unsorted keys written here would later read as a check
// that does not open.
void KeyCheckRow::write(const SecretKey& key, const std::vector<std::string>& keys) {
    const auto sealed = seal(key, listedPlain(keys));
    StatementScope scope(upsert_);
    upsert_.bindBlob(1, sealed);
    upsert_.step();
}

std::vector<std::string> keysInTable(SqliteConnection& connection) {
    std::vector<std::string> keys;
    SqliteStatement all(connection, "SELECT key FROM secure ORDER BY key");
    StatementScope scope(all);
    while (all.step()) keys.emplace_back(all.columnText(0));
    // SQLite's order of text is by bytes as well; sorted here so that the
    // list never depends on it.
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace platform
