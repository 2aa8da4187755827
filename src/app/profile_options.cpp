/*
 * Registers the export, import and show subcommands under profile, and separately refuses game
 * options given with a command that does not play. The callbacks only record the chosen command in
 * the shared Options, so the refusal has to run after CLI11 has parsed, when that command and the
 * option counts are known.
 */
#include "app/profile_options.h"

#include <CLI/CLI.hpp>

#include "app/options.h"

namespace app {

namespace {

// Options that play the game; a profile command never starts it, so they are mistakes.
constexpr const char* kGameOptions[] = {"--headless",   "--autoplay", "--seconds",    "--seed",
                                        "--fps",        "--lang",     "--signed-out", "--no-ads",
                                        "--screenshot", "--frames",   "--log-commits", "--rules",
                                        "--show-fps"};

void AddFileCommand(CLI::App& profile, Options& options, const char* name, const char* what,
                    Command command) {
    auto* sub = profile.add_subcommand(name, what);
    sub->add_option("FILE", options.profileFile, "The saved-game file")->required();
    sub->fallthrough();
    // The callback fires during parsing, after this function has returned: options must still be
    // alive then, while command is copied because the parameter is gone.
    sub->callback([&options, command] { options.command = command; });
}

}  // namespace

void AddProfileDataCommands(CLI::App& profile, Options& options) {
    AddFileCommand(profile, options, "export", "Write the saved game of the stored progress to FILE",
                   Command::ProfileExport);
    AddFileCommand(profile, options, "import", "Restore the stored progress from the saved game in FILE",
                   Command::ProfileImport);
    profile.add_subcommand("show", "Print every stored value as JSON")->fallthrough()->callback([&options] {
        options.command = Command::ProfileShow;
    });
}

std::span<const char* const> GameOptionNames() { return kGameOptions; }

void RefuseGameOptionsWithProfile(CLI::App& cli, const Options& options) {
    if (options.command == Command::Play || options.command == Command::RulesShow) {
        return;
    }
    for (const char* name : kGameOptions) {
        // count throws for a name that cli does not know, so each entry of kGameOptions has to be
        // registered with it.
        if (cli.count(name) > 0) {
            throw CLI::ValidationError(name, "plays the game, and profile commands never start it");
        }
    }
}

}  // namespace app
