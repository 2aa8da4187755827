#pragma once

#include <cstddef>

namespace engine {

std::size_t newTypeSlot();

// A small number for each type that asks for one: the same in every scene and
// on every thread, so a scene's tables by type are indexed, never searched.
template <class T>
std::size_t typeSlot() {
    static const std::size_t slot = newTypeSlot();
    return slot;
}

}  // namespace engine
