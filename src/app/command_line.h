#pragma once

#include <optional>

#include "app/options.h"

namespace app {

// The longest run the command line takes: a year of game time.
inline constexpr double kLongestRunSeconds = 365.0 * 24 * 60 * 60;
inline constexpr int kFewestFramesPerSecond = 1;
inline constexpr int kMostFramesPerSecond = 1000;
inline constexpr int kMostScreenshotFrames = 1000000;

// Parses the command line. Returns the exit code to stop with (0 after --help,
// non-zero after a bad option, with a short reason printed) or nothing to go on.
std::optional<int> parseCommandLine(int argc, char** argv, Options& options);

}  // namespace app
