#pragma once

#include <vector>

#include "engine/object_template.h"
#include "scenes/Arenas.h"
#include "scenes/BattleTemplates.h"
#include "scenes/FighterLooks.h"
#include "scenes/Rules.h"

namespace scenes {

// What the battles of one process may share: the arenas with their walkable
// ground, the missiles of every ball level, the fighters' frames and the
// enemies. Read-only once built, so it outlives the scenes it serves (the
// battle is rebuilt at every fall of the hero) and may serve several
// runtimes, on any thread.
// The enemies and the hero's controller carry the rules they were made with:
// a runtime's assets and its scenes' rules must be the same.
struct BattleAssets {
    explicit BattleAssets(const Rules& rules = {})
        : enemies(templates::Enemies(rules)), catController(templates::CatController(rules)) {}

    arenas::ArenaSet arenas;
    templates::MissileFamily missiles;
    templates::FighterLooks fighters;
    const std::vector<engine::TemplateRef> enemies;
    const std::shared_ptr<const engine::AnimatorController> catController;
};

}  // namespace scenes
