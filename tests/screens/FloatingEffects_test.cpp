// The floating damage numbers and the small effect components of the battle screen.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/object_template.h"
#include "engine/particles/particle_effect.h"
#include "engine/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_factory.h"
#include "screens/BillBoard.h"
#include "screens/DamageText.h"
#include "screens/FxAutoDestroy.h"
#include "screens/ParticleScales.h"
#include "screens/ResultWindow.h"

namespace {

constexpr int kTemplateFontSize = 30;
constexpr double kFrame = 1.0 / 60.0;

// A camera, a canvas and an enemy to hang numbers on. The pointers refer to objects of the
// runtime's scene, so they are good only while that scene and the object itself live.
struct Overlay {
    engine::Runtime runtime;
    engine::Camera* camera = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* enemy = nullptr;

    Overlay() {
        engine::Scene& scene = runtime.scene();
        auto& eye = scene.createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.transform().setPosition({0.0f, 6.0f, -8.0f});
        // From (0, 6, -8) the direction (0, -6, 8) leads to the origin. The enemy at (1, 0, 2) is
        // therefore in front of the camera, and its projection is a usable screen point.
        eye.transform().setRotation(engine::lookRotation({0.0f, -6.0f, 8.0f}));
        camera = &eye.addComponent<engine::Camera>();
        canvas = &engine::ui::makeCanvas(scene);
        enemy = &scene.createObject("Enemy");
        enemy->transform().setPosition({1.0f, 0.0f, 2.0f});
    }

    // As the rules tables make one: from a template under the canvas, then set up at once.
    DamageText& number(int damage, engine::Transform* anchor, bool critical, float dir = 0.0f) {
        // Static, so the template is made on the first call and shared by every Overlay after it.
        // The builder captures nothing and takes scene and parent from the root it is given, so it
        // does not depend on the Overlay that happened to come first.
        static const auto made = engine::makeTemplate("DamageText", [](engine::GameObject& root) {
            engine::ui::placeWidget(root, engine::ui::WidgetDef::centred("DamageText", {160.0f, 60.0f}));
            auto& text =
                engine::ui::makeText(root.scene(), root.transform(),
                                     engine::ui::WidgetDef::stretched("Number"), "", kTemplateFontSize);
            root.addComponent<DamageText>().txt = engine::Handle<engine::ui::Text>(text);
        });
        engine::GameObject& object = runtime.scene().instantiate(*made, canvas->transform());
        auto& shown = *object.getComponent<DamageText>();
        shown.Dir = dir;
        // The 5.0 is the starting value of UpIndex, the phase of the rise. The drift test begins
        // its own copy of the phase at the same number, so the two must change together.
        shown.OnDamageText(damage, anchor, 5.0f, critical);
        return shown;
    }
    void frame() { runtime.stepSeconds(kFrame); }
};

TEST(DamageText, CriticalNumbersAreOrangeAtFortyFiveAndOrdinaryOnesWhiteAtTheTemplatesSize) {
    Overlay overlay;
    const engine::ui::Text& critical = *overlay.number(1234, &overlay.enemy->transform(), true).txt;
    EXPECT_EQ(critical.text(), "1234");
    EXPECT_EQ(critical.colour(), glm::vec4(0.9f, 0.5f, 0.1f, 1.0f));
    EXPECT_EQ(critical.fontSize(), 45);

    // Made after the critical number from the same template: size 30 and white here also show that
    // the critical styling stayed on its own instance.
    const engine::ui::Text& ordinary = *overlay.number(-7, &overlay.enemy->transform(), false).txt;
    EXPECT_EQ(ordinary.text(), "-7");
    EXPECT_EQ(ordinary.colour(), glm::vec4(1.0f));
    EXPECT_EQ(ordinary.fontSize(), kTemplateFontSize);
}

TEST(DamageText, LivesOneSecondFromEachActivationAndGoesAtOnceWithoutAnAnchor) {
    Overlay overlay;
    // With a null anchor the number is still created and set up without trouble; it is the next
    // frame that finds it gone. Hence a handle, not the returned reference.
    engine::Handle<DamageText> orphan(overlay.number(5, nullptr, false));
    overlay.frame();
    EXPECT_FALSE(orphan.exists());

    engine::Handle<DamageText> shown(overlay.number(5, &overlay.enemy->transform(), false));
    overlay.runtime.run(0.5);
    // Shown again halfway: the removal starts over.
    shown->gameObject().hide();
    shown->gameObject().show();
    // 1.4 s after the first showing but only 0.9 s after the second, so a removal still counting
    // from the first would have happened already. The next 0.15 s brings the second count to 1.05
    // s.
    overlay.runtime.run(0.9);
    EXPECT_TRUE(shown.exists());
    overlay.runtime.run(0.15);
    EXPECT_FALSE(shown.exists());
}

TEST(DamageText, RisesOverItsAnchorAndDriftsSidewaysFasterEachFrame) {
    Overlay overlay;
    DamageText& shown = overlay.number(5, &overlay.enemy->transform(), false, 0.2f);
    auto* rect = shown.getComponent<engine::ui::RectTransform>();
    const glm::vec3 anchor = overlay.enemy->transform().position();

    // The test keeps its own phase and drift and advances them beside the component. On the first
    // frame the point is x = 1 + 0.2 = 1.2 and y = sin(5) + 1.5, about 0.54.
    float phase = 5.0f;
    float dir = 0.2f;
    for (int frame = 0; frame < 3; ++frame) {
        overlay.frame();
        // The position uses the values from before this frame's step; they are advanced only
        // afterwards. Stepping first would put each expected point one frame ahead.
        const glm::vec3 expected =
            overlay.camera->worldToScreenPoint({anchor.x + dir, anchor.y + std::sin(phase) + 1.5f, anchor.z});
        EXPECT_NEAR(rect->canvasPosition().x, expected.x, 1e-3f) << "frame " << frame;
        EXPECT_NEAR(rect->canvasPosition().y, expected.y, 1e-3f) << "frame " << frame;
        const float dt = overlay.runtime.clock().deltaTime();
        // The drift grows in proportion to itself: at 60 frames a second 0.2 becomes about 0.2033
        // after one frame. A Dir of 0 therefore stays 0 and the number rises straight up.
        dir += dt * dir;
        phase += dt * 0.5f;
        EXPECT_FLOAT_EQ(shown.Dir, dir);
        EXPECT_FLOAT_EQ(shown.UpIndex, phase);
    }

    // Its character gone, the number stays where it was until its own removal.
    overlay.enemy->destroy();
    // One frame passes after the enemy is destroyed before the position is noted, so the
    // comparison covers only frames without an anchor. Six frames in all are far short of the
    // one-second life, so rect is still valid.
    overlay.frame();
    const glm::vec2 last = rect->canvasPosition();
    overlay.frame();
    overlay.frame();
    EXPECT_EQ(rect->canvasPosition(), last);
}

TEST(Effects, ABillboardTurnsWithTheCameraAndAnAutoDestroyGoesOnTime) {
    Overlay overlay;
    engine::Scene& scene = overlay.runtime.scene();
    scene.beginConstruction();
    auto& effect = scene.createObject("Effect");
    effect.addComponent<BillBoard>();
    // Set before endConstruction, so the component has its time when the scene takes the object
    // into play.
    effect.addComponent<FxAutoDestroy>().DestroyTime = 0.5f;
    scene.endConstruction();
    engine::Handle<engine::GameObject> alive(effect);

    overlay.frame();
    const glm::quat camera = overlay.camera->transform().rotation();
    const glm::quat facing = effect.transform().rotation();
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 when
    // the two agree; the absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(facing, camera)), 1.0f, 1e-5f);

    // With the frame already run this is about 0.47 s, just under the 0.5 s life; the 0.1 s that
    // follows passes it.
    overlay.runtime.run(0.45);
    EXPECT_TRUE(alive.exists());
    overlay.runtime.run(0.1);
    EXPECT_FALSE(alive.exists());
}

TEST(Effects, ParticleScalesMakesEveryEffectFollowItsParentsAndScalesTheWhole) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.scene();
    scene.beginConstruction();
    auto& root = scene.createObject("Burst");
    root.transform().setLocalScale(glm::vec3(2.0f));
    auto& own = root.addComponent<engine::ParticleEffect>();
    auto& child = scene.createObject("Sparks", &root.transform());
    auto& inner = child.addComponent<engine::ParticleEffect>();
    child.hide();
    root.addComponent<ParticleScales>().CustomScale = 1.5f;
    scene.endConstruction();

