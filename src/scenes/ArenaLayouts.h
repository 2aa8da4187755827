#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/nav/nav_mesh_def.h"

// The arenas' layouts and what their walkable ground is built from: plain
// constants, so the build bakes the ground from them before the game exists.
namespace scenes::arenas {

inline constexpr int kArenaCount = 17;

enum class PropKind { Rock, Tree, Crate, Pillar };

// Scenery standing on the ground, unturned, so its box stays along the world axes
// like the bodies and the obstacles of the navigation mesh.
struct Prop {
    PropKind kind = PropKind::Rock;
    glm::vec2 placeXZ{0.0f};
    float scale = 1.0f;

    bool operator==(const Prop&) const = default;
};

struct ArenaLayout {
    const char* name = "";
    glm::vec2 halfSizeXZ{0.0f};
    glm::vec3 groundColour{0.0f};
    std::vector<Prop> props;

    bool operator==(const ArenaLayout&) const = default;
};

// A prop's full width, height and depth.
glm::vec3 PropSize(const Prop& prop);

// The space a prop fills, in the arena's coordinates: what blocks walking and what the camera touches.
engine::NavObstacle PropBox(const Prop& prop);

// The layout of arena `index`; null outside 0 to 16.
const ArenaLayout* Layout(int index);

// What the layout's walkable ground is built from: its ground, its props as
// obstacles, and the walkers' sizes.
engine::NavMeshDef WalkableDef(const ArenaLayout& layout);

}  // namespace scenes::arenas
