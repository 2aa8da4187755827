#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/shape.h"

namespace frontend {

// A solid of unit size around its centre, as flat triangles with their outward normals.
struct UnitMesh {
    struct Face {
        std::array<glm::vec3, 3> corners;
        glm::vec3 normal{0.0f};
    };
    std::vector<Face> faces;
};

// The three solids a Shape can be, made once: a box, a sphere and a capsule,
// each 1 x 1 x 1 so the Shape's size stretches it. Low in faces: they are
// stand-ins until the art brings models.
class SolidMeshes {
  public:
    SolidMeshes();
    const UnitMesh& of(engine::Shape::Kind kind) const;

  private:
    UnitMesh box_;
    UnitMesh sphere_;
    UnitMesh capsule_;
};

}  // namespace frontend
