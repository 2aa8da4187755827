#include "scenes/scene_catalog.h"

#include <string>

#include "engine/resources.h"
#include "engine/runtime.h"
#include "scenes/Arenas.h"
#include "scenes/BattleScene.h"
#include "scenes/BattleTemplates.h"
#include "scenes/PlaceholderArt.h"
#include "scenes/StartScene.h"
#include "screens/MapLoader.h"

namespace scenes {

namespace {

void AddResources(engine::Resources& resources) {
    art::AddSounds(resources);
    art::AddEquipmentIcons(resources);
    for (int map = 0; map < MapLoader::kMapCount; ++map) {
        resources.add<engine::ObjectTemplate>("Map/" + std::to_string(map), arenas::Arena(map));
    }
}

}  // namespace

void registerScenes(engine::Runtime& runtime, Services& services) {
    AddResources(runtime.resources());
    runtime.registerScene(kStartScene,
                          [&services](engine::Scene& scene) { BuildStartScene(scene, services); });
    runtime.registerScene(kBattleScene,
                          [&services](engine::Scene& scene) { BuildBattleScene(scene, services); });
}

}  // namespace scenes
