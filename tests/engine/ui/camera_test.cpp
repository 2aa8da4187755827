/*
 * Checks a camera's projection onto a 720 by 1280 canvas, its settings, and the choice of the
 * scene's main camera. Points are projected to the canvas, then the same place is reached through
 * the matrices and back through a ray, so the three ways must agree. The main-camera tests change
 * tag, visibility, enabling and lifetime, and ask again after each change. Canvas y grows upwards,
 * and depth is measured along the camera's view.
 */
#include "engine/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/runtime.h"

namespace {

// One camera pose and one world point, with the place where it must land. `yaw` is in degrees.
struct ProjectionCase {
    std::string label;
    glm::vec3 cameraPosition;
    float yaw;
    glm::vec3 world;
    glm::vec3 expected;  // canvas x, y and depth
};

// With a 90-degree field of view, a point at depth d and height d/2 lies halfway
// to the top edge; across, the canvas's 720/1280 aspect narrows the view.
TEST(Camera, WorldToScreenPointProjectsOntoTheCanvas) {
    const float across = 10.0f * 0.5f * 720.0f / 1280.0f;  // halfway to the right edge at depth 10
    // At 90 degrees the half-height at depth 10 is 10, so height 5 lands at 640 + 320 = 960. The
    // half-width there is 5.625, so `across`, 2.8125, lands at 360 + 180 = 540.
    const std::vector<ProjectionCase> cases{
        {"straight ahead is the centre", {0, 0, 0}, 0, {0, 0, 10}, {360, 640, 10}},
        {"up by half the half-height", {0, 0, 0}, 0, {0, 5, 10}, {360, 960, 10}},
        {"right by half the half-width", {0, 0, 0}, 0, {across, 0, 10}, {540, 640, 10}},
        {"down and left, from a moved camera", {1, 2, 3}, 0, {1 - across, 2 - 5, 13}, {180, 320, 10}},
        {"a camera turned to face +X has -Z on its right", {0, 0, 0}, 90, {10, 0, -across}, {540, 640, 10}},
    };
    for (const ProjectionCase& test : cases) {
        engine::Runtime runtime;
        auto& object = runtime.scene().createObject("camera");
        object.transform().setPosition(test.cameraPosition);
        object.transform().setRotation(engine::yawRotation(test.yaw));
        auto& camera = object.addComponent<engine::Camera>();
        camera.setFieldOfView(90.0f);
        const glm::vec3 screen = camera.worldToScreenPoint(test.world);
        EXPECT_NEAR(screen.x, test.expected.x, 1e-3f) << test.label;
        EXPECT_NEAR(screen.y, test.expected.y, 1e-3f) << test.label;
        EXPECT_NEAR(screen.z, test.expected.z, 1e-4f) << test.label;

        // The window draws with the matrices; they must put the point at the same place.
        const glm::vec4 clip = camera.projectionMatrix() * camera.viewMatrix() * glm::vec4(test.world, 1.0f);
        // Dividing by w gives a range of -1 to 1 over the canvas; adding 1 and scaling by half the
        // width gives canvas units. For example, 0.5 becomes 1.5 * 360 = 540.
        EXPECT_NEAR((clip.x / clip.w + 1.0f) * 360.0f, test.expected.x, 1e-2f) << test.label;
        EXPECT_NEAR((clip.y / clip.w + 1.0f) * 640.0f, test.expected.y, 1e-2f) << test.label;

        // A canvas point has lost its depth, so the known distance to the world point is put back
        // along the ray. This lands on the point only if the ray starts at the camera and its
        // direction has length 1.
        const engine::Ray ray = camera.screenPointToRay({screen.x, screen.y});
        const glm::vec3 along = ray.origin + ray.direction * glm::length(test.world - test.cameraPosition);
        EXPECT_NEAR(glm::length(along - test.world), 0.0f, 1e-3f) << test.label << " (ray)";
    }
}

TEST(Camera, ANewFieldOfViewTakesEffectAtOnce) {
    engine::Runtime runtime;
    auto& camera = runtime.scene().createObject("camera").addComponent<engine::Camera>();
    camera.setFieldOfView(90.0f);
    // Asked once before the change, so that a projection kept from this call would show up as a
    // wrong answer below.
    EXPECT_NEAR(camera.worldToScreenPoint({0, 5, 10}).y, 960.0f, 1e-3f);
    // The half-angle has a tangent of 0.5, so at depth 10 the view reaches just 5 upwards, the
    // height of the point.
    camera.setFieldOfView(2.0f * glm::degrees(std::atan(0.5f)));  // the point now lies on the top edge
    EXPECT_NEAR(camera.worldToScreenPoint({0, 5, 10}).y, 1280.0f, 1e-2f);
}

TEST(Camera, PointBehindHasNegativeDepthAndBadSettingsAreRefused) {
    engine::Runtime runtime;
    auto& camera = runtime.scene().createObject("camera").addComponent<engine::Camera>();
    EXPECT_LT(camera.worldToScreenPoint({0, 0, -5}).z, 0.0f);
    // The point lies at depth 0, where a plain division by depth would not give a finite number.
    EXPECT_TRUE(std::isfinite(camera.worldToScreenPoint({1, 1, 0}).x));

    // Has to exist before the setters are called, as their messages are what it is asked for.
    engine::LogCapture captured;
    camera.setFieldOfView(180.0f);
    camera.setClipPlanes(5.0f, 1.0f);
    // The test never set 60 or 0.3, so these are the starting values, and a refused call leaves
    // them alone.
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(camera.nearClip(), 0.3f);
    EXPECT_TRUE(
        captured.contains(spdlog::level::err,
                          "Camera 'camera' refused a field of view of 180 degrees; it needs one above 0 "
                          "and below 180"));
    EXPECT_TRUE(captured.contains(spdlog::level::err,
                                  "Camera 'camera' refused clip planes 5 and 1; it needs 0 < near < far"));
}

TEST(Camera, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.scene();
    EXPECT_EQ(engine::Camera::main(scene), nullptr);
    // Each of the first three cameras comes earlier than the expected one and fails just one
    // condition: the tag, the active object or the enabled component.
    scene.createObject("untagged").addComponent<engine::Camera>();
    auto& hidden = scene.createObject("hidden");
    hidden.setTag("MainCamera");
    hidden.addComponent<engine::Camera>();
    hidden.hide();
    auto& disabled = scene.createObject("disabled");
    disabled.setTag("MainCamera");
    disabled.addComponent<engine::Camera>().setEnabled(false);
    auto& battle = scene.createObject("battle");
    battle.setTag("MainCamera");
    auto& expected = battle.addComponent<engine::Camera>();
    auto& second = scene.createObject("second");
    second.setTag("MainCamera");
    second.addComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(scene), &expected);
}

