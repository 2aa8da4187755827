#include "scenes/scene_catalog.h"

#include "engine/runtime.h"

namespace scenes {

void registerScenes(engine::Runtime&, Services&) {}

}  // namespace scenes
