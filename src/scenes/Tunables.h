#pragma once

#include <array>
#include <glm/vec3.hpp>

// Every number the battle scene chooses for itself, in one place.
namespace scenes::tunables {

// The arena: the hero starts at the centre, enemies appear in front of it,
// well inside both fighters' 10-unit reach, so neither waits to be steered.
inline constexpr glm::vec3 kHeroStart{0.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kSpawnerPosition{0.0f, 0.0f, 7.5f};
inline constexpr float kArenaHalfSize = 9.0f;

// The hero walks 7.5 units at 3.5 per second: from 7.5 away to the 5-unit
// attack range in under a second, so it reaches each new enemy at once.
inline constexpr float kHeroSpeed = 3.5f;
inline constexpr float kHeroTurnSpeed = 360.0f;
// One throw per attack clip: about one ball per second while attacking.
inline constexpr float kHeroAttackClipLength = 1.0f;
inline constexpr float kHeroThrowMoment = 0.45f;
inline constexpr int kSkinCount = 18;

inline constexpr float kEnemySpeed = 2.0f;
inline constexpr float kEnemyTurnSpeed = 240.0f;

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
inline constexpr std::array<EnemyKind, 4> kEnemyKinds{{
    {"Slime", 3.5f, 2.0f, 1.0f, {0.4f, 0.8f, 0.4f}},
    {"Bat", 3.0f, 1.5f, 1.0f, {0.5f, 0.4f, 0.7f}},
    {"Mushroom", 4.0f, 2.5f, 1.0f, {0.9f, 0.4f, 0.3f}},
    {"Golem", 7.0f, 4.0f, 2.0f, {0.6f, 0.6f, 0.6f}},
}};

// The camera and what it may touch.
inline constexpr float kCameraTriggerRadius = 0.4f;

// Floating numbers rise from the canvas; their ordinary size.
inline constexpr int kDamageNumberFontSize = 32;

inline constexpr int kSoundSources = 8;
inline constexpr int kBallPicturesPrepared = 64;
inline constexpr float kMusicLength = 60.0f;

// The world's cats. The battle camera follows the hero 2.75 behind and 2.5
// above it, looking down at it, and the hero fights from 1.6 to 2.5 ahead of
// its start nearly all the time, so the arena seen between the top bar and
// the ball strip is a small patch around that place: barely 1 to either side.
// The cats stand in two short columns on the hero's left, off the lane along
// x = 0 that the hero and the enemies walk, and clear of the potion panel,
// which takes the upper right of the arena.
struct WorldCatPlace {
    int type;
    float x;
    float z;
};
inline constexpr std::array<WorldCatPlace, 9> kWorldCats{{
    {0, -0.65f, 1.75f},
    {0, -0.65f, 2.15f},
    {0, -0.65f, 2.55f},
    {0, -0.65f, 2.95f},
    {0, -0.65f, 3.35f},
    {0, -0.95f, 2.75f},
    {0, -0.95f, 3.15f},
    {1, -0.65f, 3.7f},
    {1, -0.95f, 3.55f},
}};
inline constexpr float kWorldCatSpeed = 1.0f;

}  // namespace scenes::tunables
