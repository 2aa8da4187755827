#pragma once

#include <cstdint>
#include <functional>

#include "app/command_line.h"

namespace app {

// The seed of the runs that must repeat: the headless battle, the screenshot and the tests.
inline constexpr std::uint64_t kRepeatableSeed = 1;

// Where a fresh seed comes from.
using SeedSource = std::function<std::uint64_t()>;

// Eight bytes of the system's random source.
std::uint64_t SystemSeed();

// True for a game played in the window without --seed: each such launch is a game of its own.
bool TakesFreshSeed(const Options& options);

// The seed a run plays with: --seed when given, a fresh one from `fresh` for a
// window launch, else kRepeatableSeed.
std::uint64_t SeedOfLaunch(const Options& options, const SeedSource& fresh);

}  // namespace app
