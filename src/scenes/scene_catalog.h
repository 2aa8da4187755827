#pragma once

#include "scenes/SceneNames.h"
#include "scenes/Services.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace scenes {

// Makes every scene of the game known to the runtime by name.
void registerScenes(engine::Runtime& runtime, Services& services);

}  // namespace scenes
