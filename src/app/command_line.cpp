#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "app/profile_commands.h"

namespace app {

std::optional<int> parseCommandLine(int argc, char** argv, Options& options) {
    CLI::App cli{"Catball: a cat hero fights on its own while you merge balls and upgrade."};
    cli.set_version_flag("--version", "catball 0.1.0");
    cli.add_flag("--headless", options.headless,
                 "Run the battle without a window, as fast as the machine allows, and print its progress");
    cli.add_flag(
        "--autoplay", options.autoplay,
        "Let a simple automatic player merge, upgrade, draw and drink potions while the battle runs");
    cli.add_option("--seconds", options.seconds, "Game time to simulate when headless")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    cli.add_option("--seed", options.seed, "Seed of the random numbers, so a run can be repeated exactly")
        ->capture_default_str();
    cli.add_option("--fps", options.framesPerSecond, "Frames per second of game time when headless")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    cli.add_option("--data-dir", options.dataDir,
                   "Folder of the player's progress and log (default: $CATBALL_DATA_DIR, else "
                   "$XDG_DATA_HOME/catball, else ~/.local/share/catball)");
    cli.add_option("--lang", options.language, "Language of the texts instead of the device's")
        ->check(CLI::IsMember({"ko", "ja", "en"}));
    cli.add_option(
        "--cloud-dir", options.cloudDir,
        "Folder of the local game-services account and its saved game (default: $CATBALL_CLOUD_DIR, "
        "else $XDG_DATA_HOME/catball-cloud, else ~/.local/share/catball-cloud)");
    cli.add_flag("--signed-out", options.signedOut,
                 "Decline the automatic sign-in to the game services; a screen button can still sign in");
    AddProfileCommands(cli, options);
    try {
        cli.parse(argc, argv);
        RefuseGameOptionsWithProfile(cli, options);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    return std::nullopt;
}

}  // namespace app
