#pragma once

#include <string_view>

namespace platform {

// Persistent floats by key, stored in the clear: settings such as volumes,
// which are the player's to change. A database that fails throws StoreError.
class EnginePreferences {
  public:
    virtual ~EnginePreferences() = default;

    virtual float getFloat(std::string_view key, float fallback) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
};

}  // namespace platform
