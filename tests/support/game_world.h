#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "engine/runtime.h"
#include "scenes/scene_catalog.h"
#include "support/memory_stores.h"

// The whole game over stores that live as long as the test: the player's
// stores, the record of the battles, the automatic player's tally when it
// plays, and a runtime with every scene of the game registered. Nothing is
// loaded yet, so a test may set up the stored progress first.
struct GameWorld {
    struct Setup {
        std::uint64_t seed = 1;
        bool autoplay = false;
        // Shared by several worlds of one test; without it each runtime makes its own.
        std::shared_ptr<const scenes::BattleAssets> assets = nullptr;
    };

    MemoryPreferences secure;
    MemoryEnginePreferences settings;
    BattleRecord record;
    AutoplayTally tally;
    scenes::Services services;
    engine::Runtime runtime;

    explicit GameWorld(Setup setup)
        : services{secure, settings, &record, setup.autoplay ? autoplay::JoinEveryBattle(tally) : nullptr,
                   std::move(setup.assets)},
          runtime(setup.seed) {
        scenes::registerScenes(runtime, services);
    }
};
