/*
 * Turns a navigation mesh definition into the bytes of one Detour tile. Control runs through three
 * stages: the definition is checked, Recast builds polygon and detail meshes from it, and Detour
 * packs those into the tile. Each stage returns an empty optional on success or a message on
 * failure, and the first message ends the build. The later stages index and divide without checks
 * of their own, so they rely on the first having passed. Within the mesh stage the order of the
 * Recast calls matters, since each works on what the one before left.
 */
#include "engine/nav/recast_build.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

#include "engine/log.h"

namespace engine {

namespace {

// Detour refuses polygons of more than 6 vertices (DT_VERTS_PER_POLYGON), so a larger value would
// make createTile fail.
constexpr int kMaxVerticesPerPolygon = 6;

// Recast reports its failures through its context; they belong in our log.
class LoggingContext final : public rcContext {
  public:
    // Enables logging in the base class, which otherwise drops messages before they reach doLog.
    LoggingContext() : rcContext(true) {}

  protected:
    // Progress and warning messages are dropped. Errors are logged only as warnings because the
    // caller also gets the failure as a returned message.
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR) {
            engine::log().warn("Navigation mesh build: {}",
                               std::string_view(message, static_cast<std::size_t>(length)));
        }
    }
};

// Recast's objects must go back through the rcFree function that matches their rcAlloc, so each
// kind has its own deleter for std::unique_ptr.
struct FreeHeightfield {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
};
struct FreeCompactHeightfield {
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
};
struct FreeContours {
    void operator()(rcContourSet* contours) const { rcFreeContourSet(contours); }
};
struct FreePolyMesh {
    void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
};
struct FreeDetailMesh {
    void operator()(rcPolyMeshDetail* mesh) const { rcFreePolyMeshDetail(mesh); }
};

bool isFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Infinity passes a plain comparison with 0, hence the separate finiteness test; NaN fails both.
bool isPositive(float value) { return std::isfinite(value) && value > 0.0f; }

// Returns the first problem found, or nothing when the definition can be built.
std::optional<std::string> defProblem(const NavMeshDef& def) {
    if (def.groundTriangles.empty() || def.groundTriangles.size() % 3 != 0) {
        return "the ground needs whole triangles, three indices each";
    }
    // groundSoup reads vertices through these indices unchecked. With no vertices at all even
    // index 0 is refused here, so boundsOf has at least one vertex to work with.
    for (std::uint32_t index : def.groundTriangles) {
        if (index >= def.groundVertices.size()) {
            return fmt::format("ground triangle index {} is past the {} vertices", index,
                               def.groundVertices.size());
        }
    }
    // One NaN or infinite coordinate would spoil the bounds and with them the grid size.
    for (glm::vec3 vertex : def.groundVertices) {
        if (!isFinite(vertex)) {
            return "a ground vertex is not finite";
        }
    }
    for (const NavObstacle& obstacle : def.obstacles) {
        if (!isFinite(obstacle.center) || !isPositive(obstacle.halfExtents.x) ||
            !isPositive(obstacle.halfExtents.y) || !isPositive(obstacle.halfExtents.z)) {
            return "an obstacle needs a finite centre and half extents above 0";
        }
    }
    // A climb or slope of 0 is allowed. The negated comparisons also turn away NaN, for which
    // every ordered comparison is false. At 90 degrees the threshold in groundSoup would sink to
    // about 0 and let walls count as walkable.
    if (!isPositive(def.cellSize) || !isPositive(def.cellHeight) || !isPositive(def.agentRadius) ||
        !isPositive(def.agentHeight) || !(def.agentMaxClimb >= 0.0f) || !isPositive(def.searchExtents.x) ||
        !isPositive(def.searchExtents.y) || !isPositive(def.searchExtents.z) ||
        !(def.agentMaxSlopeDegrees >= 0.0f && def.agentMaxSlopeDegrees < 90.0f)) {
        return "cell sizes, agent sizes and search extents must be above 0 and the slope below 90 degrees";
    }
    return std::nullopt;
}

// Triangles as Recast takes them: flat vertex coordinates, int indices and one area per triangle.
struct Soup {
    std::vector<float> vertices;
    std::vector<int> triangles;
    // Holds exactly one entry per triangle, which is why triangleCount can read its size.
    std::vector<unsigned char> areas;

