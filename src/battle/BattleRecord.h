#pragma once

#include <cstdint>

// A tally of what the battles of one run came to. Whoever runs the battles
// (the headless runner) owns it and hands it to the scene; it outlives the
// scene reloads that follow each fall of the hero.
struct BattleRecord {
    std::int64_t EnemiesFelled = 0;
    std::int64_t BossesLost = 0;
    std::int64_t HeroFalls = 0;
};
