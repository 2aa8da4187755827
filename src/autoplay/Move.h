#pragma once

#include <functional>

#include "autoplay/Gesture.h"

struct AutoplayTally;

namespace autoplay {

// One gesture the player is about to make, and what it counts once the
// widgets have answered it.
struct Move {
    Gesture gesture;
    std::function<void(AutoplayTally&)> afterwards;
};

}  // namespace autoplay
