#pragma once

#include <string_view>

#include "engine/handle.h"
#include "engine/instance_table.h"
#include "engine/type_slot.h"

namespace engine {

class Component;

// Kept out of the template, so that the many files holding a `current` need not see the logger.
void logDuplicateInstance(std::string_view message);
InstanceTable& instanceTableOf(const Component& component);

// The `current` field of a manager that exists once per scene. It holds
// nothing itself: a registration goes into the table of the instance's own
// scene, and reading `current` looks in the table of the scene running on
// this thread. The entry ends by itself with the component (and so with its
// scene), and `current` never dangles.
template <class T>
class SingleInstance {
  public:
    // Registers `instance` unless a live one is registered; then logs `duplicateMessage` as an error.
    bool claim(T& instance, std::string_view duplicateMessage) {
        InstanceTable& table = instanceTableOf(instance);
        void* registered = table.find(typeSlot<T>());
        if (registered != nullptr && registered != &instance) {
            logDuplicateInstance(duplicateMessage);
            return false;
        }
        table.set(typeSlot<T>(), &instance, static_cast<const Lifetime&>(instance).lifeToken());
        return true;
    }
    void release(const T& instance) {
        InstanceTable& table = instanceTableOf(instance);
        if (table.find(typeSlot<T>()) == &instance) {
            table.clear(typeSlot<T>());
        }
    }

    T* get() const {
        const InstanceTable* running = InstanceTable::running();
        return running == nullptr ? nullptr : static_cast<T*>(running->find(typeSlot<T>()));
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const SingleInstance& slot, const T* instance) { return slot.get() == instance; }
};

}  // namespace engine
