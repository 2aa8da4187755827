/*
 * Serves reads from a map filled once in the constructor, and sends every setter and deleteAll to
 * refuseChange, which throws.
 */
#include "platform/store_snapshot.h"

#include "platform/store_error.h"

namespace platform {

StoreSnapshot::StoreSnapshot(const std::vector<OpenedValue>& values) {
    // emplace keeps the first entry if a key occurs twice.
    for (const auto& value : values) values_.emplace(value.key, value);
}

int32_t StoreSnapshot::getInt(std::string_view key, int32_t fallback) {
    auto found = values_.find(key);
    // A value stored as a long gives the fallback even if it would fit, so the cast below never
    // cuts one short.
    if (found == values_.end() || found->second.isLong) return fallback;
    return static_cast<int32_t>(found->second.value);
}

int64_t StoreSnapshot::getLong(std::string_view key, int64_t fallback) {
    auto found = values_.find(key);
    if (found == values_.end() || !found->second.isLong) return fallback;
    return found->second.value;
}

// True for either width, so getInt may still return its fallback for such a key.
bool StoreSnapshot::hasKey(std::string_view key) { return values_.contains(key); }

std::vector<std::string> StoreSnapshot::storedKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void StoreSnapshot::setInt(std::string_view, int32_t) { refuseChange(); }
void StoreSnapshot::setLong(std::string_view, int64_t) { refuseChange(); }
void StoreSnapshot::deleteAll() { refuseChange(); }

void StoreSnapshot::refuseChange() {
    throw StoreError("the stored progress is only being read here, and cannot be changed");
}

}  // namespace platform