    EXPECT_EQ(own.scalingMode(), engine::ParticleScalingMode::Hierarchy);
    EXPECT_EQ(inner.scalingMode(), engine::ParticleScalingMode::Hierarchy) << "hidden children too";
    // The root's own scale is multiplied, 2 × 1.5 = 3, not replaced. No frame has run since
    // endConstruction, so CustomScale must be set before that call to count.
    EXPECT_EQ(root.transform().localScale(), glm::vec3(3.0f));
}

TEST(ResultWindow, OpensItsPanelAndASecondOneIsNotRegistered) {
    // Capturing starts before either window exists, because the error is logged when the second
    // one is added.
    engine::LogCapture capture;
    engine::Runtime runtime;
    engine::Scene& scene = runtime.scene();
    auto& panel = scene.createObject("Panel");
    panel.hide();
    auto& opener = scene.createObject("Opener").addComponent<ResultWindow>();
    opener.WindowObject = engine::Handle<engine::GameObject>(panel);
    auto& second = scene.createObject("Other").addComponent<ResultWindow>();

    // The first window keeps the place: the second neither replaces it nor clears it, and logs one
    // error.
    EXPECT_EQ(ResultWindow::current.get(), &opener);
    EXPECT_NE(ResultWindow::current.get(), &second);
    EXPECT_EQ(capture.count(spdlog::level::err, "Not Single ResultWindow"), 1);
    ResultWindow::current->ResultOpen();
    EXPECT_TRUE(panel.activeSelf());
}

}  // namespace
