/*
 * Exercises navigation meshes built from ground and box obstacles, both through direct queries and
 * through an agent that walks on one. Most tests start from the same walled arena, adjusting a
 * fresh copy of its definition where they need a variation. The mesh is obtained in two ways, by
 * building it from the definition or by loading a tile's bytes, and the two must answer alike.
 * Both ways report failure by returning null and filling in a problem text, whose wording is
 * checked.
 */
#include "engine/nav/detour_nav_mesh.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface_holder.h"
#include "engine/nav/recast_build.h"
#include "engine/runtime.h"

namespace {

// A 20 by 20 arena with a wall across the middle, from z = -3 to z = 3.
const engine::NavObstacle kWall{{0.0f, 0.5f, 0.0f}, {1.0f, 0.5f, 3.0f}};

// Returns a new definition on each call, so a test can damage its own copy without touching the
// others. The ground is one rectangle of 4 vertices, a count that the stray index message below
// relies on.
engine::NavMeshDef walledArena() {
    engine::NavMeshDef def;
    def.addGroundRectangle({-10.0f, -10.0f}, {10.0f, 10.0f}, 0.0f);
    def.obstacles.push_back(kWall);
    return def;
}

// Tests the footprint on x and z and ignores height. With a margin of 0.2 the forbidden area is
// |x| < 1.2 and |z| < 3.2; a point exactly on that border counts as outside.
bool insideWall(glm::vec3 point, float margin) {
    const glm::vec3 offset = glm::abs(point - kWall.center);
    return offset.x < kWall.halfExtents.x + margin && offset.z < kWall.halfExtents.z + margin;
}

TEST(DetourNavMesh, AnAgentWalksAroundABoxToTheFarSide) {
    std::string problem;
    std::shared_ptr<const engine::NavSurface> arena = engine::DetourNavMesh::build(walledArena(), problem);
    ASSERT_TRUE(arena) << problem;

    engine::Runtime runtime;
    // The surface has to be in the scene before setDestination, because the path is planned in
    // that call and an agent without a surface would walk straight over open ground.
    runtime.scene().createObject("map").addComponent<engine::NavSurfaceHolder>().setSurface(arena);
    auto& agent = runtime.scene().createObject("walker").addComponent<engine::NavAgent>();
    agent.transform().setPosition({-5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent.setDestination({5.0f, 0.0f, 0.0f}));

    EXPECT_GT(agent.pathCorners().size(), 2u) << "not straight through the wall";
    // The straight line is 10 units long. Going round a wall end, about (-1.3, 3.3) to (1.3, 3.3),
    // takes roughly 12.5, so anything above 10.5 shows a real detour.
    EXPECT_GT(agent.remainingDistance(), 10.5f);
    EXPECT_NEAR(glm::distance(agent.destination(), glm::vec3(5.0f, 0.0f, 0.0f)), 0.0f, 0.1f);
    // The mesh keeps the agent's radius (0.3) from the wall, less a cell of rounding.
    for (int frame = 0; frame < 600 && agent.hasPath(); ++frame) {
        runtime.stepSeconds(1.0 / 60.0);
        ASSERT_FALSE(insideWall(agent.transform().position(), 0.2f)) << "frame " << frame;
    }
    // The loop also ends after 600 frames, so this tells an arrival from a walk that ran out of
    // time. At the default speed of 3.5 the detour needs a little under 4 of those 10 seconds.
    EXPECT_FALSE(agent.hasPath());
    EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3(5.0f, 0.0f, 0.0f)), 0.0f, 0.1f);

    // The point asked for is inside the wall, which reaches to z = 3, so the mesh has to move it
    // out to walkable ground.
    const auto besideTheWall = arena->nearestPoint({0.0f, 0.0f, 2.9f});
    ASSERT_TRUE(besideTheWall);
    EXPECT_FALSE(insideWall(*besideTheWall, 0.2f)) << "a point in the wall is answered from outside it";

    const auto offTheMap = arena->findPath({-5.0f, 0.0f, 0.0f}, {50.0f, 0.0f, 0.0f});
    ASSERT_FALSE(offTheMap.empty());
    // The ground ends at x = 10 and the mesh stays an agent radius of 0.3 short of that, which
    // gives 9.7. A goal off the map thus yields a partial path, not an empty one.
    EXPECT_NEAR(offTheMap.back().x, 9.7f, 0.15f) << "the reachable point nearest the goal";
}

TEST(DetourNavMesh, NoStandingRoomUnderATallWideBox) {
    // Taller than a walker: its faces alone would leave walkable ground inside it.
    engine::NavMeshDef def;
    def.addGroundRectangle({-10.0f, -10.0f}, {10.0f, 10.0f}, 0.0f);
    def.obstacles.push_back({{0.0f, 2.0f, 0.0f}, {2.0f, 2.0f, 2.0f}});
    std::string problem;
    auto arena = engine::DetourNavMesh::build(def, problem);
    ASSERT_TRUE(arena) << problem;
    // The box covers -2 to 2 on x and z, so this point is well inside it. Being outside a square
    // footprint takes just one axis beyond 2, hence the larger of the two below.
    const auto nearest = arena->nearestPoint({1.2f, 0.0f, 0.0f});
    ASSERT_TRUE(nearest);
    EXPECT_GT(std::max(std::abs(nearest->x), std::abs(nearest->z)), 2.0f) << "answered from outside the box";
}

