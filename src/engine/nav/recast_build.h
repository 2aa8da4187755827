#pragma once

#include <optional>
#include <string>

#include "engine/nav/nav_mesh_def.h"
#include "engine/nav/nav_tile.h"

namespace engine {

// Rasterizes the ground and the obstacles with Recast and turns the walkable
// part into one Detour tile. Nothing, and what went wrong in `problem`, for bad
// input or ground with nowhere to walk. The same definition gives the same
// bytes, in this process or another built alike.
std::optional<NavTile> buildRecastTile(const NavMeshDef& def, std::string& problem);

}  // namespace engine
