#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Persistent signed integers by key, stored so that the player cannot read or
// edit them. A key that was never written reads as the caller's fallback. A
// database that fails to read or write throws StoreError instead: a fallback
// there would let the next change overwrite the player's real value.
class SecurePreferences {
  public:
    virtual ~SecurePreferences() = default;

    virtual int32_t getInt(std::string_view key, int32_t fallback) = 0;
    virtual void setInt(std::string_view key, int32_t value) = 0;
    virtual int64_t getLong(std::string_view key, int64_t fallback) = 0;
    virtual void setLong(std::string_view key, int64_t value) = 0;
    virtual bool hasKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;
    // Makes the changes so far permanent, all together; the owner of the game
    // loop calls it at the end of every frame. A store that writes every
    // change through has nothing to do here. Throws StoreError when the
    // changes cannot be stored: none of them is then kept.
    virtual void commit() {}
    // Every key that holds a value, whether or not the value opens, in order.
    virtual std::vector<std::string> storedKeys() { return {}; }
};

}  // namespace platform
