#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The numbers the battle scene chooses for itself and keeps fixed: the look,
// the framing and the places laid out for them. The ones a designer may change
// are in Rules.h.
namespace scenes::tunables {

// The hero starts at the centre of the arena; the camera's framing and the
// world cats' places are laid out around it.
inline constexpr glm::vec3 kHeroStart{0.0f, 0.0f, 0.0f};
inline constexpr float kArenaHalfSize = 9.0f;
inline constexpr int kSkinCount = 18;
// The hero's hit-point bar floats just over the billboard of a 1-unit cat, narrow enough to
// leave the enemy in front of it in view.
inline constexpr glm::vec2 kHeroHpBarSize{90.0f, 12.0f};
inline constexpr float kHeroHpBarLift = 1.25f;

// The camera and what it may touch. The hero fights from 5 away, so its enemy
// stands 5 further along the lane; from 2.75 behind it would stand at the very
// top of the screen, over the top bar. From 10 behind, at the highest the drags
// allow, both fighters and a boss 3 tall fit between the top bar and the ball
// strip, the smallest enemy still some 70 canvas pixels tall.
inline constexpr float kCameraDistance = 10.0f;
// Seen from straight behind, the enemy 5 beyond the hero stands just above the
// hero's head and its feet hide behind it: the view is only 14 degrees steep,
// and no steeper one within the drags' 2.5 height keeps a boss under the top
// bar. Seen from 18 degrees to the left, the enemy stands beside the hero,
// some 120 canvas pixels to its left, and the potion panel on the right stays
// clear. The camera's path behind the hero then also misses every arena's
// props: from straight behind it stood in the first arena's tree.
inline constexpr float kCameraYaw = 18.0f;
inline constexpr float kCameraTriggerRadius = 0.4f;

// Floating numbers rise from the canvas; their ordinary size.
inline constexpr int kDamageNumberFontSize = 32;

inline constexpr int kSoundSources = 8;
inline constexpr int kBallPicturesPrepared = 64;
inline constexpr float kMusicLength = 60.0f;

// The world's cats. The battle camera follows the hero 10 behind and 2.5
// above it, looking down at it from 18 degrees to the left, and the hero
// fights from 1.6 to 2.5 ahead of its start nearly all the time, so the arena
// seen between the top bar and the ball strip is a patch around that place
// some 3 to either side. The cats stand in three rows across the near half of
// that patch, below the potion panel, which takes the upper right of the
// arena; the rows run square to the view, so they are turned by the camera's
// 18 degrees about the hero's place (0, 2.5) and cross the hero's walk from
// its start. Neighbours in a row stand some 110 canvas pixels apart and the
// rows some 65, so the price plates (96 x 40) never lie over each other and
// each tap buys the cat meant. The middle cat of the right column stands a
// little further right, clear of the hero's start at the origin.
struct WorldCatPlace {
    int type;
    float x;
    float z;
};
inline constexpr std::array<WorldCatPlace, 9> kWorldCats{{
    {0, -1.11f, 2.33f},
    {0, -2.15f, 2.67f},
    {0, 0.80f, 1.72f},
    {0, -1.63f, 0.08f},
    {0, -2.43f, 0.35f},
    {0, 0.75f, -0.6f},
    {0, -1.96f, -1.28f},
    {1, -2.63f, -1.06f},
    {1, -0.63f, -1.71f},
}};

}  // namespace scenes::tunables
