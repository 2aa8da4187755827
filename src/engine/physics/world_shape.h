#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

enum class BodyShape { Sphere, Box };

// A body's volume in world space: a sphere, or a box along the world axes.
struct WorldShape {
    BodyShape kind = BodyShape::Sphere;
    glm::vec3 center{0.0f};
    float radius = 0.0f;          // spheres
    glm::vec3 halfExtents{0.0f};  // boxes
};

namespace detail {

inline float squaredLength(glm::vec3 v) { return glm::dot(v, v); }

inline bool spheresOverlap(const WorldShape& a, const WorldShape& b) {
    const float reach = a.radius + b.radius;
    return squaredLength(a.center - b.center) <= reach * reach;
}

inline bool boxesOverlap(const WorldShape& a, const WorldShape& b) {
    const glm::vec3 gap = glm::abs(a.center - b.center);
    const glm::vec3 reach = a.halfExtents + b.halfExtents;
    return gap.x <= reach.x && gap.y <= reach.y && gap.z <= reach.z;
}

inline bool sphereOverlapsBox(const WorldShape& sphere, const WorldShape& box) {
    const glm::vec3 nearest =
        glm::clamp(sphere.center, box.center - box.halfExtents, box.center + box.halfExtents);
    return squaredLength(sphere.center - nearest) <= sphere.radius * sphere.radius;
}

}  // namespace detail

// Shapes that just touch overlap. Inline: every trigger asks it of every body in every physics step.
inline bool shapesOverlap(const WorldShape& a, const WorldShape& b) {
    if (a.kind == BodyShape::Sphere && b.kind == BodyShape::Sphere) {
        return detail::spheresOverlap(a, b);
    }
    if (a.kind == BodyShape::Box && b.kind == BodyShape::Box) {
        return detail::boxesOverlap(a, b);
    }
    return a.kind == BodyShape::Sphere ? detail::sphereOverlapsBox(a, b) : detail::sphereOverlapsBox(b, a);
}

}  // namespace engine
