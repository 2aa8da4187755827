/*
 * Checks the overlap test on spheres and axis-aligned boxes through a table of pairs with known
 * answers. The two helpers build the shapes, and a single loop passes each pair to shapesOverlap
 * and names the failing row.
 */
#include "engine/physics/world_shape.h"

#include <gtest/gtest.h>

namespace {

using engine::BodyShape;
using engine::WorldShape;

// A sphere uses only the radius, so its half extents are zero; a box does the reverse.
WorldShape sphere(glm::vec3 center, float radius) {
    return WorldShape{BodyShape::Sphere, center, radius, glm::vec3(0.0f)};
}

WorldShape box(glm::vec3 center, glm::vec3 half) { return WorldShape{BodyShape::Box, center, 0.0f, half}; }

TEST(WorldShape, OverlapOfEachPairOfShapes) {
    struct Case {
        const char* what;
        WorldShape a;
        WorldShape b;
        bool overlap;
    };
    // Touching counts as overlap. The diagonal spheres are 1.5 apart on each axis but 2.12 in a
    // straight line, more than their radii's sum of 2. The sphere off the corner misses by 0.8 on
    // two axes, which makes 1.13 against a radius of 1.
    const Case cases[] = {
        {"spheres apart", sphere({0, 0, 0}, 1), sphere({2.5f, 0, 0}, 1), false},
        {"spheres touching", sphere({0, 0, 0}, 1), sphere({0, 2, 0}, 1), true},
        {"spheres on a diagonal, apart", sphere({0, 0, 0}, 1), sphere({1.5f, 1.5f, 0}, 1), false},
        {"sphere inside sphere", sphere({0, 0, 0}, 3), sphere({0.5f, 0, 0}, 0.1f), true},
        {"boxes apart on one axis only", box({0, 0, 0}, {1, 1, 1}), box({0, 0, 2.1f}, {1, 1, 1}), false},
        {"boxes overlapping", box({0, 0, 0}, {1, 1, 1}), box({1.5f, 1.5f, 1.5f}, {1, 1, 1}), true},
        {"sphere beside a box face", sphere({2.9f, 0, 0}, 1), box({0, 0, 0}, {2, 2, 2}), true},
        {"sphere off a box corner", sphere({2.8f, 2.8f, 0}, 1), box({0, 0, 0}, {2, 2, 2}), false},
        {"box and sphere, either order", box({0, 0, 0}, {2, 2, 2}), sphere({2.9f, 0, 0}, 1), true},
        {"sphere inside a box", sphere({0, 0, 0}, 0.5f), box({0, 0, 0}, {2, 2, 2}), true},
        {"large sphere reaching a box face", sphere({3.5f, 0, 0}, 2), box({0, 0, 0}, {2, 2, 2}), true},
        {"large sphere short of a box face", sphere({4.1f, 0, 0}, 2), box({0, 0, 0}, {2, 2, 2}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::shapesOverlap(c.a, c.b), c.overlap) << c.what;
    }
}

}  // namespace
