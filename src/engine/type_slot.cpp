#include "engine/type_slot.h"

#include <atomic>

namespace engine {

namespace {

// Types belong to the program, not to a scene: every scene and every thread must
// agree on a type's number, so the count is the one process-wide value here.
constinit std::atomic<std::size_t> nextSlot{0};

}  // namespace

std::size_t newTypeSlot() { return nextSlot.fetch_add(1, std::memory_order_relaxed); }

}  // namespace engine
