#pragma once

#include <array>
#include <glm/vec3.hpp>

#include "scenes/Tunables.h"

// The numbers the battle chooses for itself where the game's rules leave them
// open, as one value handed to every place that reads them. A designer may
// load others from a file (see RuleTable.h); the defaults are the game's own.
namespace scenes {

// The hero has 10 hit points and never heals, so the enemies' strikes are the
// game's difficulty, and every fall is a cut to a loading screen. One strike
// every 3 to 4 s for 1 felled the hero every 50 s: twelve falls in a new
// player's first ten minutes. For 0.2 (the heavy enemy 0.4, half as often)
// the median seed falls twice in them, and some 15 times an hour instead of
// 76; strikes grow with the player's own damage bonuses, so they still come
// to matter. Faster strikes rather than weaker ones would make the first boss
// unbeatable on its clock.
struct EnemyKind {
    const char* name;
    float attackClipLength;
    float strikeMoment;
    float damage;
    glm::vec3 colour;
};

struct Rules {
    // Enemies appear straight in front of the hero's start, well inside both
    // fighters' 10-unit reach, so neither waits to be steered.
    float spawnDistance = 7.5f;

    // The hero walks 7.5 units at 3.5 per second: from 7.5 away to the 5-unit
    // attack range in under a second, so it reaches each new enemy at once.
    float heroSpeed = 3.5f;
    float heroTurnSpeed = 360.0f;
    // One throw per attack clip: about three balls in four seconds while
    // attacking. With fewer falls the hero fights longer; throwing a quarter
    // slower than one a second keeps the hour's climb where it was (the median
    // stage after an hour 140 for 137, the stage-10 boss first beaten after 3
    // minutes for 2.4).
    float heroAttackClipLength = 1.35f;
    float heroThrowMoment = 0.45f;

    float enemySpeed = 2.0f;
    float enemyTurnSpeed = 240.0f;
    std::array<EnemyKind, 4> enemyKinds{{
        {"Slime", 3.5f, 2.0f, 0.2f, {0.4f, 0.8f, 0.4f}},
        {"Bat", 3.0f, 1.5f, 0.2f, {0.5f, 0.4f, 0.7f}},
        {"Mushroom", 4.0f, 2.5f, 0.2f, {0.9f, 0.4f, 0.3f}},
        {"Golem", 7.0f, 4.0f, 0.4f, {0.6f, 0.6f, 0.6f}},
    }};

    float worldCatSpeed = 1.0f;

    glm::vec3 SpawnerPosition() const { return tunables::kHeroStart + glm::vec3(0.0f, 0.0f, spawnDistance); }
};

}  // namespace scenes
