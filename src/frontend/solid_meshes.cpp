/*
 * Builds the three solids as triangle lists when SolidMeshes is constructed. The makers compute
 * corner points around the origin and pass them through addOutward, which settles the winding, to
 * addFace, which stores the triangle with its normal. Later calls only pick one of the finished
 * meshes, and the reference they get lives as long as the SolidMeshes object.
 */
#include "frontend/solid_meshes.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace frontend {

namespace {

void addFace(UnitMesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 normal = glm::cross(b - a, c - a);
    // Triangles with two corners in one place have no direction, and normalising their zero cross
    // product would give NaN. The sphere's poles produce such triangles.
    if (glm::dot(normal, normal) < 1e-12f) {
        return;
    }
    mesh.faces.push_back({{a, b, c}, glm::normalize(normal)});
}

// Points on the surface outward-wound, so a face's normal points away from the centre.
void addOutward(UnitMesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    // The sum of the corners points from the origin towards the face, so a negative dot product
    // means an inward normal, and swapping two corners turns it round. This holds for convex
    // solids centred on the origin.
    const glm::vec3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, a + b + c) < 0.0f) {
        addFace(mesh, a, c, b);
    } else {
        addFace(mesh, a, b, c);
    }
}

UnitMesh makeBox() {
    UnitMesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-0.5f, 0.5f}) {
            // The other two axes in cyclic order: for axis 1 they are 2 and 0.
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            std::array<glm::vec3, 4> corners{};
            // The corners go round the square, so the triangles 0-1-2 and 0-2-3 cover it without
            // overlap.
            const float steps[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
            for (int corner = 0; corner < 4; ++corner) {
                corners[corner][axis] = side;
                corners[corner][u] = steps[corner][0];
                corners[corner][v] = steps[corner][1];
            }
            addOutward(mesh, corners[0], corners[1], corners[2]);
            addOutward(mesh, corners[0], corners[2], corners[3]);
        }
    }
    return mesh;
}

// Rings of a sphere of radius 0.5; the capsule pushes its upper and lower halves apart.
UnitMesh makeRound(float stretch) {
    constexpr int kRings = 6;
    constexpr int kSegments = 10;
    // Only the height of the caps shrinks, which leaves room for the shift below. A stretch of 0.4
    // gives 0.3, and the top point lands at 0.3 + 0.2 = 0.5, so the total height stays 1.
    const float radius = stretch > 0.0f ? 0.5f * (1.0f - stretch) : 0.5f;
    auto point = [&](int ring, int segment) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / kRings;
        const float around = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
        glm::vec3 at{std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)};
        at.x *= 0.5f;
        at.z *= 0.5f;
        at.y *= radius;
        at.y += (ring <= kRings / 2 ? 1.0f : -1.0f) * (0.5f - radius);
        return at;
    };
    UnitMesh mesh;
    for (int ring = 0; ring < kRings; ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            const glm::vec3 a = point(ring, segment);
            const glm::vec3 b = point(ring, segment + 1);
            const glm::vec3 c = point(ring + 1, segment);
            const glm::vec3 d = point(ring + 1, segment + 1);
            // At the top ring a and b coincide, at the bottom c and d do, so one triangle of each
            // pair is dropped there: 120 become 100.
            addOutward(mesh, a, b, d);
            addOutward(mesh, a, d, c);
        }
    }
    return mesh;
}

}  // namespace

SolidMeshes::SolidMeshes() : box_(makeBox()), sphere_(makeRound(0.0f)), capsule_(makeRound(0.4f)) {}

const UnitMesh& SolidMeshes::of(engine::Shape::Kind kind) const {
    switch (kind) {
        case engine::Shape::Kind::Sphere:
            return sphere_;
        case engine::Shape::Kind::Capsule:
            return capsule_;
        case engine::Shape::Kind::Box:
            break;
    }
    return box_;
}

}  // namespace frontend
