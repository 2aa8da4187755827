#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/balance_game.h"
#include "app/balance_options.h"

namespace app {

// Plays every seed in its own runtime and data folder, `threads` at a time;
// the result is in the order of `seeds` whatever order they finished in.
// `played` is told of every simulated minute, from the playing threads.
std::vector<SeedRun> PlaySeeds(const std::vector<std::uint64_t>& seeds, int minutes, unsigned threads,
                               const std::filesystem::path& scratch, const std::function<void()>& played);

// Runs the whole report; returns the exit code.
int RunBalance(const BalanceOptions& options);

}  // namespace app
