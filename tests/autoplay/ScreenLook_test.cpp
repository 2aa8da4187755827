// The automatic player's look at the screen must answer as a press would land.
#include <gtest/gtest.h>

#include "autoplay/ScreenLook.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test_scene.h"

namespace {

using engine::ui::WidgetDef;

// The plate is made after the backdrop and lies above it, so it wins at x 715, where both are
// present. At x 760 the point is inside the plate but off the screen, and the answer is nothing.
TEST(ScreenLook, FindsWhatAPressWouldLandOnUpToTheScreensEdgesAndNothingPastThem) {
    ui_test::UiScene ui;
    engine::Transform& root = ui.canvas.transform();
    engine::GameObject& backdrop =
        engine::ui::makeImage(ui.scene, root, WidgetDef::stretched("Backdrop")).gameObject();
    // Centred at x 760, past the right edge at 720: only its left end, 710 to 720, shows.
    engine::GameObject& plate =
        engine::ui::makeImage(ui.scene, root, WidgetDef::centred("Plate", {100, 100}, {400, 0})).gameObject();

    struct Case {
        glm::vec2 point;
        const engine::GameObject* expected;
    };
    // The edges belong to the screen: 720 and 1280 still hit, while half a unit further does not.
    const Case cases[] = {
        {{0, 0}, &backdrop},     {{720, 1280}, &backdrop}, {{360, 640}, &backdrop}, {{715, 640}, &plate},
        {{720, 640}, &plate},    {{720.5f, 640}, nullptr}, {{-0.5f, 640}, nullptr}, {{360, 1280.5f}, nullptr},
        {{360, -0.5f}, nullptr}, {{760, 640}, nullptr},
    };
    autoplay::ScreenLook look(ui.scene);
    for (const Case& c : cases) {
        EXPECT_EQ(look.TopAt(c.point), c.expected) << c.point.x << ", " << c.point.y;
        // The table could be wrong in the same way as the look, so the answer is also held against
        // the engine's own hit test.
        EXPECT_EQ(look.TopAt(c.point), engine::ui::hitTest(ui.scene, c.point))
            << c.point.x << ", " << c.point.y;
    }
    // The backdrop can be touched because its centre, 360, 640, is clear of the plate, which
    // begins at x 710.
    EXPECT_TRUE(look.CanTouch(backdrop));
    EXPECT_FALSE(look.CanTouch(plate)) << "its centre is off the screen, though its end shows";
}

}  // namespace
