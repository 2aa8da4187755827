#include "app/headless_run.h"

#include <cmath>
#include <cstdio>

#include "engine/runtime.h"
#include "scenes/scene_catalog.h"

namespace app {

int runHeadless(engine::Runtime& runtime, const Options& options) {
    if (!runtime.hasScene(scenes::kBattleScene)) {
        std::printf("catball: the battle scene \"%s\" is not in this build yet; nothing to run.\n",
                    scenes::kBattleScene);
        return 0;
    }
    runtime.loadScene(scenes::kBattleScene);
    const engine::Ticks frame = engine::kTicksPerSecond / options.framesPerSecond;
    const engine::Ticks total = engine::secondsToTicks(options.seconds);
    for (engine::Ticks elapsed = 0; elapsed + frame <= total; elapsed += frame) {
        runtime.step(frame);
    }
    std::printf("catball: %.0f s of game time in %lld frames\n", runtime.clock().time(),
                static_cast<long long>(runtime.clock().frameCount()));
    return 0;
}

}  // namespace app
