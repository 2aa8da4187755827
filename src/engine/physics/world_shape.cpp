/*
 * Tests whether two world shapes overlap, picking the check by the pair of kinds. Distances are
 * compared squared, which spares a square root and gives the same answer because radii are not
 * negative.
 */
#include "engine/physics/world_shape.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

namespace {

float squaredLength(glm::vec3 v) { return glm::dot(v, v); }

bool spheresOverlap(const WorldShape& a, const WorldShape& b) {
    const float reach = a.radius + b.radius;
    return squaredLength(a.center - b.center) <= reach * reach;
}

bool boxesOverlap(const WorldShape& a, const WorldShape& b) {
    const glm::vec3 gap = glm::abs(a.center - b.center);
    const glm::vec3 reach = a.halfExtents + b.halfExtents;
    return gap.x <= reach.x && gap.y <= reach.y && gap.z <= reach.z;
}

// Clamping the sphere's centre into the box gives the box's nearest point. For a box from 0 to 2
// on each axis and a centre at (5, 1, 1), that is (2, 1, 1), so a radius of 3 just reaches.
bool sphereOverlapsBox(const WorldShape& sphere, const WorldShape& box) {
    const glm::vec3 nearest =
        glm::clamp(sphere.center, box.center - box.halfExtents, box.center + box.halfExtents);
    return squaredLength(sphere.center - nearest) <= sphere.radius * sphere.radius;
}

}  // namespace

bool shapesOverlap(const WorldShape& a, const WorldShape& b) {
    if (a.kind == BodyShape::Sphere && b.kind == BodyShape::Sphere) {
        return spheresOverlap(a, b);
    }
    if (a.kind == BodyShape::Box && b.kind == BodyShape::Box) {
        return boxesOverlap(a, b);
    }
    return a.kind == BodyShape::Sphere ? sphereOverlapsBox(a, b) : sphereOverlapsBox(b, a);
}

}  // namespace engine