    // Returns the index of the new vertex: the first one makes 3 floats, and 3 / 3 - 1 = 0.
    int addVertex(glm::vec3 v) {
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
        return static_cast<int>(vertices.size() / 3 - 1);
    }
    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(areas.size()); }
};

// Ground is walkable where it is not too steep, whichever way its triangles wind.
Soup groundSoup(const NavMeshDef& def) {
    Soup soup;
    for (glm::vec3 vertex : def.groundVertices) {
        soup.addVertex(vertex);
    }
    // The y part of a unit normal is the cosine of the triangle's tilt, so the slope limit becomes
    // a lower bound on it. With a limit of 45 degrees minUp is about 0.707: a slope of 30 degrees
    // (0.866) passes, one of 60 degrees (0.5) does not.
    const float minUp = std::cos(glm::radians(def.agentMaxSlopeDegrees));
    for (std::size_t at = 0; at < def.groundTriangles.size(); at += 3) {
        const glm::vec3 a = def.groundVertices[def.groundTriangles[at]];
        const glm::vec3 b = def.groundVertices[def.groundTriangles[at + 1]];
        const glm::vec3 c = def.groundVertices[def.groundTriangles[at + 2]];
        const glm::vec3 normal = glm::cross(b - a, c - a);
        const float length = glm::length(normal);
        // A triangle without area has a normal of length 0; testing that first avoids dividing by
        // it. The absolute value makes the winding irrelevant.
        const bool walkable = length > 0.0f && std::abs(normal.y) / length >= minUp;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            soup.triangles.push_back(static_cast<int>(def.groundTriangles[at + corner]));
        }
        // Steep triangles stay in the soup as unwalkable, so they still fill the heightfield as
        // solid matter.
        soup.areas.push_back(walkable ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    return soup;
}

// Everything inside an obstacle's footprint, from its foot to its top, is no place to stand.
void markObstacleColumns(rcContext& context, const NavMeshDef& def, rcCompactHeightfield& compact) {
    for (const NavObstacle& obstacle : def.obstacles) {
        const glm::vec3 low = obstacle.center - obstacle.halfExtents;
        const glm::vec3 high = obstacle.center + obstacle.halfExtents;
        // The box reaches one climb below the foot, so ground just under a slightly raised
        // obstacle is blocked too. With a foot at 0.3 and a climb of 0.4 it starts at -0.1 and
        // takes in ground at height 0.
        const float bmin[3] = {low.x, low.y - def.agentMaxClimb, low.z};
        const float bmax[3] = {high.x, high.y, high.z};
        rcMarkBoxArea(&context, bmin, bmax, RC_NULL_AREA, compact);
    }
}

// Obstacles go in after the ground and as unwalkable, so their tops are no
// walkable islands of their own. Their faces alone leave standing room under a
// box taller than a walker, so their columns are also marked unwalkable below
// (see markObstacleColumns).
Soup obstacleSoup(const NavMeshDef& def) {
    // Two triangles for each of the six sides. Corners 0 to 3 are the bottom and 4 to 7 the top,
    // each in the order in which the loop below adds them; change one and the other must follow.
    static constexpr std::array<std::array<int, 3>, 12> kFaces{{{0, 1, 2},
                                                                {0, 2, 3},
                                                                {4, 6, 5},
                                                                {4, 7, 6},
                                                                {0, 4, 5},
                                                                {0, 5, 1},
                                                                {1, 5, 6},
                                                                {1, 6, 2},
                                                                {2, 6, 7},
                                                                {2, 7, 3},
                                                                {3, 7, 4},
                                                                {3, 4, 0}}};
    Soup soup;
    for (const NavObstacle& box : def.obstacles) {
        const glm::vec3 lo = box.center - box.halfExtents;
        const glm::vec3 hi = box.center + box.halfExtents;
        // Offsets the face indices to this box's own corners: the second box starts at 8, so face
        // {4, 6, 5} becomes 12, 14, 13.
        const int first = soup.vertexCount();
        for (float y : {lo.y, hi.y}) {
            soup.addVertex({lo.x, y, lo.z});
            soup.addVertex({hi.x, y, lo.z});
            soup.addVertex({hi.x, y, hi.z});
            soup.addVertex({lo.x, y, hi.z});
        }
        for (const auto& face : kFaces) {
            soup.triangles.insert(soup.triangles.end(), {first + face[0], first + face[1], first + face[2]});
            soup.areas.push_back(RC_NULL_AREA);
        }
    }
    return soup;
}

// Starts inside out, so the first point folded in becomes both minimum and maximum.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::infinity()};
    glm::vec3 max{-std::numeric_limits<float>::infinity()};
};

