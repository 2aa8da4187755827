#pragma once

#include <cstdint>
#include <string>

#include "app/command_line.h"
#include "app/headless_run.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "engine/runtime.h"
#include "platform/preference_database.h"
#include "scenes/scene_catalog.h"
#include "support/memory_file.h"

// Plays the stored progress headless with the automatic player, as
// `catball --headless --autoplay --seconds N --seed S` does, and returns the
// lines it prints; empty when the run did not end well.
inline std::string PlayHeadlessWithAutoplay(platform::PreferenceDatabase& stores, double seconds,
                                            std::uint64_t seed = 1) {
    engine::Runtime runtime(seed);
    BattleRecord record;
    AutoplayTally tally;
    scenes::Services services{stores.secure(), stores.engine(), &record, autoplay::JoinEveryBattle(tally)};
    scenes::registerScenes(runtime, services);
    app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.seconds = seconds;
    options.seed = seed;
    MemoryFile out;
    if (app::runHeadless(runtime, stores.secure(), record, &tally, options, out.file()) != 0) {
        return {};
    }
    return out.text();
}
