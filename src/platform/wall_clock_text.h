#pragma once

#include <string>

namespace platform {

// The wall clock as text, for records shown to the player (a save's
// description, when a score was posted). Never for timing: the game runs on
// game time.
std::string LocalDateTimeText();
std::string UtcDateTimeText();

}  // namespace platform
