/*
 * Checks every arena's layout against what is made from it: the baked and freshly built navigation
 * meshes, the routes across them, the prop bodies and the copies placed in a scene. Layouts lead
 * to a walkable definition and from there to a mesh, while ArenaSet hands out the finished arenas
 * with their shared surfaces. Distances and crossings are measured on the ground plane, x and z,
 * with height left out. Where a surface could have fallen back to open ground, tests check its
 * concrete type first, because open ground would satisfy some of the route checks as well. The
 * last test drives the real stage transition and recognises arenas by the address of their mesh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/nav/detour_nav_mesh.h"
#include "engine/nav/nav_surface_holder.h"
#include "engine/nav/open_ground.h"
#include "engine/nav/recast_build.h"
#include "engine/physics/body.h"
#include "engine/runtime.h"
#include "engine/shape.h"
#include "scenes/ArenaTiles.h"
#include "scenes/Arenas.h"
#include "scenes/BattleAssets.h"
#include "scenes/BattleTemplates.h"
#include "scenes/RuleTable.h"
#include "scenes/Rules.h"
#include "scenes/Tunables.h"
#include "scenes/scene_catalog.h"
#include "screens/MapLoader.h"
#include "support/memory_stores.h"

namespace {

using scenes::arenas::ArenaLayout;
using scenes::arenas::kArenaCount;
using scenes::arenas::Prop;
using scenes::arenas::PropKind;

// Ignores height, so a path point slightly above the ground still matches its target: (0, 3, 0)
// and (3, 0, 4) are 5 apart.
float HorizontalDistance(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// A point counts as walkable when the nearest walkable point lies practically beneath it. Inside a
// prop the nearest point is pushed out to the edge, and with no ground in reach there is none;
// both give false.
bool OnSurface(const engine::NavSurface& surface, glm::vec3 point) {
    const auto nearest = surface.nearestPoint(point);
    return nearest && HorizontalDistance(*nearest, point) < 0.05f;
}

// Sums the legs between neighbouring points. An empty path or a single point has no leg and gives
// 0.
float PathLength(const std::vector<glm::vec3>& path) {
    float length = 0.0f;
    for (std::size_t at = 1; at < path.size(); ++at) {
        length += HorizontalDistance(path[at - 1], path[at]);
    }
    return length;
}

// Whether the segment from `a` to `b` passes over the box's footprint (slab test on x and z).
bool CrossesFootprint(glm::vec3 a, glm::vec3 b, const engine::NavObstacle& box) {
    // Both are fractions of the way from a to b. Each axis narrows the stretch during which the
    // segment lies between the box's two sides, and whatever remains after both axes lies over the
    // footprint.
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis : {0, 2}) {
        const float lo = box.center[axis] - box.halfExtents[axis];
        const float hi = box.center[axis] + box.halfExtents[axis];
        const float delta = b[axis] - a[axis];
        // The segment hardly moves along this axis, so dividing by delta would be meaningless. It
        // is either outside for its whole length, with running exactly along a side counted as
        // outside, or this axis sets no limit.
        if (std::abs(delta) < 1e-6f) {
            if (a[axis] <= lo || a[axis] >= hi) {
                return false;
            }
            continue;
        }
        float t0 = (lo - a[axis]) / delta;
        float t1 = (hi - a[axis]) / delta;
        // Walking towards smaller coordinates meets the far side first. From 4 to 0 past a box
        // from 1 to 2, t0 is 0.75 and t1 is 0.5; swapped, the segment is inside from 0.5 to 0.75.
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    // Strict, so touching just a corner is no crossing. A box beyond the end drops out too: from 0
    // to 1 with a box from 2 to 3, enter becomes 2 while leave stays 1.
    return enter < leave;
}

// Expects an index from 0 to kArenaCount - 1. The check is an EXPECT because the ASSERT macros
// cannot be used in a function that returns a value.
const ArenaLayout& LayoutOf(int index) {
    const ArenaLayout* layout = scenes::arenas::Layout(index);
    EXPECT_NE(layout, nullptr) << "arena " << index;
    return *layout;
}

// Needs the level and the text to match on the same line, so a warning with the same words does
// not count. The capture has to exist before the call that is expected to log.
bool LoggedError(const engine::LogCapture& capture, const std::string& part) {
    const auto lines = capture.lines();
    return std::any_of(lines.begin(), lines.end(), [&](const engine::LogLine& line) {
        return line.level == spdlog::level::err && line.text.find(part) != std::string::npos;
    });
}

// The build bakes every arena's mesh; a run loads it instead of building it, so
// the baked bytes must be exactly what the layout builds today, and answer alike.
TEST(Arenas, EachBakedMeshIsTheMeshItsLayoutBuildsNow) {
    for (int index = 0; index < kArenaCount; ++index) {
        SCOPED_TRACE("arena " + std::to_string(index));
        const ArenaLayout& layout = LayoutOf(index);
        std::string problem;
        const auto tile = engine::buildRecastTile(scenes::arenas::WalkableDef(layout), problem);
        ASSERT_TRUE(tile) << problem;
        const std::span<const unsigned char> baked = scenes::arenas::BakedTile(index);
        // The form with both end iterators also compares lengths, so a baked mesh that is merely a
        // beginning of the built one fails too.
        ASSERT_TRUE(std::equal(baked.begin(), baked.end(), tile->bytes().begin(), tile->bytes().end()))
            << "the baked mesh is stale: the build did not bake it again after its layout or builder changed";

        // Equal bytes alone do not show that loading works, so the loaded mesh is also questioned
        // beside one built on the spot.
        const auto loaded = scenes::arenas::BakedWalkableGround(layout);
        ASSERT_NE(loaded, nullptr);
        const auto built = engine::DetourNavMesh::build(scenes::arenas::WalkableDef(layout), problem);
        ASSERT_NE(built, nullptr) << problem;
        const glm::vec3 hero = scenes::tunables::kHeroStart;
        // Across the arena and past its edges, on the ground, above it within reach and out of it.
        for (float x = -12.0f; x <= 12.0f; x += 4.0f) {
            // With steps of 4 from -12 to 12 there are 7 values on each axis, which makes 49
            // places at 3 heights, or 147 points per arena.
            for (float z = -12.0f; z <= 12.0f; z += 4.0f) {
                for (float y : {0.0f, 3.5f, 4.5f}) {
                    const glm::vec3 point(x, y, z);
                    // Compared without a tolerance: the same mesh asked the same question must
                    // give the same floats, or no point at all in both.
                    EXPECT_EQ(loaded->nearestPoint(point), built->nearestPoint(point));
                    EXPECT_EQ(loaded->findPath(hero, point), built->findPath(hero, point));
                }
            }
        }
    }
}

// A layout that is not an arena's as baked gets a mesh of its own, not a stale one.
TEST(Arenas, OnlyAnArenasOwnLayoutIsGivenItsBakedMesh) {
    for (int index = 0; index < kArenaCount; ++index) {
        EXPECT_NE(scenes::arenas::BakedWalkableGround(LayoutOf(index)), nullptr) << "arena " << index;
    }
    // An index just outside either end yields an empty span, not another arena's bytes.
    EXPECT_TRUE(scenes::arenas::BakedTile(-1).empty());
    EXPECT_TRUE(scenes::arenas::BakedTile(kArenaCount).empty());

    // A copy of a real arena with a single prop moved, the smallest kind of difference that must
    // already rule out the baked mesh.
    ArenaLayout moved = LayoutOf(0);
    moved.props.back().placeXZ = {-4.0f, 4.0f};
    // Worked out after the move, so it describes where the prop stands now.
    const engine::NavObstacle box = scenes::arenas::PropBox(moved.props.back());
    EXPECT_EQ(scenes::arenas::BakedWalkableGround(moved), nullptr);
    const auto surface = scenes::arenas::BuildWalkableGround(moved);
    // Open ground knows nothing of props, so the check below would not be about a mesh if this had
    // fallen back.
    ASSERT_NE(dynamic_cast<const engine::DetourNavMesh*>(surface.get()), nullptr);
    const auto nearest = surface->nearestPoint({box.center.x, 0.0f, box.center.z});
    ASSERT_TRUE(nearest);
    // A point is inside the prop only if it lies within the box on both axes; being level with it
    // on one axis is fine.
    EXPECT_FALSE(std::abs(nearest->x - box.center.x) < box.halfExtents.x &&
                 std::abs(nearest->z - box.center.z) < box.halfExtents.z)
        << "walkable ground where the moved prop now stands";
}

// At the default spawn distance and at either end of the range a rules file may choose.
TEST(Arenas, EachMeshLeadsStraightFromTheHeroStartToTheSpawner) {
    const scenes::arenas::ArenaSet arenas;
    const glm::vec3 hero = scenes::tunables::kHeroStart;
    // The limits come from the rule table itself, so a widened range is tested without a change
    // here.
    const scenes::RuleEntry* distance = scenes::FindRule("enemy_spawn_distance");
    ASSERT_NE(distance, nullptr);
    for (double chosen : {distance->lowest, double(scenes::Rules{}.spawnDistance), distance->highest})
        for (int index = 0; index < kArenaCount; ++index) {
            scenes::Rules rules;
            rules.spawnDistance = static_cast<float>(chosen);
            const glm::vec3 spawner = rules.SpawnerPosition();
            SCOPED_TRACE("arena " + std::to_string(index) + ", spawner " + std::to_string(chosen) + " ahead");
            const auto surface = arenas.WalkableGround(index);
            // Open ground would also lead straight to the spawner, so without this check a missing
            // mesh could pass unnoticed.
            ASSERT_NE(dynamic_cast<const engine::DetourNavMesh*>(surface.get()), nullptr)
                << "fell back to open ground";
            EXPECT_TRUE(OnSurface(*surface, hero));
            EXPECT_TRUE(OnSurface(*surface, spawner));
            const auto path = surface->findPath(hero, spawner);
            ASSERT_FALSE(path.empty());
            // A path can end at the closest reachable point, so its last point has to be compared
            // with the spawner.
            EXPECT_LT(HorizontalDistance(path.back(), spawner), 0.05f)
                << "the spawner is cut off from the hero";
            // Two points are the start and the end alone. Any prop in the way would add at least
            // one corner between them.
            EXPECT_EQ(path.size(), 2u) << "a prop stands in the hero's way";
        }
}

TEST(Arenas, PathsPastAPropGoAroundIt) {
    const scenes::arenas::ArenaSet arenas;
    for (int index = 0; index < kArenaCount; ++index) {
        SCOPED_TRACE("arena " + std::to_string(index));
        const ArenaLayout& layout = LayoutOf(index);
        const auto surface = arenas.WalkableGround(index);
        // Crossings without open ground at both ends are skipped below, so this records that at
        // least one was really tried and the test did not pass by skipping them all.
        bool walkedAround = false;
        for (const Prop& prop : layout.props) {
            const engine::NavObstacle box = scenes::arenas::PropBox(prop);
            // Asking from the middle of the prop must lead to a point outside its box, which shows
            // that the prop was cut out of the ground.
            const auto fromInside = surface->nearestPoint({box.center.x, 0.0f, box.center.z});
            ASSERT_TRUE(fromInside);
            EXPECT_FALSE(std::abs(fromInside->x - box.center.x) < box.halfExtents.x &&
                         std::abs(fromInside->z - box.center.z) < box.halfExtents.z)
                << "ground to stand on inside the prop at " << prop.placeXZ.x << ", " << prop.placeXZ.y;
            // Axis 0 crosses the prop along x and axis 2 along z.
            for (int axis : {0, 2}) {
                // From one side of the prop straight across to the other, where both sides are open ground.
                glm::vec3 from(box.center.x, 0.0f, box.center.z);
                glm::vec3 to = from;
                // Both ends stand 0.8 clear of the prop's faces. For a prop centred at x = 2 with
                // a half extent of 0.5, the walk goes from 0.7 to 3.3.
                from[axis] -= box.halfExtents[axis] + 0.8f;
                to[axis] += box.halfExtents[axis] + 0.8f;
                // Another prop or the arena's edge may occupy either end, and such a walk would
                // say nothing about this prop.
                if (!OnSurface(*surface, from) || !OnSurface(*surface, to)) {
                    continue;
                }
                SCOPED_TRACE("prop at " + std::to_string(prop.placeXZ.x) + ", " +
                             std::to_string(prop.placeXZ.y));
                const auto path = surface->findPath(from, to);
                ASSERT_GE(path.size(), 2u);
                EXPECT_LT(HorizontalDistance(path.back(), to), 0.05f);
                // The detour has to be measurably longer than the straight line; a path of equal
                // length would have gone through the prop.
                EXPECT_GT(PathLength(path), HorizontalDistance(from, to) + 0.1f);
                for (std::size_t at = 1; at < path.size(); ++at) {
                    // Every prop is checked and not just the one in the middle, since going around
                    // one could lead through its neighbour.
                    for (const Prop& other : layout.props) {
                        // Walkers are up to 0.8 across: half of that stays clear, less rounding.
                        engine::NavObstacle keepClear = scenes::arenas::PropBox(other);
                        // Grows the box by 0.2 on each side, which is less than the 0.4 that half
                        // a walker needs and so leaves room for the mesh's rounding. The added
                        // height has no effect, as the crossing test looks at x and z alone.
                        keepClear.halfExtents += glm::vec3(0.2f);
                        EXPECT_FALSE(CrossesFootprint(path[at - 1], path[at], keepClear))
                            << "leg " << at << " brushes through the prop at " << other.placeXZ.x << ", "
                            << other.placeXZ.y;
                    }
                }
                walkedAround = true;
            }
        }
        EXPECT_TRUE(walkedAround) << "no prop with open ground on two opposite sides";
    }
}

// Compares what is seen and collided with to what the mesh leaves out, prop by prop, so that
// nothing blocks walking where nothing stands, or the other way round.
TEST(Arenas, PropsAreStaticSceneryStandingWhereTheyBlockWalking) {
    const scenes::arenas::ArenaSet arenas;
    engine::Runtime runtime;
    for (int index = 0; index < kArenaCount; ++index) {
        SCOPED_TRACE("arena " + std::to_string(index));
        const ArenaLayout& layout = LayoutOf(index);
        // Placed at the origin without an offset, so the world positions of its bodies can be
        // compared directly with the boxes of the layout.
        engine::GameObject& copy = runtime.scene().instantiate(*arenas.Arena(index), glm::vec3(0.0f));
        const auto bodies = copy.getComponentsInChildren<engine::Body>();
        // An ASSERT, because the loop below uses one index for both lists. It also relies on the
        // bodies coming in the order of the layout's props.
        ASSERT_EQ(bodies.size(), layout.props.size()) << "one body per prop";
        for (std::size_t at = 0; at < bodies.size(); ++at) {
            const engine::Body& body = *bodies[at];
            const engine::NavObstacle box = scenes::arenas::PropBox(layout.props[at]);
            EXPECT_TRUE(body.isStatic());
            EXPECT_FALSE(body.isTrigger());
            EXPECT_EQ(body.layer(), scenes::templates::kSceneryLayer);
            EXPECT_NE(body.gameObject().getComponent<engine::Shape>(), nullptr) << "a prop nobody sees";
            const engine::WorldShape placed = body.worldShape();
            ASSERT_EQ(placed.kind, engine::BodyShape::Box);
            EXPECT_LT(glm::distance(placed.center, box.center), 1e-4f);
            EXPECT_LT(glm::distance(placed.halfExtents, box.halfExtents), 1e-4f);
            // The prop's outer edge counts, not its centre: a centre at -4 with a half extent of 1
            // reaches 5 from the middle.
            EXPECT_LE(std::abs(box.center.x) + box.halfExtents.x, layout.halfSizeXZ.x) << "off the ground";
            EXPECT_LE(std::abs(box.center.z) + box.halfExtents.z, layout.halfSizeXZ.y) << "off the ground";
        }
        // halfSizeXZ.y is the extent along z. The longer of the two sides must fit within the half
        // size the rest of the battle works with.
        EXPECT_LE(std::max(layout.halfSizeXZ.x, layout.halfSizeXZ.y), scenes::tunables::kArenaHalfSize);
    }
}

// Guards against each copy building or holding a mesh of its own, which would cost time and memory
// at every change of arena.
TEST(Arenas, EveryCopyOfAnArenaSharesItsOneMesh) {
    const scenes::arenas::ArenaSet arenas;
    engine::Runtime runtime;
    engine::Scene& scene = runtime.scene();
    for (int copy = 0; copy < 1000; ++copy) {
        // Goes through the arenas in turn, so each one is placed many times and never twice
        // running.
        const int index = copy % kArenaCount;
        engine::GameObject& map = scene.instantiate(*arenas.Arena(index), glm::vec3(0.0f));
        const auto* holder = map.getComponent<engine::NavSurfaceHolder>();
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(holder->surface(), nullptr);
        // Compares the pointers and not the contents: an equal mesh at another address would be a
        // second copy and must fail.
        ASSERT_EQ(holder->surface(), arenas.WalkableGround(index)) << "copy " << copy;
        EXPECT_EQ(engine::NavSurfaceHolder::surfaceOf(scene), holder->surface())
            << "not the ground walked on";
        scene.destroy(map);
        // Each map is destroyed and one frame is run before the next is placed, so a single map at
        // a time offers its ground and the lookup above has one possible answer.
        runtime.stepSeconds(1.0 / 60.0);
    }
    EXPECT_EQ(engine::NavSurfaceHolder::surfaceOf(scene), nullptr) << "destroyed maps still hold the ground";
}

TEST(Arenas, NoTwoArenasAreAlike) {
    for (int first = 0; first < kArenaCount; ++first) {
        // Starting behind the first index takes each pair once and never compares an arena with
        // itself; 17 arenas make 136 pairs.
        for (int second = first + 1; second < kArenaCount; ++second) {
            const ArenaLayout& a = LayoutOf(first);
            const ArenaLayout& b = LayoutOf(second);
            // The props and the ground colour must each differ on their own, so a recoloured arena
            // with the same props is not enough.
            EXPECT_NE(a.props, b.props) << "arenas " << first << " and " << second << " have the same props";
            EXPECT_NE(a.groundColour, b.groundColour) << "arenas " << first << " and " << second;
        }
    }
}

TEST(Arenas, GroundThatCannotBeMeshedIsWalkedAsOpenGround) {
    // This ground measures 0.4 by 0.6 in all, narrower than a walker of 0.8, so no place to stand
    // is left once the edges are kept clear.
    const ArenaLayout cramped{"Cramped", {0.2f, 0.3f}, glm::vec3(0.5f), {}};
    const ArenaLayout flattened{
        "Flattened", {3.0f, 4.0f}, glm::vec3(0.5f), {{PropKind::Rock, {1.0f, 1.0f}, 0.0f}}};
    // A failed mesh must not leave the arena without ground: it is reported as an error that names
    // the arena, and walking goes on without obstacles.
    for (const ArenaLayout& layout : {cramped, flattened}) {
        SCOPED_TRACE(layout.name);
        engine::LogCapture capture;
        const auto surface = scenes::arenas::BuildWalkableGround(layout);
        const auto* open = dynamic_cast<const engine::OpenGround*>(surface.get());
        ASSERT_NE(open, nullptr);
        EXPECT_TRUE(LoggedError(capture, std::string("Arena '") + layout.name + "' has no navigation mesh"));
        // The point lies beyond two sides at once and is drawn back on both axes, to (0.2, 0,
        // -0.3) for the first layout and (3, 0, -4) for the second.
        const auto corner = surface->nearestPoint({10.0f, 0.0f, -10.0f});
        ASSERT_TRUE(corner);
        EXPECT_LT(glm::distance(*corner, glm::vec3(layout.halfSizeXZ.x, 0.0f, -layout.halfSizeXZ.y)), 1e-4f)
            << "open ground bounded by the arena";
    }
}

TEST(Arenas, ThereIsNoArenaOutsideZeroToSixteen) {
    const scenes::arenas::ArenaSet arenas;
    // The first index below the range, the first one above it, and one far outside.
    for (int index : {-1, kArenaCount, 1000}) {
        SCOPED_TRACE(index);
        engine::LogCapture capture;
        EXPECT_EQ(arenas.Arena(index), nullptr);
        // Checked before the other two lookups, so the message must come from asking for the
        // arena. The fresh capture in each round keeps an earlier message from counting.
        EXPECT_TRUE(LoggedError(capture, "There is no arena " + std::to_string(index)));
        EXPECT_EQ(scenes::arenas::Layout(index), nullptr);
        EXPECT_EQ(arenas.WalkableGround(index), nullptr);
    }
}

// The stage transition picks the next arena from those the game registers:
// over enough transitions every one of the seventeen comes up, the last included.
TEST(Arenas, EveryArenaComesUpInTheStageTransitions) {
    MemoryPreferences secure;
    MemoryEnginePreferences settings;
    // Held by the test as well as by the services, so the meshes stay alive and their addresses
    // can be compared until the end.
    const auto assets = std::make_shared<const scenes::BattleAssets>();
    scenes::Services services{secure, settings};
    // Set before the scenes are registered, so that the maps come from these assets and share the
    // meshes collected below.
    services.assets = assets;
    engine::Runtime runtime(1);
    scenes::registerScenes(runtime, services);
    auto& loader = runtime.scene().createObject("MapLoader").addComponent<MapLoader>();

    // Every copy of an arena walks on that arena's one mesh, which names the arena the copy is of.
    std::set<const engine::NavSurface*> arenas;
    for (int index = 0; index < kArenaCount; ++index) {
        arenas.insert(assets->arenas.WalkableGround(index).get());
    }
    std::set<const engine::NavSurface*> seen;
    // Each arena comes up with odds 1/17 per transition: after 300 the chance of missing one is below 1e-6.
    for (int transition = 0; transition < 300 && seen != arenas; ++transition) {
        loader.OnRefresh();
        // Gives the transition time to finish and put its new map in place before the map is
        // looked at.
        runtime.run(2.5, 60);
        ASSERT_TRUE(loader.Mapobj.exists());
        const auto* ground = loader.Mapobj->getComponent<engine::NavSurfaceHolder>();
        ASSERT_NE(ground, nullptr);
        seen.insert(ground->surface().get());
    }
    // The loop also stops early once all have been seen. Comparing whole sets fails for a missing
    // arena and equally for a map walking on a mesh that is none of the seventeen. The odds of
    // missing a given arena 300 times are (16/17)^300, about 1.3e-8, or roughly 2e-7 over all of
    // them.
    EXPECT_EQ(seen, arenas);
}

}  // namespace
