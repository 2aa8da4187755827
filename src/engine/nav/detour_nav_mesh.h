#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/nav/nav_mesh_def.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/nav_tile.h"

namespace engine {

// Ground with obstacles, as a Recast navigation mesh queried with Detour.
class DetourNavMesh final : public NavSurface {
  public:
    // Nothing, and what went wrong in `problem`, for bad input or ground with nowhere to walk.
    static std::unique_ptr<DetourNavMesh> build(const NavMeshDef& def, std::string& problem);
    // From a tile's bytes as buildRecastTile makes them (copied, so they may be
    // read-only), with the search extents of the definition they were built from.
    // Nothing, and why in `problem`, for bytes that are no such tile.
    static std::unique_ptr<DetourNavMesh> fromTile(std::span<const unsigned char> tile,
                                                   glm::vec3 searchExtents, std::string& problem);
    ~DetourNavMesh() override;

    // A destination off the mesh or on an island of its own ends the path at the
    // closest point that can be reached. A start beyond the search extents finds no path.
    std::vector<glm::vec3> findPath(glm::vec3 from, glm::vec3 to) const override;
    std::optional<glm::vec3> nearestPoint(glm::vec3 point) const override;

  private:
    struct Detour;
    explicit DetourNavMesh(std::unique_ptr<Detour> detour);
    static std::unique_ptr<DetourNavMesh> load(NavTile tile, glm::vec3 searchExtents, std::string& problem);

    std::unique_ptr<Detour> detour_;
};

}  // namespace engine