// The answer is kept between frames; every change that can alter it must be seen at once.
TEST(Camera, MainFollowsEveryChangeOfTheCamerasAfterItWasAsked) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.scene();
    // The returned reference holds only until the object's destruction is carried out.
    auto tagged = [&](const char* name) -> engine::Camera& {
        auto& object = scene.createObject(name);
        object.setTag("MainCamera");
        return object.addComponent<engine::Camera>();
    };
    EXPECT_EQ(engine::Camera::main(scene), nullptr);
    engine::Camera& first = tagged("first");
    EXPECT_EQ(engine::Camera::main(scene), &first);
    engine::Camera& second = tagged("second");
    EXPECT_EQ(engine::Camera::main(scene), &first);

    first.setEnabled(false);
    EXPECT_EQ(engine::Camera::main(scene), &second);
    first.setEnabled(true);
    // Being enabled again gives the first camera its place back, so the order does not follow the
    // time of enabling.
    EXPECT_EQ(engine::Camera::main(scene), &first);
    first.gameObject().hide();
    EXPECT_EQ(engine::Camera::main(scene), &second);
    // Shown again before the tag is taken away, so that the tag alone decides the next answer.
    first.gameObject().show();
    first.gameObject().setTag("Untagged");
    EXPECT_EQ(engine::Camera::main(scene), &second);
    first.gameObject().setTag("MainCamera");
    EXPECT_EQ(engine::Camera::main(scene), &first);

    first.gameObject().destroy();
    // Destruction is carried out at the end of a frame, so a step is needed before the camera is
    // gone.
    runtime.stepSeconds(0.02);
    EXPECT_EQ(engine::Camera::main(scene), &second);
    second.gameObject().destroy();
    runtime.stepSeconds(0.02);
    EXPECT_EQ(engine::Camera::main(scene), nullptr);
    // A camera made inside a build is enabled when the build ends, but is the main one already.
    scene.beginConstruction();
    engine::Camera& built = tagged("built");
    EXPECT_EQ(engine::Camera::main(scene), &built);
    // Ending the build enables the camera, which must not change the answer given before.
    scene.endConstruction();
    EXPECT_EQ(engine::Camera::main(scene), &built);
}

}  // namespace
