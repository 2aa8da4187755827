/*
 * Tests when an animator raises the events of its clip. Each test plays a one-state controller on
 * a ModelScene, steps the runtime and compares the events heard, in order, with the frames they
 * should fall in. The cases cover loop seams, playback speed, long frames, hidden objects and a
 * handler that replaces the controller while events are being raised.
 */
#include <gtest/gtest.h>

#include "animation_test_scene.h"
#include "engine/log.h"

namespace {

using animation_test::clip;
using animation_test::Heard;
using animation_test::ModelScene;
using engine::AnimationEvent;

std::shared_ptr<const engine::AnimatorController> oneState(
    std::shared_ptr<const engine::AnimationClip> played, float speed = 1.0f) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "one state";
    controller->states = {{"play", std::move(played), speed}};
    return controller;
}

struct EventCase {
    const char* name;
    float length;
    bool looping;
    // Scales clip time: at speed 2 an event at 0.5 s is reached after 0.25 s, in frame 15.
    float speed;
    std::vector<AnimationEvent> events;
    int frames;
    // Order counts, also within a frame: at a loop seam the end event comes before the start
    // event. An event at time 0 is first heard in frame 1, as part of the first step.
    std::vector<Heard> expected;
};

TEST(AnimatorEvents, RaisedInTheFramesTheirTimesFallInAt60Fps) {
    const std::vector<EventCase> cases = {
        {"quarter marks",
         1.0f,
         true,
         1.0f,
         {{0.25f, "A"}, {0.75f, "B"}},
         120,
         {{"A", 15}, {"B", 45}, {"A", 75}, {"B", 105}}},
        {"the start of every loop",
         0.5f,
         true,
         1.0f,
         {{0.0f, "Start"}},
         61,
         {{"Start", 1}, {"Start", 30}, {"Start", 60}}},
        {"the end and the start meet at the seam",
         0.5f,
         true,
         1.0f,
         {{0.5f, "End"}, {0.0f, "Start"}},
         31,
         {{"Start", 1}, {"End", 30}, {"Start", 30}}},
        {"once without looping",
         0.5f,
         false,
         1.0f,
         {{0.5f, "End"}, {0.25f, "Mid"}},
         120,
         {{"Mid", 15}, {"End", 30}}},
        {"twice as fast",
         1.0f,
         true,
         2.0f,
         {{0.5f, "A"}},
         120,
         {{"A", 15}, {"A", 45}, {"A", 75}, {"A", 105}}},
        {"held still at speed 0", 1.0f, true, 0.0f, {{0.5f, "A"}}, 120, {}},
    };
    for (const EventCase& given : cases) {
        SCOPED_TRACE(given.name);
        ModelScene scene;
        // Listens for the names of all cases at once, so an event raised where it does not belong
        // shows up in the comparison.
        scene.listenFor({"A", "B", "Start", "End", "Mid"});
        ASSERT_TRUE(scene.animator.setController(
            oneState(clip("clip", given.length, given.looping, given.events), given.speed)));
        scene.frames(given.frames);
        EXPECT_EQ(scene.heard, given.expected);
    }
}

TEST(AnimatorEvents, OneLongFrameRaisesEveryPassedEventOnceInOrderAcrossLoopSeams) {
    ModelScene scene;
    scene.listenFor({"A", "B"});
    ASSERT_TRUE(scene.animator.setController(oneState(clip("clip", 0.3f, true, {{0.2f, "B"}, {0.1f, "A"}}))));
    scene.runtime.stepSeconds(0.5);  // 0.1 A, 0.2 B, 0.4 A, 0.5 B
    scene.frame = 1;
    scene.runtime.stepSeconds(0.2);  // 0.7 A; the B at 0.5 is not raised again
    EXPECT_EQ(scene.heard, (std::vector<Heard>{{"A", 0}, {"B", 0}, {"A", 0}, {"B", 0}, {"A", 1}}));
    // 0.7 s into a 0.3 s clip is two full loops and 0.1 s. The state time wraps at the seam, while
    // the normalized time keeps counting loops, here 2.33.
    EXPECT_NEAR(scene.animator.currentStateTime(), 0.1f, 1e-5f);
    EXPECT_NEAR(scene.animator.normalizedTime(), 0.7f / 0.3f, 1e-5f);
}

TEST(AnimatorEvents, AnEventNobodyHandlesIsHarmless) {
    engine::LogCapture log;
    ModelScene scene;
    ASSERT_TRUE(scene.animator.setController(oneState(clip("clip", 0.2f, true, {{0.1f, "OnAttack"}}))));
    scene.frames(60);
    EXPECT_EQ(scene.animator.currentStateName(), "play");
    EXPECT_NEAR(scene.animator.normalizedTime(), 5.0f, 1e-4f);
    for (const auto& line : log.lines()) {
        EXPECT_LT(line.level, spdlog::level::warn) << line.text;
    }
}

TEST(AnimatorEvents, AnAnimatorOnAnInactiveObjectHoldsStillAndRaisesNothing) {
    ModelScene scene;
    scene.listenFor({"A"});
    ASSERT_TRUE(scene.animator.setController(oneState(clip("clip", 1.0f, true, {{0.5f, "A"}}))));
    scene.frames(20);
    scene.model.hide();
    scene.frames(60);
    EXPECT_NEAR(scene.animator.currentStateTime(), 20.0f / 60.0f, 1e-4f);
    scene.model.show();
    scene.frames(10);
    // The event at 0.5 s needs 30 active frames. 20 pass before hiding and 10 after, while the
    // scene's own count also runs through the 60 hidden ones, giving 90.
    EXPECT_EQ(scene.heard, (std::vector<Heard>{{"A", 90}}));
}

TEST(AnimatorEvents, AHandlerThatSwitchesControllerEndsTheOldClipsEvents) {
    ModelScene scene;
    auto& listener = scene.model.addComponent<ModelScene::Listener>();
    auto quiet = oneState(clip("quiet", 1.0f, true));
    // Registered by hand rather than through listenFor, because this handler must also switch the
    // controller while the animator is still working through the step.
    listener.registerMessage("A", [&] {
        scene.heard.push_back({"A", scene.frame});
        scene.animator.setController(quiet);
    });
    ASSERT_TRUE(scene.animator.setController(oneState(clip("busy", 0.1f, true, {{0.05f, "A"}}))));
    // One second covers ten loops of the 0.1 s clip, so A would be heard ten times if the switch
    // did not drop the rest.
    scene.runtime.stepSeconds(1.0);
    EXPECT_EQ(scene.heard, (std::vector<Heard>{{"A", 0}}));
    EXPECT_EQ(scene.animator.controller(), quiet);
}

}  // namespace
