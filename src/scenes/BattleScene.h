#pragma once

namespace engine {
class Scene;
}

namespace scenes {

struct Services;

// "1.InGame": the arena, the hero, the spawner, the camera and the battle screen.
void BuildBattleScene(engine::Scene& scene, Services& services);

}  // namespace scenes
