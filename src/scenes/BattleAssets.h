#pragma once

#include <vector>

#include "engine/object_template.h"
#include "scenes/Arenas.h"
#include "scenes/BattleTemplates.h"
#include "scenes/FighterLooks.h"

namespace scenes {

// What the battles of one process may share: the arenas with their walkable
// ground, the missiles of every ball level, the fighters' frames and the
// enemies. Read-only once built, so it outlives the scenes it serves (the
// battle is rebuilt at every fall of the hero) and may serve several
// runtimes, on any thread.
struct BattleAssets {
    arenas::ArenaSet arenas;
    templates::MissileFamily missiles;
    templates::FighterLooks fighters;
    const std::vector<engine::TemplateRef> enemies = templates::Enemies();
    const std::shared_ptr<const engine::AnimatorController> catController = templates::CatController();
};

}  // namespace scenes
