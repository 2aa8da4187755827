#include "scenes/ArenaLayouts.h"

#include <algorithm>
#include <array>

namespace scenes::arenas {

namespace {

using enum PropKind;

// Hero and enemies are capsules up to 0.8 across; the mesh keeps their radius from every prop.
constexpr float kAgentRadius = 0.4f;
// A prop's edge lands within 0.25 of where it stands, close enough for walkers
// 0.8 across; every build bakes all seventeen meshes and the tests build them
// again, and a finer grid costs both far more.
constexpr float kCellSize = 0.25f;
// Props stand on flat ground; a coarse vertical grid loses nothing.
constexpr float kCellHeight = 0.1f;

// Every arena leaves the lane between the hero's start (0, 0, 0) and the
// spawner (0, 0, 7.5) open, |x| < 3, so the hero meets each enemy within a
// second; props stand along the sides and behind the hero.
const std::array<ArenaLayout, kArenaCount>& Layouts() {
    static const std::array<ArenaLayout, kArenaCount> layouts{{
        {"Meadow",
         {9.0f, 9.0f},
         {0.36f, 0.62f, 0.30f},
         {{Tree, {-7.0f, -7.0f}},
          {Tree, {7.0f, -7.0f}},
          {Tree, {-7.5f, 0.0f}},
          {Tree, {7.5f, 0.0f}},
          {Tree, {-7.0f, 7.0f}},
          {Tree, {7.0f, 7.0f}},
          {Tree, {0.0f, -7.5f}}}},
        {"Quarry",
         {8.5f, 9.0f},
         {0.55f, 0.50f, 0.42f},
         {{Rock, {-6.0f, -6.0f}, 1.4f},
          {Rock, {6.5f, -3.0f}, 1.2f},
          {Rock, {-6.5f, 2.0f}},
          {Rock, {6.0f, 5.0f}, 1.5f},
          {Rock, {-5.5f, 7.5f}, 1.3f},
          {Rock, {4.5f, -7.0f}}}},
        {"Harbour",
         {8.0f, 9.0f},
         {0.45f, 0.50f, 0.58f},
         {{Crate, {-6.0f, -6.0f}},
          {Crate, {-5.0f, -6.0f}},
          {Crate, {6.0f, 3.0f}},
          {Crate, {6.0f, 4.2f}, 1.2f},
          {Crate, {-6.5f, 6.0f}},
          {Crate, {5.5f, -5.0f}, 1.4f}}},
        {"Ruins",
         {9.0f, 8.5f},
         {0.70f, 0.65f, 0.50f},
         {{Pillar, {-5.0f, -5.0f}},
          {Pillar, {5.0f, -5.0f}},
          {Pillar, {-5.0f, 2.0f}},
          {Pillar, {5.0f, 2.0f}},
          {Pillar, {-5.0f, 7.0f}},
          {Pillar, {5.0f, 7.0f}}}},
        {"Orchard",
         {9.0f, 9.0f},
         {0.50f, 0.70f, 0.35f},
         {{Tree, {-6.0f, -6.0f}},
          {Tree, {-6.0f, -2.0f}},
          {Tree, {-6.0f, 2.0f}},
          {Tree, {-6.0f, 6.0f}},
          {Tree, {6.0f, -6.0f}},
          {Tree, {6.0f, -2.0f}},
          {Tree, {6.0f, 2.0f}},
          {Tree, {6.0f, 6.0f}}}},
        {"Canyon",
         {7.5f, 9.0f},
         {0.65f, 0.40f, 0.30f},
         {{Rock, {-6.0f, -4.0f}, 1.6f},
          {Rock, {6.0f, -1.0f}, 1.5f},
          {Rock, {-5.8f, 4.0f}, 1.4f},
          {Rock, {6.0f, 6.0f}, 1.7f},
          {Rock, {0.0f, -7.5f}, 1.5f}}},
        {"Market",
         {8.5f, 8.5f},
         {0.72f, 0.50f, 0.36f},
         {{Crate, {-5.0f, -4.0f}},
          {Crate, {-5.0f, -2.8f}, 0.8f},
          {Crate, {5.5f, 1.0f}},
          {Crate, {-6.0f, 5.0f}, 1.2f},
          {Rock, {6.0f, 6.0f}, 0.9f},
          {Rock, {4.5f, -6.5f}, 1.1f}}},
        {"Temple",
         {8.0f, 9.0f},
         {0.78f, 0.74f, 0.66f},
         {{Pillar, {-4.5f, -4.0f}},
          {Pillar, {-4.5f, 0.0f}},
          {Pillar, {-4.5f, 4.0f}},
          {Pillar, {-4.5f, 8.0f}},
          {Pillar, {4.5f, -4.0f}},
          {Pillar, {4.5f, 0.0f}},
          {Pillar, {4.5f, 4.0f}},
          {Pillar, {4.5f, 8.0f}}}},
        {"Forest",
         {9.0f, 9.0f},
         {0.20f, 0.40f, 0.20f},
         {{Tree, {-7.0f, -6.0f}},
          {Tree, {-5.0f, -7.5f}},
          {Tree, {7.0f, -6.5f}},
          {Tree, {5.5f, -4.0f}, 1.2f},
          {Tree, {-7.5f, -1.0f}},
          {Tree, {7.0f, 1.5f}},
          {Tree, {-6.5f, 4.5f}},
          {Tree, {7.5f, 6.0f}},
          {Tree, {-4.0f, 8.0f}}}},
        {"Camp",
         {8.0f, 8.5f},
         {0.50f, 0.55f, 0.30f},
         {{Crate, {-5.0f, -5.0f}},
          {Crate, {-4.2f, -5.8f}, 0.8f},
          {Tree, {6.0f, -3.0f}},
          {Tree, {-6.5f, 3.0f}},
          {Tree, {6.0f, 6.0f}},
          {Rock, {5.0f, -7.0f}, 0.8f}}},
        {"Desert",
         {9.0f, 8.5f},
         {0.86f, 0.76f, 0.46f},
         {{Rock, {-7.0f, -5.0f}, 1.2f},
          {Rock, {6.5f, 4.0f}},
          {Rock, {-4.0f, -7.0f}, 0.8f},
          {Pillar, {6.0f, -4.0f}},
          {Pillar, {-6.0f, 5.0f}}}},
        {"Snowfield",
         {8.5f, 9.0f},
         {0.86f, 0.90f, 0.95f},
         {{Tree, {-6.0f, -6.0f}},
          {Tree, {6.5f, -5.0f}},
          {Tree, {-7.0f, 2.0f}},
          {Tree, {6.5f, 7.0f}},
          {Rock, {5.5f, 1.0f}, 1.2f},
          {Rock, {-5.0f, 7.5f}}}},
        {"Colosseum",
         {9.0f, 9.0f},
         {0.60f, 0.45f, 0.40f},
         {{Pillar, {-7.5f, -7.5f}},
          {Pillar, {7.5f, -7.5f}},
          {Pillar, {-7.5f, 0.0f}},
          {Pillar, {7.5f, 0.0f}},
          {Pillar, {-7.5f, 7.5f}},
          {Pillar, {7.5f, 7.5f}}}},
        {"Swamp",
         {8.0f, 8.5f},
         {0.35f, 0.45f, 0.36f},
         {{Tree, {-6.0f, -4.0f}},
          {Tree, {5.5f, -6.0f}},
          {Tree, {6.0f, 3.0f}},
          {Rock, {-5.5f, 3.0f}, 1.3f},
          {Rock, {-4.0f, -7.0f}},
          {Rock, {5.5f, 7.0f}, 1.1f}}},
        {"Workshop",
         {7.5f, 8.5f},
         {0.50f, 0.50f, 0.56f},
         {{Crate, {-5.5f, -5.0f}},
          {Crate, {-5.5f, -3.9f}, 0.9f},
          {Crate, {5.0f, 0.0f}, 1.3f},
          {Crate, {5.5f, 5.0f}},
          {Pillar, {-6.0f, 4.0f}},
          {Pillar, {6.0f, -5.0f}}}},
        {"Cliffside",
         {9.0f, 9.0f},
         {0.45f, 0.56f, 0.46f},
         {{Rock, {-7.0f, -5.0f}, 1.5f},
          {Rock, {-7.5f, -1.0f}, 1.2f},
          {Rock, {-7.0f, 3.0f}, 1.6f},
          {Rock, {-6.5f, 7.0f}, 1.3f},
          {Tree, {7.0f, -4.0f}},
          {Tree, {7.5f, 2.0f}},
          {Tree, {6.5f, 6.5f}}}},
        {"Courtyard",
         {8.5f, 8.5f},
         {0.60f, 0.35f, 0.30f},
         {{Pillar, {-4.5f, -4.5f}},
          {Pillar, {4.5f, -4.5f}},
          {Crate, {-6.0f, 3.0f}},
          {Crate, {6.0f, 2.0f}},
          {Tree, {-6.5f, 7.0f}},
          {Tree, {6.5f, 7.0f}}}},
    }};
    return layouts;
}

// Width, height and depth of a prop of scale 1.
glm::vec3 BaseSize(PropKind kind) {
    switch (kind) {
        case Rock:
            return {1.6f, 0.9f, 1.2f};
        case Tree:
            return {1.2f, 4.0f, 1.2f};
        case Crate:
            return {1.0f, 1.0f, 1.0f};
        case Pillar:
            return {0.9f, 3.2f, 0.9f};
    }
    return glm::vec3(1.0f);
}

// Recast sees a box by its faces alone: beneath a top higher than an agent is
// tall it finds room to stand, so a wide rock would hide a walkable island
// inside it, where a nearest point or a warp could put a walker. Lower than an
// agent and higher than a step, the same footprint blocks all the same.
engine::NavObstacle Blocker(const Prop& prop, float agentHeight) {
    engine::NavObstacle box = PropBox(prop);
    box.halfExtents.y = std::min(box.halfExtents.y, agentHeight * 0.4f);
    box.center.y = box.halfExtents.y;
    return box;
}

}  // namespace

glm::vec3 PropSize(const Prop& prop) { return BaseSize(prop.kind) * prop.scale; }

engine::NavObstacle PropBox(const Prop& prop) {
    const glm::vec3 half = PropSize(prop) * 0.5f;
    return {{prop.placeXZ.x, half.y, prop.placeXZ.y}, half};
}

const ArenaLayout* Layout(int index) {
    if (index < 0 || index >= kArenaCount) {
        return nullptr;
    }
    return &Layouts()[static_cast<std::size_t>(index)];
}

engine::NavMeshDef WalkableDef(const ArenaLayout& layout) {
    engine::NavMeshDef def;
    def.addGroundRectangle(-layout.halfSizeXZ, layout.halfSizeXZ, 0.0f);
    def.cellSize = kCellSize;
    def.cellHeight = kCellHeight;
    def.agentRadius = kAgentRadius;
    for (const Prop& prop : layout.props) {
        def.obstacles.push_back(Blocker(prop, def.agentHeight));
    }
    return def;
}

}  // namespace scenes::arenas
