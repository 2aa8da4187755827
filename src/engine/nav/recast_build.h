#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/nav/nav_mesh_def.h"

class dtNavMesh;

namespace engine {

// The polygon flag of walkable ground; queries include only polygons that carry it.
inline constexpr unsigned short kNavWalkableFlag = 1;

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshData = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

struct BuiltNavMesh {
    NavMeshData mesh;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
};

// Rasterizes the ground and the obstacles with Recast and turns the walkable
// part into one Detour tile. Nothing, and what went wrong in `problem`, for bad
// input or ground with nowhere to walk.
std::optional<BuiltNavMesh> buildRecastNavMesh(const NavMeshDef& def, std::string& problem);

}  // namespace engine
