#pragma once

#include <cstdint>
#include <memory>

#include "app/command_line.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "engine/runtime.h"
#include "online/OnlineSession.h"
#include "platform/local_advertising.h"
#include "platform/local_game_services.h"
#include "scenes/scene_catalog.h"

namespace platform {
class PreferenceDatabase;
}

namespace app {

// Everything a played game holds beside its stores: the runtime with every
// scene registered, the online services, the rewarded video and what the
// headless lines count. The program and the browser's page build it alike.
struct PlayingGame {
    PlayingGame(const Options& options, platform::PreferenceDatabase& stores, std::uint64_t seed,
                const scenes::Rules& rules);
    PlayingGame(const PlayingGame&) = delete;
    PlayingGame& operator=(const PlayingGame&) = delete;

    engine::Runtime runtime;
    BattleRecord record;
    AutoplayTally tally;
    std::unique_ptr<platform::GameServices> gameServices;
    OnlineSession online;
    platform::LocalAdvertising ads;
    scenes::Services services;
};

}  // namespace app
