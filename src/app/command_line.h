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
    std::optional<std::string> cloudDir;
    // Declines the automatic sign-in of this start-up.
    bool signedOut = false;
    // A `profile` subcommand ("export", "import", "show") works on the stored
    // progress and never starts the game; `profileFile` is its file.
    std::string profileCommand;
    std::string profileFile;
};

// Parses the command line. Returns the exit code to stop with (0 after --help,
// non-zero after a bad option, with the reason printed) or nothing to go on.
std::optional<int> parseCommandLine(int argc, char** argv, Options& options);

}  // namespace app
