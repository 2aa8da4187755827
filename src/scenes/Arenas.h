#pragma once

#include <array>
#include <memory>

#include "engine/nav/nav_surface.h"
#include "engine/object_template.h"
#include "scenes/ArenaLayouts.h"

// The arenas the battle swaps in after every kill: a ground, a few props that
// block walking, and the walkable ground built from both.
namespace scenes::arenas {

// The navigation mesh the build baked for the layout when it is one of the
// arenas' (unchanged), else null; a baked mesh that does not load is logged.
std::shared_ptr<const engine::NavSurface> BakedWalkableGround(const ArenaLayout& layout);

// The layout's navigation mesh: the baked one, else built with Recast; when it
// cannot be built, logged, open ground over the arena, so the battle still plays.
std::shared_ptr<const engine::NavSurface> BuildWalkableGround(const ArenaLayout& layout);

// The seventeen arenas, made with the set, and the walkable ground of each,
// loaded from its baked tile on first use and shared by every copy of the arena
// after that: the battle swaps arenas on every kill, far too often to make a
// mesh each time.
// Nothing in it changes once built, so the runtimes of one process may share
// one set, on any thread; it outlives their scenes.
class ArenaSet {
  public:
    class Ground;

    ArenaSet();
    ArenaSet(const ArenaSet&) = delete;
    ArenaSet& operator=(const ArenaSet&) = delete;
    ~ArenaSet();

    // Arena `index` (0 to 16). Copies go at the origin, where their walkable
    // ground lies. Null, with an error logged, outside 0 to 16.
    engine::TemplateRef Arena(int index) const;
    // Null outside 0 to 16.
    std::shared_ptr<const engine::NavSurface> WalkableGround(int index) const;

  private:
    std::array<std::shared_ptr<Ground>, kArenaCount> grounds_;
    std::array<engine::TemplateRef, kArenaCount> arenas_;
};

}  // namespace scenes::arenas
