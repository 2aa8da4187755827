#pragma once

#include <cstdio>

namespace CLI {
class App;
}

namespace app {

struct Options;

// `profile export FILE`, `profile import FILE` and `profile show`, with
// --data-dir and --cloud-dir allowed anywhere on the line.
void AddProfileCommands(CLI::App& cli, Options& options);
// Throws CLI::ValidationError when a game option comes with `profile`.
void RefuseGameOptionsWithProfile(CLI::App& cli, const Options& options);

// Runs the chosen profile command on the stored progress without starting the
// game. Returns the exit code.
int RunProfileCommand(const Options& options, std::FILE* out, std::FILE* err);

}  // namespace app