// Obstacles count as well as ground, so a box that stands higher or reaches further than the
// ground still fits in the heightfield.
Bounds boundsOf(const NavMeshDef& def) {
    Bounds bounds;
    for (glm::vec3 vertex : def.groundVertices) {
        bounds.min = glm::min(bounds.min, vertex);
        bounds.max = glm::max(bounds.max, vertex);
    }
    for (const NavObstacle& box : def.obstacles) {
        bounds.min = glm::min(bounds.min, box.center - box.halfExtents);
        bounds.max = glm::max(bounds.max, box.center + box.halfExtents);
    }
    // Headroom above the highest ground, so the agent's height fits everywhere.
    bounds.max.y += def.agentHeight;
    return bounds;
}

// The agent's measures in whole cells: height and climb in units of cellHeight, radius in units of
// cellSize.
struct Cells {
    int walkableHeight;
    int walkableClimb;
    int walkableRadius;
};

// Rounds against the agent, so the mesh promises no passage it cannot take. A height of 2 at a
// cell height of 0.3 gives 6.67, so 7 cells; a climb of 0.5 at 0.2 gives 2.5, so 2.
Cells cellsOf(const NavMeshDef& def) {
    return {static_cast<int>(std::ceil(def.agentHeight / def.cellHeight)),
            static_cast<int>(std::floor(def.agentMaxClimb / def.cellHeight)),
            static_cast<int>(std::ceil(def.agentRadius / def.cellSize))};
}

// An empty soup, as from a definition without obstacles, succeeds without calling Recast. The
// climb is Recast's merge threshold: where overlapping spans have tops no further apart than this,
// the walkable area wins.
bool rasterize(rcContext& context, const Soup& soup, const Cells& cells, rcHeightfield& field) {
    return soup.triangleCount() == 0 ||
           rcRasterizeTriangles(&context, soup.vertices.data(), soup.vertexCount(), soup.triangles.data(),
                                soup.areas.data(), soup.triangleCount(), field, cells.walkableClimb);
}

// Filled by buildMeshes and read by createTile. The allocations can yield null, which buildMeshes
// checks before use.
struct Meshes {
    std::unique_ptr<rcPolyMesh, FreePolyMesh> polygons{rcAllocPolyMesh()};
    std::unique_ptr<rcPolyMeshDetail, FreeDetailMesh> detail{rcAllocPolyMeshDetail()};
};

