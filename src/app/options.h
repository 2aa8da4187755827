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
    RulesShow,      // catball rules show
};

struct Options {
    Command command = Command::Play;
    bool headless = false;
    bool autoplay = false;
    double seconds = 60.0;
    // Only what --seed gave; launch_seed.h says what a run without it plays with.
    std::optional<std::uint64_t> seed;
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
    // The battle shows its frame rate, a developer's readout.
    bool showFps = false;
    BalanceOptions balance;
    // Draws this many frames of 1/60 s offscreen and writes the last as a PNG.
    std::optional<std::string> screenshot;
    int frames = 600;
    // A designer's rules file instead of the game's own numbers.
    std::optional<std::string> rulesFile;
    // Tests only: a file that gets the digest of every state committed.
    std::optional<std::string> commitLog;
};

}  // namespace app
