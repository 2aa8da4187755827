#pragma once

#include <span>

namespace CLI {
class App;
}

namespace app {

struct Options;

// `profile export FILE`, `profile import FILE` and `profile show`, under the
// `profile` subcommand, with --data-dir and --cloud-dir allowed anywhere.
void AddProfileDataCommands(CLI::App& profile, Options& options);
// The options that play one game, which commands that play none refuse.
std::span<const char* const> GameOptionNames();
// Throws CLI::ValidationError when an option that plays the game comes with a profile command.
void RefuseGameOptionsWithProfile(CLI::App& cli, const Options& options);

}  // namespace app