// Each definition has one defect, so the expected reason is unambiguous. The flat box is added
// after a valid wall, showing that one bad obstacle refuses the whole mesh. In the last case the
// input is well formed, but the obstacle covers the entire ground and leaves nothing to walk on.
TEST(DetourNavMesh, BadGroundIsRefusedWithTheReason) {
    engine::NavMeshDef noGround;
    engine::NavMeshDef strayIndex = walledArena();
    strayIndex.groundTriangles.back() = 99;
    engine::NavMeshDef flatBox = walledArena();
    flatBox.obstacles.push_back({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}});
    engine::NavMeshDef allWall;
    allWall.addGroundRectangle({-1.0f, -1.0f}, {1.0f, 1.0f}, 0.0f);
    allWall.obstacles.push_back({{0.0f, 0.5f, 0.0f}, {2.0f, 0.5f, 2.0f}});
    const std::vector<std::pair<engine::NavMeshDef, std::string>> cases = {
        {noGround, "the ground needs whole triangles, three indices each"},
        {strayIndex, "ground triangle index 99 is past the 4 vertices"},
        {flatBox, "an obstacle needs a finite centre and half extents above 0"},
        {allWall, "there is nowhere to walk"},
    };
    for (const auto& [def, reason] : cases) {
        std::string problem;
        EXPECT_EQ(engine::DetourNavMesh::build(def, problem), nullptr);
        EXPECT_EQ(problem, reason);
    }
}

std::vector<unsigned char> walledArenaTile() {
    std::string problem;
    const auto tile = engine::buildRecastTile(walledArena(), problem);
    // A function that returns a value cannot use ASSERT_TRUE, so a failed build is recorded here
    // and an empty vector returned. The callers then stop at their own assertions.
    EXPECT_TRUE(tile) << problem;
    return tile ? std::vector<unsigned char>(tile->bytes().begin(), tile->bytes().end())
                : std::vector<unsigned char>{};
}

TEST(DetourNavMesh, AMeshLoadedFromATilesBytesAnswersAsTheBuiltOne) {
    std::string problem;
    const auto built = engine::DetourNavMesh::build(walledArena(), problem);
    ASSERT_TRUE(built) << problem;
    auto bytes = walledArenaTile();
    const auto loaded = engine::DetourNavMesh::fromTile(bytes, walledArena().searchExtents, problem);
    ASSERT_TRUE(loaded) << problem;
    // Detour writes its links into the tile: the mesh must keep its own copy of the bytes.
    bytes.assign(bytes.size(), 0);
    bytes.clear();
    bytes.shrink_to_fit();
    // The goals cover a reachable point, one off the map, one inside the wall and one 3.5 above
    // the ground. Results are compared for exact equality, as both meshes come from the same
    // definition.
    for (const glm::vec3 from : {glm::vec3(-5.0f, 0.0f, 0.0f), glm::vec3(-9.0f, 0.0f, 9.0f)}) {
        for (const glm::vec3 to : {glm::vec3(5.0f, 0.0f, 0.0f), glm::vec3(50.0f, 0.0f, 0.0f),
                                   glm::vec3(0.0f, 0.0f, 2.9f), glm::vec3(8.0f, 3.5f, -8.0f)}) {
            EXPECT_EQ(loaded->findPath(from, to), built->findPath(from, to));
            EXPECT_EQ(loaded->nearestPoint(to), built->nearestPoint(to));
        }
    }
    // Agreement alone would also hold if both meshes gave the same useless path, so this requires
    // the loaded one to bend round the wall.
    EXPECT_GT(loaded->findPath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}).size(), 2u) << "not around the wall";
}

TEST(DetourNavMesh, BytesThatAreNoTileAreRefused) {
    const std::vector<unsigned char> tile = walledArenaTile();
    // The cases below copy the first 16 bytes and change bytes 0 and 4, so a failed or tiny tile
    // has to end the test here.
    ASSERT_GT(tile.size(), 16u);
    auto cutShort = tile;
    cutShort.resize(tile.size() - 4);
    auto padded = tile;
    padded.resize(tile.size() + 4);
    // Detour's tile header begins with a 32-bit magic followed by a 32-bit version, so bytes 0 and
    // 4 fall in those two fields. The length stays right, which is why the expected reason differs
    // from the size cases. Flipping all bits of a byte is certain to change it.
    auto otherMagic = tile;
    otherMagic[0] ^= 0xff;
    auto otherVersion = tile;
    otherVersion[4] ^= 0xff;
    const std::vector<std::pair<std::vector<unsigned char>, std::string>> cases = {
        {{}, "the navigation data is cut short or too long for its header"},
        {{tile.begin(), tile.begin() + 16}, "the navigation data is cut short or too long for its header"},
        {cutShort, "the navigation data is cut short or too long for its header"},
        {padded, "the navigation data is cut short or too long for its header"},
        {otherMagic, "the navigation data could not be loaded"},
        {otherVersion, "the navigation data could not be loaded"},
    };
    for (const auto& [bytes, reason] : cases) {
        // Several cases share a reason, so the byte count is what identifies the failing one.
        SCOPED_TRACE(reason + ", " + std::to_string(bytes.size()) + " bytes");
        std::string problem;
        EXPECT_EQ(engine::DetourNavMesh::fromTile(bytes, walledArena().searchExtents, problem), nullptr);
        EXPECT_EQ(problem, reason);
    }
}

}  // namespace
