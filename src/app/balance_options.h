#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace app {

// `catball balance`: many seeds of the automatic player, side by side.
// The K-th (from 1) of N equal parts of the seeds.
struct Shard {
    unsigned index = 1;
    unsigned count = 1;
};

struct BalanceOptions {
    bool chosen = false;
    double hours = 1;
    std::string seeds = "1-8";
    unsigned threads = 0;  // 0: one per core
    std::string out = "balance-report";
    // Rules files; empty for the game's own numbers.
    std::string rules;
    std::string against;
    // "K/N" (see ShardOf); empty for all the seeds.
    std::string shard;
    // `balance merge DIR...`: the shards' folders to combine into one report.
    bool merge = false;
    std::vector<std::string> mergeFolders;
};

// The subcommand and its options, on the program's command line.
void AddBalanceCommand(CLI::App& cli, BalanceOptions& options);

// "A-B" or a single seed "A"; empty when the text is not a range of seeds.
std::vector<std::uint64_t> SeedsOf(const std::string& range);

// "K/N" with 1 <= K <= N; nothing when the text is not one.
std::optional<Shard> ShardOf(const std::string& text);

// The seeds of `shard`: N parts as equal as can be, in order, the first ones
// one seed larger when they cannot all be equal.
std::vector<std::uint64_t> SeedsOfShard(const std::vector<std::uint64_t>& seeds, Shard shard);

}  // namespace app
