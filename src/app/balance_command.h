#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/balance_game.h"
#include "app/balance_options.h"
#include "app/balance_plot.h"
#include "app/balance_shard.h"

namespace app {

// Plays every seed in its own runtime and data folder, `threads` at a time;
// the result is in the order of `seeds` whatever order they finished in.
// `played` is told of every simulated minute, from the playing threads.
std::vector<SeedRun> PlaySeeds(const std::vector<std::uint64_t>& seeds, int minutes, unsigned threads,
                               const std::filesystem::path& scratch, const std::function<void()>& played,
                               const scenes::Rules& rules = {});

// The table on `table`, balance.csv, seeds.csv and the plot in `out`; the same
// part gives the same bytes. False, with the reason told, when a file cannot be written.
bool WriteBalanceReport(const BalancePart& part, const StagePlotter& plotter,
                        const std::filesystem::path& out, std::FILE* table);

// Runs the whole report; returns the exit code.
int RunBalance(const BalanceOptions& options);

}  // namespace app
