#pragma once

#include "engine/game_clock.h"

namespace platform {
class GameServices;
}

// What the online services keep across scene loads. The battle scene reloads
// each time the hero falls, far more often than every 120 seconds, so a save
// timer that restarted with each new GooglePlayAPI would never fire; it lives
// here, with the client, instead. Played time not yet written lives here too.
struct OnlineSession {
    platform::GameServices* client = nullptr;
    engine::Ticks timerSave = 0;
    engine::Ticks unwrittenPlayTime = 0;
};
