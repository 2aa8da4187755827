#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/secure_preferences.h"
#include "platform/store_key.h"

namespace platform {

// The values a look at the store opened, to be read where nothing may be
// written: the profile commands that only read. A value reads at the width it
// was stored with only, as in the store itself. Any change throws StoreError.
class StoreSnapshot : public SecurePreferences {
  public:
    explicit StoreSnapshot(const std::vector<OpenedValue>& values);

    int32_t getInt(std::string_view key, int32_t fallback) override;
    void setInt(std::string_view key, int32_t value) override;
    int64_t getLong(std::string_view key, int64_t fallback) override;
    void setLong(std::string_view key, int64_t value) override;
    bool hasKey(std::string_view key) override;
    void deleteAll() override;
    std::vector<std::string> storedKeys() override;

  private:
    [[noreturn]] static void refuseChange();

    std::map<std::string, OpenedValue, std::less<>> values_;
};

}  // namespace platform
