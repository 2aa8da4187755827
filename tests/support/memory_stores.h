#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine_preferences.h"
#include "platform/secure_preferences.h"

// Stores that live as long as the test, so a second scene built on them reads
// what the first wrote.

// The encrypted store's behaviour without the database: values by key, and a
// value read back only at the width it was written with, as the sealed store does.
class MemoryPreferences : public platform::SecurePreferences {
  public:
    int32_t getInt(std::string_view key, int32_t fallback) override {
        auto found = ints_.find(key);
        return found != ints_.end() ? found->second : fallback;
    }
    void setInt(std::string_view key, int32_t value) override {
        longs_.erase(std::string(key));
        ints_[std::string(key)] = value;
    }
    int64_t getLong(std::string_view key, int64_t fallback) override {
        auto found = longs_.find(key);
        return found != longs_.end() ? found->second : fallback;
    }
    void setLong(std::string_view key, int64_t value) override {
        ints_.erase(std::string(key));
        longs_[std::string(key)] = value;
    }
    bool hasKey(std::string_view key) override { return ints_.contains(key) || longs_.contains(key); }
    void deleteAll() override {
        ints_.clear();
        longs_.clear();
    }

    std::vector<std::string> storedKeys() override {
        auto all = keys();
        return {all.begin(), all.end()};
    }

    std::set<std::string> keys() const {
        std::set<std::string> all;
        for (const auto& [key, value] : ints_) all.insert(key);
        for (const auto& [key, value] : longs_) all.insert(key);
        return all;
    }
    bool isLong(std::string_view key) const { return longs_.contains(key); }

  private:
    std::map<std::string, int32_t, std::less<>> ints_;
    std::map<std::string, int64_t, std::less<>> longs_;
};

// The plain float store without the database.
class MemoryEnginePreferences : public platform::EnginePreferences {
  public:
    float getFloat(std::string_view key, float fallback) override {
        auto found = values_.find(key);
        return found == values_.end() ? fallback : found->second;
    }
    void setFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
    bool has(std::string_view key) const { return values_.contains(key); }

  private:
    std::map<std::string, float, std::less<>> values_;
};
