#pragma once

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

// Shapes that just touch overlap.
bool shapesOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace engine
