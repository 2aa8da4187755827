#pragma once

#include "scenes/Arenas.h"
#include "scenes/BattleTemplates.h"

namespace scenes {

// What the battles of one process may share: the arenas with their walkable
// ground and the missiles of every ball level. Read-only once built, so it
// outlives the scenes it serves and may serve several runtimes, on any thread.
struct BattleAssets {
    arenas::ArenaSet arenas;
    templates::MissileFamily missiles;
};

}  // namespace scenes
