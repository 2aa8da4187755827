/*
 * Checks that dragging on a screen panel turns the follow camera and changes its height. One test
 * sends press, move and release through the runtime's input, so pointer routing is covered; the
 * others call the panel's drag handlers directly to test the arithmetic alone. In both, the panel
 * measures each move from the last pointer position it stored.
 */
#include <gtest/gtest.h>

#include "battle/CamFollow.h"
#include "battle/CamRotUI.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/widget_factory.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct DragScene {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.scene();
    CamFollow& camera = scene.createObject("Main Camera").addComponent<CamFollow>();
    CamRotUI& panel = AddPanel(scene);

    static CamRotUI& AddPanel(engine::Scene& scene) {
        engine::GameObject& canvas = engine::ui::makeCanvas(scene);
        engine::ui::Image& area =
            engine::ui::makeImage(scene, canvas.transform(), engine::ui::WidgetDef::stretched("DragPanel"));
        return area.gameObject().addComponent<CamRotUI>();
    }

    // Takes the input action as a member pointer and runs one frame after it, so each pointer
    // event is routed before the next one is sent.
    void pointer(void (engine::Input::*action)(glm::vec2), glm::vec2 at) {
        (runtime.input().*action)(at);
        runtime.stepSeconds(kFrame);
    }
};

TEST(CamRotUI, RealPointerDragTurnsAndLowersTheCamera) {
    DragScene world;
    world.pointer(&engine::Input::pressPointer, {300.0f, 600.0f});
    // The drag starts once the pointer has gone the router's threshold; from there it counts.
    world.pointer(&engine::Input::movePointer, {290.0f, 600.0f});
    EXPECT_FLOAT_EQ(world.camera.lookAtAngle, 0.0f);
    EXPECT_FLOAT_EQ(world.camera.height, 2.5f);
    // Counted from (290, 600): 10 pixels right give 10 × 0.3 = 3 degrees. 10 pixels up would take
    // 3.0 off the height, 2.5 - 3.0 = -0.5, which is held at the lower limit of 0.6.
    world.pointer(&engine::Input::movePointer, {300.0f, 610.0f});
    EXPECT_FLOAT_EQ(world.camera.lookAtAngle, 3.0f);
    EXPECT_FLOAT_EQ(world.camera.height, 0.6f);
    world.pointer(&engine::Input::releasePointer, {300.0f, 610.0f});
    EXPECT_EQ(world.panel.m_vPrePos, glm::vec3(300.0f, 610.0f, 0.0f));
}

struct DragCase {
    glm::vec2 move;
    float heightBefore;
    float angle;
    float height;
};

TEST(CamRotUI, DragMovesTurnPointThreeDegreesAndPointThreeHeightPerPixel) {
    // Downward moves raise the camera: 1 pixel takes 1.0 to 1.3, and 10 pixels from 2.0 would give
    // 5.0 but stop at 2.5. The angle has no such limit here and may go negative, as -20 pixels
    // give -6 degrees.
    const DragCase cases[] = {
        {{100.0f, 0.0f}, 2.5f, 30.0f, 2.5f}, {{-20.0f, 0.0f}, 2.5f, -6.0f, 2.5f},
        {{0.0f, -1.0f}, 1.0f, 0.0f, 1.3f},   {{0.0f, -10.0f}, 2.0f, 0.0f, 2.5f},
        {{10.0f, 10.0f}, 2.5f, 3.0f, 0.6f},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.move.x << ", " << c.move.y);
        DragScene world;
        world.camera.height = c.heightBefore;
        engine::ui::PointerEvent at;
        at.position = {200.0f, 200.0f};
        // Stores the starting point, so the drag that follows is measured from (200, 200).
        world.panel.OnBeginDrag(at);
        at.position += c.move;
        world.panel.OnDrag(at);
        EXPECT_FLOAT_EQ(world.camera.lookAtAngle, c.angle);
        EXPECT_FLOAT_EQ(world.camera.height, c.height);
    }
}

TEST(CamRotUI, DragWithoutCameraOnlyTracksThePointer) {
    engine::Runtime runtime;
    auto& panel = DragScene::AddPanel(runtime.scene());
    engine::ui::PointerEvent at;
    at.position = {50.0f, 60.0f};
    panel.OnDrag(at);
    EXPECT_EQ(panel.m_vPrePos, glm::vec3(50.0f, 60.0f, 0.0f));
}

}  // namespace
