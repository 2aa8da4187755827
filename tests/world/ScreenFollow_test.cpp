#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_factory.h"
#include "world/ScreenFollow.h"

namespace {

constexpr float kLift = 1.0f;

// A widget over a point that stands on a moving platform, seen by a camera a
// little way back: every link of that chain can move the point on screen.
struct Follow {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.scene();
    engine::GameObject& canvas = engine::ui::makeCanvas(scene);
    engine::GameObject& cameraObject = scene.createObject("camera");
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
    engine::GameObject& platform = scene.createObject("platform");
    engine::GameObject& otherPlatform = scene.createObject("other platform");
    engine::GameObject& anchor = scene.createObject("anchor", &platform.transform());
    engine::GameObject& widget = scene.createObject("widget", &canvas.transform());
    engine::ui::RectTransform& rect = widget.addComponent<engine::ui::RectTransform>();
    FollowedView last;

    Follow() {
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
        otherPlatform.transform().setPosition({-2.0f, 0.5f, 1.0f});
    }

    void follow() { FollowAnchor(rect, anchor, kLift, nullptr, last); }

    glm::vec2 expected() const {
        const glm::vec3 screen =
            camera.worldToScreenPoint(anchor.transform().position() + glm::vec3(0, kLift, 0));
        return {screen.x, screen.y};
    }
};

struct MoveCase {
    std::string label;
    std::function<void(Follow&)> move;
};

// The widget skips its projection while the view stands still; each of these
// moves must still bring it to the new place.
TEST(FollowAnchor, TheWidgetCatchesUpWithAnyMoveOfTheAnchorItsParentsOrTheCamera) {
    const std::vector<MoveCase> cases{
        {"the anchor itself",
         [](Follow& f) {
             f.anchor.transform().setLocalPosition({1.0f, 0.0f, 0.0f});
         }},
        {"its parent",
         [](Follow& f) {
             f.platform.transform().setPosition({0.0f, 1.0f, 2.0f});
         }},
        {"its parent's turn",
         [](Follow& f) { f.platform.transform().setLocalRotation(engine::yawRotation(40.0f)); }},
        {"a new parent",
         [](Follow& f) { f.anchor.transform().setParent(&f.otherPlatform.transform(), false); }},
        {"the camera",
         [](Follow& f) {
             f.cameraObject.transform().setPosition({1.0f, 2.0f, -12.0f});
         }},
        {"the camera's turn",
         [](Follow& f) { f.cameraObject.transform().setRotation(engine::yawRotation(10.0f)); }},
    };
    for (const MoveCase& test : cases) {
        Follow f;
        f.anchor.transform().setLocalPosition({0.5f, 0.0f, 0.0f});
        f.platform.transform().setLocalPosition({0.0f, 0.0f, 1.0f});
        f.follow();
        f.follow();  // a still frame in between
        const glm::vec2 before = f.rect.canvasPosition();
        EXPECT_NEAR(before.x, f.expected().x, 1e-3f) << test.label;

        test.move(f);
        f.follow();
        const glm::vec2 after = f.rect.canvasPosition();
        EXPECT_GT(glm::length(after - before), 1.0f) << test.label << ": the move must show";
        EXPECT_NEAR(after.x, f.expected().x, 1e-3f) << test.label;
        EXPECT_NEAR(after.y, f.expected().y, 1e-3f) << test.label;
    }
}

// After leaving a much-moved parent, the anchor's small moves of its own must
// still be followed from where it now is, never from its old place.
TEST(FollowAnchor, AnAnchorThatLeftItsParentIsNeverTakenForItsOldPlace) {
    Follow f;
    for (int move = 1; move <= 10; ++move) {
        f.platform.transform().setLocalPosition({0.0f, 0.2f * static_cast<float>(move), 1.0f});
    }
    f.follow();
    const glm::vec2 onPlatform = f.rect.canvasPosition();
    f.anchor.transform().setParent(nullptr, false);
    for (int move = 0; move < 20; ++move) {
        f.anchor.transform().setLocalPosition({0.01f * static_cast<float>(move), -1.0f, 0.0f});
        f.follow();
        ASSERT_GT(glm::length(f.rect.canvasPosition() - onPlatform), 1.0f) << "after " << move << " moves";
        ASSERT_NEAR(f.rect.canvasPosition().y, f.expected().y, 1e-3f) << "after " << move << " moves";
    }
}

}  // namespace
