#pragma once

#include <optional>

#include "autoplay/Move.h"
#include "autoplay/ScreenLook.h"

namespace engine {
class Scene;
}

namespace autoplay {

// A tap on a reward bubble worth collecting that a finger can reach: a coin,
// or a request the stock can meet.
std::optional<Move> NextBubbleMove(engine::Scene& scene, ScreenLook& look);

// A tap on the price of a cat worth buying, when the gold pays for it and a finger can reach it.
std::optional<Move> NextCatMove(engine::Scene& scene, ScreenLook& look);

}  // namespace autoplay
