#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

}  // namespace app
