/*
 * Adds flat rectangles to the ground geometry of a mesh definition.
 */
#include "engine/nav/nav_mesh_def.h"

#include <glm/common.hpp>

namespace engine {

void NavMeshDef::addGroundRectangle(glm::vec2 cornerXZ, glm::vec2 oppositeCornerXZ, float height) {
    const glm::vec2 lo = glm::min(cornerXZ, oppositeCornerXZ);
    const glm::vec2 hi = glm::max(cornerXZ, oppositeCornerXZ);
    // Indices start after the vertices already present: with 4 stored, the triangles are 4, 6, 5
    // and 4, 7, 6, sharing the diagonal 4 to 6.
    const auto first = static_cast<std::uint32_t>(groundVertices.size());
    groundVertices.insert(
        groundVertices.end(),
        {{lo.x, height, lo.y}, {hi.x, height, lo.y}, {hi.x, height, hi.y}, {lo.x, height, hi.y}});
    groundTriangles.insert(groundTriangles.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
}

}  // namespace engine
