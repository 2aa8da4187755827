#pragma once

#include <cstdio>

#include "app/command_line.h"

namespace app {

// Runs one of the `catball profile` commands on the data folder and returns
// the exit code; each says what it did, or why it did nothing, in one line.
int runProfileCommand(const Options& options, std::FILE* out);

}  // namespace app
