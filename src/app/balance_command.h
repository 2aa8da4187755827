#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/balance_game.h"

namespace CLI {
class App;
}

namespace app {

// `catball balance`: many seeds of the automatic player, side by side.
struct BalanceOptions {
    bool chosen = false;
    double hours = 1;
    std::string seeds = "1-8";
    unsigned threads = 0;  // 0: one per core
    std::string out = "balance-report";
};

// The subcommand and its options, on the program's command line.
void AddBalanceCommand(CLI::App& cli, BalanceOptions& options);

// "A-B" or a single seed "A"; empty when the text is not a range of seeds.
std::vector<std::uint64_t> SeedsOf(const std::string& range);

// Plays every seed in its own runtime and data folder, `threads` at a time;
// the result is in the order of `seeds` whatever order they finished in.
// `played` is told of every simulated minute, from the playing threads.
std::vector<SeedRun> PlaySeeds(const std::vector<std::uint64_t>& seeds, int minutes, unsigned threads,
                               const std::filesystem::path& scratch, const std::function<void()>& played);

// Runs the whole report; returns the exit code.
int RunBalance(const BalanceOptions& options);

}  // namespace app
