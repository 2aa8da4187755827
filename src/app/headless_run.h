#pragma once

#include "app/command_line.h"

namespace engine {
class Runtime;
}

namespace app {

// Plays the battle scene at a fixed frame time for the requested game time,
// as fast as the machine allows, printing its progress. Returns the exit code.
int runHeadless(engine::Runtime& runtime, const Options& options);

}  // namespace app
