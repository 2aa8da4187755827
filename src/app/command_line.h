#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    bool autoplay = false;
    double seconds = 60.0;
    std::uint64_t seed = 1;
    int framesPerSecond = 60;
    std::optional<std::string> dataDir;
    std::optional<std::string> language;
    // The rewarded video is never ready.
    bool noAds = false;
};

// Parses the command line. Returns the exit code to stop with (0 after --help,
// non-zero after a bad option, with the reason printed) or nothing to go on.
std::optional<int> parseCommandLine(int argc, char** argv, Options& options);

}  // namespace app
