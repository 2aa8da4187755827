#pragma once

#include <array>
#include <glm/vec3.hpp>

#include "scenes/Tunables.h"

// The numbers the battle chooses for itself where the game's rules leave them
// open, as one value handed to every place that reads them. A designer may
// load others from a file (see RuleTable.h); the defaults are the game's own.
namespace scenes {

// The hero has 10 hit points and never heals, so the enemies' strike rate is
// the game's difficulty: one strike every 3 to 4 s gives a player some 35 s
// of fighting between falls, long enough to beat a boss on its 31.5 s clock
// once the balls are merged and upgraded; one every 1.2 s would make the first
// boss unbeatable. The heavy enemy strikes for 2, but half as often.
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
    // One throw per attack clip: about one ball per second while attacking.
    float heroAttackClipLength = 1.0f;
    float heroThrowMoment = 0.45f;

    float enemySpeed = 2.0f;
    float enemyTurnSpeed = 240.0f;
    std::array<EnemyKind, 4> enemyKinds{{
        {"Slime", 3.5f, 2.0f, 1.0f, {0.4f, 0.8f, 0.4f}},
        {"Bat", 3.0f, 1.5f, 1.0f, {0.5f, 0.4f, 0.7f}},
        {"Mushroom", 4.0f, 2.5f, 1.0f, {0.9f, 0.4f, 0.3f}},
        {"Golem", 7.0f, 4.0f, 2.0f, {0.6f, 0.6f, 0.6f}},
    }};

    float worldCatSpeed = 1.0f;

    glm::vec3 SpawnerPosition() const { return tunables::kHeroStart + glm::vec3(0.0f, 0.0f, spawnDistance); }
};

}  // namespace scenes
