/*
 * Answers path and nearest-point questions on a Detour mesh. Both build, which has a tile made
 * from a definition, and fromTile, which copies given bytes, end in load, where the tile becomes a
 * mesh with a query and filter over it. A path request then snaps both ends onto polygons,
 * searches a corridor of polygons between them and pulls that corridor straight into corners.
 */
#include "engine/nav/detour_nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <utility>

#include "engine/nav/recast_build.h"

namespace engine {

namespace {

// A longer route is cut at its far end, and findPath then treats it like a goal out of reach.
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 256;
// The search nodes one query may open. When they run out, Detour still returns the best corridor
// found so far.
constexpr int kQueryNodes = 4096;

struct FreeQuery {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

bool isFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// The query holds a plain pointer to the mesh, so it is declared after the mesh and destroyed
// before it.
struct DetourNavMesh::Detour {
    NavMeshData mesh;
    std::unique_ptr<dtNavMeshQuery, FreeQuery> query;
    dtQueryFilter filter;
    glm::vec3 searchExtents{0.0f};
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};

    // Gives 0 both when the search fails and when no polygon lies in the box, so callers test the
    // result before they use onMesh. The extents reach out both ways: an x extent of 2 around x =
    // 5 covers 3 to 7.
    dtPolyRef nearestPolygon(glm::vec3 point, glm::vec3& onMesh) const {
        dtPolyRef polygon = 0;
        if (dtStatusFailed(
                query->findNearestPoly(&point.x, &searchExtents.x, &filter, &polygon, &onMesh.x))) {
            return 0;
        }
        return polygon;
    }
};

std::unique_ptr<DetourNavMesh> DetourNavMesh::build(const NavMeshDef& def, std::string& problem) {
    std::optional<NavTile> tile = buildRecastTile(def, problem);
    if (!tile) {
        return nullptr;
    }
    // The tile doesn't carry the search extents, so they travel beside it.
    return load(std::move(*tile), def.searchExtents, problem);
}

std::unique_ptr<DetourNavMesh> DetourNavMesh::fromTile(std::span<const unsigned char> tile,
                                                       glm::vec3 searchExtents, std::string& problem) {
    return load(NavTile::copyOf(tile), searchExtents, problem);
}

std::unique_ptr<DetourNavMesh> DetourNavMesh::load(NavTile tile, glm::vec3 searchExtents,
                                                   std::string& problem) {
    std::optional<LoadedNavMesh> loaded = loadNavTile(std::move(tile), problem);
    if (!loaded) {
        return nullptr;
    }
    auto detour = std::make_unique<Detour>();
    detour->query.reset(dtAllocNavMeshQuery());
    if (!detour->query || dtStatusFailed(detour->query->init(loaded->mesh.get(), kQueryNodes))) {
        problem = "the path query could not be set up";
        return nullptr;
    }
    // Moving the owner leaves the mesh at the same address, so the pointer the query took in init
    // stays good.
    detour->mesh = std::move(loaded->mesh);
    detour->filter.setIncludeFlags(kNavWalkableFlag);
    detour->searchExtents = searchExtents;
    detour->boundsMin = loaded->boundsMin;
    detour->boundsMax = loaded->boundsMax;
    return std::unique_ptr<DetourNavMesh>(new DetourNavMesh(std::move(detour)));
}

DetourNavMesh::DetourNavMesh(std::unique_ptr<Detour> detour) : detour_(std::move(detour)) {}

// Defined here because Detour must be a complete type where its unique_ptr deletes it.
DetourNavMesh::~DetourNavMesh() = default;

std::optional<glm::vec3> DetourNavMesh::nearestPoint(glm::vec3 point) const {
    glm::vec3 onMesh{0.0f};
    if (!isFinite(point) || detour_->nearestPolygon(point, onMesh) == 0) {
        return std::nullopt;
    }
    return onMesh;
}

std::vector<glm::vec3> DetourNavMesh::findPath(glm::vec3 from, glm::vec3 to) const {
    if (!isFinite(from) || !isFinite(to)) {
        return {};
    }
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    const dtPolyRef startPolygon = detour_->nearestPolygon(from, start);
    // A goal far off the mesh is looked for from the nearest point of the mesh's box instead.
    const glm::vec3 goal = glm::clamp(to, detour_->boundsMin, detour_->boundsMax);
    // With a box ending at x = 10, a goal at x = 50 is looked for around x = 10. The start isn't
    // clamped.
    const dtPolyRef endPolygon = detour_->nearestPolygon(goal, end);
    if (startPolygon == 0 || endPolygon == 0) {
        return {};
    }
    std::array<dtPolyRef, kMaxPathPolygons> corridor{};
    int corridorLength = 0;
    // The search writes to the query's node pool even through const methods, so calls on one
    // object must not overlap.
    const dtNavMeshQuery& query = *detour_->query;
    if (dtStatusFailed(query.findPath(startPolygon, endPolygon, &start.x, &end.x, &detour_->filter,
                                      corridor.data(), &corridorLength, kMaxPathPolygons)) ||
        corridorLength == 0) {
        return {};
    }
    // Detour reports a partial corridor as success, so only its last polygon tells whether the
    // goal was reached.
    if (corridor[corridorLength - 1] != endPolygon) {
        // Out of reach: the corridor ends at the polygon nearest the goal, and so does the walk.
        query.closestPointOnPoly(corridor[corridorLength - 1], &end.x, &end.x, nullptr);
    }
    std::array<float, kMaxCorners * 3> corners{};
    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(&start.x, &end.x, corridor.data(), corridorLength,
                                              corners.data(), nullptr, nullptr, &cornerCount, kMaxCorners))) {
        return {};
    }
    std::vector<glm::vec3> path;
    for (int at = 0; at < cornerCount; ++at) {
        path.emplace_back(corners[at * 3], corners[at * 3 + 1], corners[at * 3 + 2]);
    }
    return path;
}

}  // namespace engine
