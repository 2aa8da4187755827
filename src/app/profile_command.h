#pragma once

#include <cstdio>

#include "app/options.h"

namespace app {

// Runs one of the `catball profile` commands on the data folder and returns
// the exit code; each says what it did on out, or why it did nothing on err,
// in one line. A folder that is not there, or not a folder, is refused.
int runProfileCommand(const Options& options, std::FILE* out, std::FILE* err);

}  // namespace app
