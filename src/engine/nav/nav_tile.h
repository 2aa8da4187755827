#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>

class dtNavMesh;

namespace engine {

// The polygon flag of walkable ground; queries include only polygons that carry it.
inline constexpr unsigned short kNavWalkableFlag = 1;

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshData = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

struct NavTileDataDeleter {
    void operator()(unsigned char* data) const;
};

// One Detour tile as dtCreateNavMeshData lays it out, in Detour's own allocation
// because the mesh made from it frees it. The bytes are position-independent, so
// they can be written out at build time and loaded in another process.
struct NavTile {
    std::unique_ptr<unsigned char[], NavTileDataDeleter> data;
    int size = 0;

    std::span<const unsigned char> bytes() const { return {data.get(), static_cast<std::size_t>(size)}; }
    // A copy the mesh may write into: Detour links the polygons inside the tile's own bytes.
    static NavTile copyOf(std::span<const unsigned char> bytes);
};

struct LoadedNavMesh {
    NavMeshData mesh;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
};

// A one-tile mesh that takes the tile over. Nothing, and what went wrong in
// `problem`, for bytes that are no tile of this Detour's version or whose length
// is not the one their header gives.
std::optional<LoadedNavMesh> loadNavTile(NavTile tile, std::string& problem);

}  // namespace engine
