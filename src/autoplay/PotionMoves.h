#pragma once

#include <optional>

#include "autoplay/Move.h"
#include "autoplay/ScreenLook.h"

namespace autoplay {

// A tap on a potion button that is ready, with a potion left and an enemy in the arena.
std::optional<Move> NextPotionMove(ScreenLook& look);

// Whether a potion is ready to be taken, reachable or not.
bool PotionWanted();

}  // namespace autoplay
