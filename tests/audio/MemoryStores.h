/*
 * Keeps preferences in maps in memory, behind the same interfaces the game code uses for its
 * stores. A read returns the caller's fallback when the key is missing and leaves the store
 * unchanged.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine_preferences.h"
#include "platform/secure_preferences.h"

namespace audio_test {

// Stores that live as long as the test, so a second scene built on them reads what the first wrote.
class MemoryEnginePreferences : public platform::EnginePreferences {
  public:
    float getFloat(std::string_view key, float fallback) override {
        // Uses find because indexing the map would add the key, and has would then report a value
        // nobody set.
        auto found = values_.find(std::string(key));
        return found == values_.end() ? fallback : found->second;
    }
    void setFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
    bool has(std::string_view key) const { return values_.count(std::string(key)) != 0; }

  private:
    std::map<std::string, float> values_;
};

// Ints and longs live in separate maps: after setInt on a key, getLong on that key still returns
// its fallback.
class MemorySecurePreferences : public platform::SecurePreferences {
  public:
    int32_t getInt(std::string_view key, int32_t fallback) override {
        auto found = ints_.find(std::string(key));
        return found == ints_.end() ? fallback : found->second;
    }
    void setInt(std::string_view key, int32_t value) override { ints_[std::string(key)] = value; }
    int64_t getLong(std::string_view key, int64_t fallback) override {
        auto found = longs_.find(std::string(key));
        return found == longs_.end() ? fallback : found->second;
    }
    void setLong(std::string_view key, int64_t value) override { longs_[std::string(key)] = value; }
    // Either map is enough, so deleteAll has to clear both before a key counts as absent.
    bool hasKey(std::string_view key) override {
        return ints_.count(std::string(key)) != 0 || longs_.count(std::string(key)) != 0;
    }
    void deleteAll() override {
        ints_.clear();
        longs_.clear();
    }

  private:
    std::map<std::string, int32_t> ints_;
    std::map<std::string, int64_t> longs_;
};

}  // namespace audio_test
