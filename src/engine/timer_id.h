#pragma once

#include <cstdint>

namespace engine {

// Names a delayed or repeating call, or a routine, so it can be cancelled. 0 names nothing.
using TimerId = std::uint64_t;
using RoutineId = std::uint64_t;

}  // namespace engine
