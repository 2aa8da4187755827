#pragma once

#include <string_view>

#include "engine/handle.h"

namespace engine {

// Kept out of the template, so that the many files holding a `current` need not see the logger.
void logDuplicateInstance(std::string_view message);

// The `current` field of a manager that exists once per scene. It holds a
// handle, so the registration ends by itself with the component (and so with
// its scene), and `current` never dangles.
template <class T>
class SingleInstance {
  public:
    // Registers `instance` unless a live one is registered; then logs `duplicateMessage` as an error.
    bool claim(T& instance, std::string_view duplicateMessage) {
        if (instance_.exists() && instance_.get() != &instance) {
            logDuplicateInstance(duplicateMessage);
            return false;
        }
        instance_ = Handle<T>(&instance);
        return true;
    }
    void release(const T& instance) {
        if (instance_.get() == &instance) {
            instance_.reset();
        }
    }

    T* get() const { return instance_.get(); }
    T* operator->() const { return instance_.get(); }
    explicit operator bool() const { return instance_.exists(); }
    friend bool operator==(const SingleInstance& slot, const T* instance) { return slot.get() == instance; }

  private:
    Handle<T> instance_;
};

}  // namespace engine
