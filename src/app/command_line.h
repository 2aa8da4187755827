#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/balance_options.h"

namespace app {

// What the program was asked to do.
enum class Command {
    Play,
    ProfileRepair,  // catball profile repair
    ProfileExport,  // catball profile export FILE
    ProfileImport,  // catball profile import FILE
    ProfileShow,    // catball profile show
};

struct Options {
    Command command = Command::Play;
    bool headless = false;
    bool autoplay = false;
    double seconds = 60.0;
    std::uint64_t seed = 1;
    int framesPerSecond = 60;
    std::optional<std::string> dataDir;
    std::optional<std::string> language;
    std::optional<std::string> cloudDir;
    // A catball-server to keep the game services on instead of the local account.
    std::optional<std::string> servicesUrl;
    // A link code shown by another device: this one signs in to that account.
    std::optional<std::string> linkCode;
    // Declines the automatic sign-in of this start-up.
    bool signedOut = false;
    // The saved-game file of profile export and import.
    std::string profileFile;
    // The rewarded video is never ready.
    bool noAds = false;
    BalanceOptions balance;
    // Draws this many frames of 1/60 s offscreen and writes the last as a PNG.
    std::optional<std::string> screenshot;
    int frames = 600;
    // Tests only: a file that gets the digest of every state committed.
    std::optional<std::string> commitLog;
};

// The longest run the command line takes: a year of game time.
inline constexpr double kLongestRunSeconds = 365.0 * 24 * 60 * 60;
inline constexpr int kFewestFramesPerSecond = 1;
inline constexpr int kMostFramesPerSecond = 1000;
inline constexpr int kMostScreenshotFrames = 1000000;

// Parses the command line. Returns the exit code to stop with (0 after --help,
// non-zero after a bad option, with a short reason printed) or nothing to go on.
std::optional<int> parseCommandLine(int argc, char** argv, Options& options);

}  // namespace app
