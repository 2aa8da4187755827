/*
 * Checks how a stick push becomes a move on the ground, turned by the camera's heading when there
 * is a camera and taken as it is when there is none.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "battle/JoystickToEvents.h"
#include "engine/math.h"
#include "engine/runtime.h"

namespace {

struct MappingCase {
    const char* name;
    float cameraYaw;
    float cameraPitch;  // degrees down
    glm::vec2 stick;
    glm::vec3 expected;
};

TEST(JoystickToEvents, PushingUpMovesAwayFromTheCameraWhicheverWayItFaces) {
    const MappingCase cases[] = {
        {"camera along +Z, stick up", 0.0f, 0.0f, {0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}},
        {"camera along +Z, stick right", 0.0f, 0.0f, {1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {"camera facing +X, stick up", 90.0f, 0.0f, {0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}},
        {"camera facing -Z and tilted down, stick up", 180.0f, 40.0f, {0.0f, 1.0f}, {0.0f, 0.0f, -1.0f}},
        {"camera facing -Z, stick right", 180.0f, 0.0f, {1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
        {"half a push keeps its length", 90.0f, 20.0f, {0.0f, -0.5f}, {-0.5f, 0.0f, 0.0f}},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime runtime;
        engine::GameObject& camera = runtime.scene().createObject("Camera");
        // Pitch is applied first and yaw second, so the camera tilts about its own right axis and
        // then turns about the vertical.
        const glm::quat pitch = glm::angleAxis(glm::radians(c.cameraPitch), engine::kWorldRight);
        camera.transform().setRotation(engine::yawRotation(c.cameraYaw) * pitch);
        const glm::vec3 moved = JoystickToEvents::Do(&camera.transform(), c.stick);
        // The distance covers y too, so a tilted camera must add no height. In the half push, yaw
        // 90 makes forward +X and the stick's -0.5 becomes x = -0.5, not normalised to -1.
        EXPECT_NEAR(glm::distance(moved, c.expected), 0.0f, 1e-5f);
    }
}

TEST(JoystickToEvents, WithoutCameraTheStickIsTheGroundPlane) {
    EXPECT_EQ(JoystickToEvents::Do(nullptr, {0.3f, -0.7f}), glm::vec3(0.3f, 0.0f, -0.7f));
}

}  // namespace
