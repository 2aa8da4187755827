#include "engine/animated_look.h"

#include <gtest/gtest.h>

#include "animation_test_scene.h"
#include "engine/animation/animator_controller.h"
#include "engine/look.h"

namespace {

using animation_test::clip;
using animation_test::ModelScene;

engine::PictureRef Frame(const std::string& name) { return engine::Picture::sized(name, 4, 4); }

// Stands in for the window: the frame is picked only when something draws.
struct NoPainting final : engine::SceneRenderer {
    void draw(const engine::Scene&) override {}
};

TEST(AnimatedLook, ShowsTheFramesOfTheCurrentStateInTurnAndTheFirstStatesForOthers) {
    ModelScene scene;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {engine::AnimatorParameter::boolean("Run"),
                              engine::AnimatorParameter::boolean("Fly")};
    controller->states = {{"Idle", clip("Idle", 1.0f, true)},
                          {"Run", clip("Run", 1.0f, true)},
                          {"Fly", clip("Fly", 1.0f, true)}};
    controller->transitions = {{"Idle", "Run", {engine::AnimatorCondition::isTrue("Run")}},
                               {"Run", "Fly", {engine::AnimatorCondition::isTrue("Fly")}}};
    controller->entryState = "Idle";
    ASSERT_TRUE(scene.animator.setController(controller));
    auto& look = scene.model.addComponent<engine::Look>();
    auto& frames = scene.model.addComponent<engine::AnimatedLook>();
    frames.states = {{"Idle", {Frame("idle0"), Frame("idle1")}}, {"Run", {Frame("run0"), Frame("run1")}}};
    NoPainting painter;
    scene.runtime.setRenderer(&painter);

    scene.frames(1);
    EXPECT_EQ(look.picture->name(), "idle0");
    scene.frames(15);  // a quarter of a second at four frames a second
    EXPECT_EQ(look.picture->name(), "idle1");
    scene.frames(15);
    EXPECT_EQ(look.picture->name(), "idle0");

    // A new state starts from its first frame.
    scene.animator.setBool("Run", true);
    scene.frames(2);
    EXPECT_EQ(look.picture->name(), "run0");
    scene.frames(15);
    EXPECT_EQ(look.picture->name(), "run1");

    // A state with no frames of its own shows the first state's.
    scene.animator.setBool("Fly", true);
    scene.frames(2);
    EXPECT_EQ(look.picture->name(), "idle0");
}

TEST(AnimatedLook, AFrameDrawnAfterUndrawnOnesIsTheOneTheStateTimeGives) {
    ModelScene scene;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{"Idle", clip("Idle", 10.0f, true)}};
    controller->entryState = "Idle";
    ASSERT_TRUE(scene.animator.setController(controller));
    auto& look = scene.model.addComponent<engine::Look>();
    look.picture = Frame("still");
    auto& frames = scene.model.addComponent<engine::AnimatedLook>();
    frames.states = {{"Idle", {Frame("idle0"), Frame("idle1"), Frame("idle2")}}};

    scene.frames(40);
    EXPECT_EQ(look.picture->name(), "still");  // nothing drew, so nothing was picked

    NoPainting painter;
    scene.runtime.setRenderer(&painter);
    scene.frames(1);  // 41 frames: 0.68 s, the third quarter second
    EXPECT_EQ(look.picture->name(), "idle2");
}

}  // namespace
