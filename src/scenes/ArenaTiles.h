#pragma once

#include <span>

// The arenas' walkable ground as Detour tiles, baked by the build from the
// layouts with the game's own mesh builder (tools/bake_nav_meshes), so no run
// pays for Recast.
namespace scenes::arenas {

// Arena `index`'s tile, as engine::buildRecastTile makes it from the arena's
// WalkableDef; empty outside 0 to 16.
std::span<const unsigned char> BakedTile(int index);

}  // namespace scenes::arenas
