#pragma once

#include <cstddef>

namespace platform {

// Every saved game is exactly one blob of this many bytes: the game writes it
// and the services server refuses anything else.
inline constexpr std::size_t kSavedGameBytes = 1392;

}  // namespace platform
