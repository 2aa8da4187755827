#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/balance_command.h"

namespace app {

struct Options {
    bool headless = false;
    bool autoplay = false;
    double seconds = 60.0;
    std::uint64_t seed = 1;
    int framesPerSecond = 60;
    std::optional<std::string> dataDir;
    std::optional<std::string> language;
    BalanceOptions balance;
};

// Parses the command line. Returns the exit code to stop with (0 after --help,
// non-zero after a bad option, with the reason printed) or nothing to go on.
std::optional<int> parseCommandLine(int argc, char** argv, Options& options);

}  // namespace app
