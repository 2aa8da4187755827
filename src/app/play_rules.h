#pragma once

#include <cstdio>
#include <optional>

#include "app/command_line.h"
#include "scenes/Rules.h"

namespace app {

// The rules one game plays by: the game's own, or those of --rules. A game
// with other rules must not mix its progress into the player's own, so it
// needs a --data-dir that is not the default folder. Returns the exit code
// to stop with, the reason printed on `err`, or nothing to go on.
std::optional<int> LoadPlayRules(const Options& options, scenes::Rules& rules, std::FILE* err);

// `catball rules show`: every rule, of --rules when given.
int ShowRules(const Options& options, std::FILE* out, std::FILE* err);

}  // namespace app
