#pragma once

#include <cstdio>

#include "app/command_line.h"

namespace engine {
class Runtime;
}
namespace platform {
class SecurePreferences;
}
struct BattleRecord;
struct AutoplayTally;

namespace app {

// Plays the battle scene at a fixed frame time for the requested game time,
// as fast as the machine allows, or until the game asks to quit. Writes one line per simulated minute and a
// summary to `out`; the same seed and the same stored progress give the same
// lines, byte for byte. Returns the exit code.
// With an automatic player, its tally is added to each line. A signed-in
// player's progress goes to the cloud once more at the end.
int runHeadless(engine::Runtime& runtime, platform::SecurePreferences& progress, const BattleRecord& record,
                const AutoplayTally* autoplay, const Options& options, std::FILE* out);

}  // namespace app
