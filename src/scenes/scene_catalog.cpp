/*
 * Fills the runtime's resources and registers the builders of the start and battle scenes.
 * Resources go in first, so a scene built later can look up its templates, sounds and icons by
 * path. The battle assets come from the services when present and are otherwise built from the
 * rules.
 */
#include "scenes/scene_catalog.h"

#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "scenes/BattleAssets.h"
#include "scenes/BattleScene.h"
#include "scenes/PlaceholderArt.h"
#include "scenes/StartScene.h"
#include "screens/MapLoader.h"

namespace scenes {

namespace {

void AddResources(engine::Resources& resources, const std::shared_ptr<const BattleAssets>& assets) {
    art::AddSounds(resources);
    art::AddEquipmentIcons(resources);
    // Paths run from Map/0 to Map/16, one for each map the loader counts.
    for (int map = 0; map < MapLoader::kMapCount; ++map) {
        resources.add<engine::ObjectTemplate>("Map/" + std::to_string(map), assets->arenas.Arena(map));
    }
    // This pointer aims at a member but shares ownership of the whole asset set, so the set lives
    // as long as any of its parts is registered.
    resources.add(templates::kMissilesPath,
                  std::shared_ptr<const templates::MissileFamily>(assets, &assets->missiles));
    resources.add(templates::kFighterLooksPath,
                  std::shared_ptr<const templates::FighterLooks>(assets, &assets->fighters));
    resources.add(templates::kEnemiesPath,
                  std::shared_ptr<const std::vector<engine::TemplateRef>>(assets, &assets->enemies));
    resources.add(templates::kCatControllerPath, assets->catController);
}

}  // namespace

void registerScenes(engine::Runtime& runtime, Services& services) {
    AddResources(runtime.resources(),
                 services.assets ? services.assets : std::make_shared<const BattleAssets>(services.rules));
    // The builders hold the services by reference, so the services must outlive every scene built
    // from them.
    runtime.registerScene(kStartScene,
                          [&services](engine::Scene& scene) { BuildStartScene(scene, services); });
    runtime.registerScene(kBattleScene,
                          [&services](engine::Scene& scene) { BuildBattleScene(scene, services); });
}

}  // namespace scenes
