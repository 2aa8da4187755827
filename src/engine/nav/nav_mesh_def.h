#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

// A box along the world axes that agents walk around.
struct NavObstacle {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};
};

// What a navigation mesh is built from, and for which agent. Lengths in world units.
struct NavMeshDef {
    std::vector<glm::vec3> groundVertices;
    std::vector<std::uint32_t> groundTriangles;  // three vertex indices per triangle, either winding
    std::vector<NavObstacle> obstacles;
    float cellSize = 0.1f;     // across the ground; smaller follows edges closer and costs more
    float cellHeight = 0.05f;  // vertical
    float agentRadius = 0.3f;  // the mesh keeps this far from walls and obstacles
    float agentHeight = 1.0f;
    float agentMaxClimb = 0.2f;  // a step this high or lower is walked over
    float agentMaxSlopeDegrees = 45.0f;
    glm::vec3 searchExtents{2.0f, 4.0f, 2.0f};  // how far from a point the mesh is looked for

    // Two triangles covering the rectangle between two opposite corners (x, z) at a height.
    void addGroundRectangle(glm::vec2 cornerXZ, glm::vec2 oppositeCornerXZ, float height);
};

}  // namespace engine
