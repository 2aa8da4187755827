#pragma once

#include <string>

#include "engine/game_clock.h"
#include "platform/game_services.h"

namespace platform {
class AccountLinking;
}  // namespace platform

// What the online services keep across scene loads. The battle scene reloads
// each time the hero falls, far more often than every 120 seconds, so a save
// timer that restarted with each new GooglePlayAPI would never fire; it lives
// here, with the client, instead. Played time not yet written lives here too.
struct OnlineSession {
    platform::GameServices* client = nullptr;
    // Only services of many devices link accounts; none on the local account.
    platform::AccountLinking* linking = nullptr;
    engine::Ticks timerSave = 0;
    engine::Ticks unwrittenPlayTime = 0;
    // The slot as this session last saw it, which the last save as the
    // program ends commits on: there is no frame left to open it in.
    platform::SavedGameMetadata lastSlot{};
    // A restore reloads the battle, which ends the message that said so; the
    // new scene's component says it again.
    std::string noticeAfterReload{};
};
