#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "scenes/Rules.h"

namespace app {

// Where one game stood at the end of a simulated minute.
struct BalanceSample {
    int Stage = 0;
    std::int64_t Gold = 0;
    int Gems = 0;
    std::int64_t BossesLost = 0;
    std::int64_t HeroFalls = 0;
    // Since the start: what came in, whatever was spent, and the frames
    // spent behind a loading screen (60 a second).
    std::int64_t GoldEarned = 0;
    std::int64_t GemsEarned = 0;
    std::int64_t LoadingFrames = 0;
};

// One seed's game, as the automatic player played it from a fresh start.
struct SeedRun {
    std::uint64_t Seed = 0;
    // Entry m is the state after m + 1 minutes of game time.
    std::vector<BalanceSample> PerMinute;
    // Game time, to the second, at which the stage-10 boss first fell.
    std::optional<double> FirstBossWinMinutes;
};

// Plays `seed` with the automatic player in a fresh data folder at `folder`
// (created, and removed again afterwards) for `minutes` of game time at 60
// frames a second. Calls `minutePlayed` after every simulated minute, from the
// thread that plays. Throws the store's error when the folder cannot be used.
SeedRun PlaySeed(std::uint64_t seed, int minutes, const std::filesystem::path& folder,
                 const std::function<void()>& minutePlayed, const scenes::Rules& rules = {});

inline constexpr int kBalanceFramesPerSecond = 60;

}  // namespace app
