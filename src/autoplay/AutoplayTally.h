#pragma once

#include <cstdint>

// What the automatic player did, for the headless run's progress lines. The
// runner owns it, so it outlives the scene reloads after each fall of the hero.
struct AutoplayTally {
    std::int64_t Merges = 0;
    std::int64_t UpgradesBought = 0;
    std::int64_t Draws = 0;
    std::int64_t PotionsUsed = 0;
    std::int64_t CatsBought = 0;
    std::int64_t BubblesCollected = 0;
};