// Fills `meshes` and returns nothing, or returns what failed. The heightfields and contours are
// only steps on the way and are freed on every return.
std::optional<std::string> buildMeshes(const NavMeshDef& def, Meshes& meshes) {
    LoggingContext context;
    const Bounds bounds = boundsOf(def);
    const Cells cells = cellsOf(def);
    int width = 0;
    int depth = 0;
    // Passing the address of x hands Recast the three consecutive floats of the vector. Ground 10
    // wide at a cell size of 0.25 makes 40 cells.
    rcCalcGridSize(&bounds.min.x, &bounds.max.x, def.cellSize, &width, &depth);

    std::unique_ptr<rcHeightfield, FreeHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, width, depth, &bounds.min.x, &bounds.max.x,
                                       def.cellSize, def.cellHeight)) {
        return "the ground is too large for its cell size";
    }
    if (!rasterize(context, groundSoup(def), cells, *solid) ||
        !rasterize(context, obstacleSoup(def), cells, *solid)) {
        return "the ground could not be rasterized";
    }
    // This filter can make spans walkable again where they lie within a climb of walkable ground
    // below, so it runs before the two that take away ledges and spans with too little headroom.
    rcFilterLowHangingWalkableObstacles(&context, cells.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, cells.walkableHeight, cells.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, cells.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, FreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, cells.walkableHeight, cells.walkableClimb, *solid, *compact)) {
        return "the walkable area could not be divided into regions";
    }
    // Must come before the erosion below, which clears cells within the agent's radius of
    // unwalkable ones and so keeps the agent's centre away from obstacles too. Monotone
    // partitioning needs no distance field, so none is built.
    markObstacleColumns(context, def, *compact);
    // Monotone regions: a fraction of the watershed's cost, and arenas are simple shapes.
    if (!rcErodeWalkableArea(&context, cells.walkableRadius, *compact) ||
        !rcBuildRegionsMonotone(&context, *compact, 0, 8 * 8, 20 * 20)) {
        return "the walkable area could not be divided into regions";
    }
    std::unique_ptr<rcContourSet, FreeContours> contours(rcAllocContourSet());
    // Recast wants the longest outline edge in cells: at a cell size of 0.25 it is 48. A cell size
    // above 12 gives 0, which turns the splitting of long edges off.
    const int maxEdgeCells = static_cast<int>(12.0f / def.cellSize);
    if (!contours || !rcBuildContours(&context, *compact, 1.3f, maxEdgeCells, *contours)) {
        return "the walkable area's outlines could not be traced";
    }
    if (!meshes.polygons || !meshes.detail ||
        !rcBuildPolyMesh(&context, *contours, kMaxVerticesPerPolygon, *meshes.polygons) ||
        !rcBuildPolyMeshDetail(&context, *meshes.polygons, *compact, def.cellSize * 6.0f, def.cellHeight,
                               *meshes.detail)) {
        return "the walkable polygons could not be built";
    }
    // Recast does not treat an empty mesh as an error. Ground that is too steep throughout, or too
    // narrow to survive the erosion, ends here with a message of its own.
    if (meshes.polygons->npolys == 0) {
        return "there is nowhere to walk";
    }
    return std::nullopt;
}

std::optional<std::string> createTile(const NavMeshDef& def, Meshes& meshes, NavTile& tile) {
    rcPolyMesh& polygons = *meshes.polygons;
    // Detour's default query filter passes only polygons that share a flag with its include mask,
    // so a polygon left at 0 is never walked on.
    for (int index = 0; index < polygons.npolys; ++index) {
        polygons.flags[index] = polygons.areas[index] == RC_WALKABLE_AREA ? kNavWalkableFlag : 0;
    }
    // Zeroed, so the fields not set below, such as the tile's grid position and the off-mesh
    // connections, stay at 0. The pointers borrow the arrays of `meshes`, which must live until
    // the data is created.
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = meshes.detail->meshes;
    params.detailVerts = meshes.detail->verts;
    params.detailVertsCount = meshes.detail->nverts;
    params.detailTris = meshes.detail->tris;
    params.detailTriCount = meshes.detail->ntris;
    // These three are in world units, unlike the cell counts Recast was given.
    params.walkableHeight = def.agentHeight;
    params.walkableRadius = def.agentRadius;
    params.walkableClimb = def.agentMaxClimb;
    // The polygon vertices are whole cell steps from this corner, so the bounds and cell sizes
    // must be those of the mesh itself.
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    if (!dtCreateNavMeshData(&params, &data, &tile.size)) {
        return "the navigation data could not be made (too many vertices for one tile?)";
    }
    // From here the tile owns the block that Detour allocated.
    tile.data.reset(data);
    return std::nullopt;
}

}  // namespace

// Writes `problem` only on failure; on success it keeps whatever the caller had in it.
std::optional<NavTile> buildRecastTile(const NavMeshDef& def, std::string& problem) {
    if (auto found = defProblem(def)) {
        problem = *found;
        return std::nullopt;
    }
    Meshes meshes;
    if (auto found = buildMeshes(def, meshes)) {
        problem = *found;
        return std::nullopt;
    }
    NavTile tile;
    if (auto found = createTile(def, meshes, tile)) {
        problem = *found;
        return std::nullopt;
    }
    return tile;
}

}  // namespace engine
