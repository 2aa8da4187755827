/*
 * Pins down what a runtime does within and between frames: the order of component hooks, physics
 * steps, clock, input, messages, scene loads and posted calls. Most tests build a small scene,
 * step the runtime by hand and compare a log or counter with the exact expected result. Several
 * results depend on when a change takes effect, so the order of requests and steps in a test is
 * part of what it checks. The death tests exist only in builds without NDEBUG.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Writes one "label.hook" entry per hook call, so a test can compare the whole order of calls as a
// list of strings.
struct Recorder : engine::Component {
    std::vector<std::string>* log = nullptr;
    std::string label;
    void note(const std::string& what) {
        // The log may still be null here: addComponent runs awake and onEnable before the caller
        // can set the fields.
        if (log != nullptr) log->push_back(label + "." + what);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

TEST(FrameLoop, HooksRunInTheFrameOrder) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still reports
    engine::Runtime runtime;
    auto& object = runtime.scene().createObject("thing");
    auto& recorder = object.addComponent<Recorder>();
    recorder.log = &log;
    recorder.label = "a";

    runtime.stepSeconds(0.02);  // exactly one physics step
    object.destroy();
    runtime.stepSeconds(0.02);

    // Awake and enable are absent because they ran inside addComponent, before the log was set.
    // The object still gets a full second frame after destroy(); disable and destroy come only at
    // that frame's end.
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a.fixed", "a.update", "a.late", "a.fixed",
                                             "a.update", "a.late", "a.disable", "a.destroy"}));
}

TEST(FrameLoop, TemplateFieldsAreSetBeforeAwake) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still reports
    engine::Runtime runtime;
    // The build function runs before the hooks of the new object, so the log and label it sets are
    // already in place for awake. With a plain addComponent those two entries would be lost.
    engine::ObjectTemplate enemy{"enemy", [&](engine::GameObject& root) {
                                     auto& recorder = root.addComponent<Recorder>();
                                     recorder.log = &log;
                                     recorder.label = "enemy";
                                 }};
    auto& copy = runtime.scene().instantiate(enemy, {1.0f, 0.0f, 2.0f});
    EXPECT_EQ(copy.name(), "enemy");
    EXPECT_FLOAT_EQ(copy.transform().position().z, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"enemy.awake", "enemy.enable"}));
}

TEST(FrameLoop, HidingAndShowingCallsDisableAndEnableButNoSecondStart) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still reports
    engine::Runtime runtime;
    auto& parent = runtime.scene().createObject("panel");
    auto& child = runtime.scene().createObject("button", &parent.transform());
    auto& recorder = child.addComponent<Recorder>();
    recorder.log = &log;
    recorder.label = "b";
    runtime.stepSeconds(0.02);
    // Drops the start entry and the first frame's hooks, so a second start after showing would
    // stand out in the final comparison.
    log.clear();

    parent.hide();
    runtime.stepSeconds(0.02);
    parent.show();
    runtime.stepSeconds(0.02);
    // Hiding the parent reaches the child's component. The step taken while hidden adds nothing
    // between disable and enable, and the one fixed, update and late come from the step after
    // show().
    EXPECT_EQ(log, (std::vector<std::string>{"b.disable", "b.enable", "b.fixed", "b.update", "b.late"}));
}

// The scene remembers which components a hook is called on between the frames
// that change it; a change made by a hook during its pass counts for the rest of that pass.
TEST(FrameLoop, AnObjectShownOrHiddenByAnUpdateCountsForTheRestOfThatPass) {
    // Logs its object's name on each update and then runs an optional action, which lets a test
    // change the scene in the middle of the update pass.
    struct Step : engine::Component {
        std::vector<std::string>* log = nullptr;
        std::function<void()> also;
        void update() override {
            log->push_back(gameObject().name());
            if (also) also();
        }
    };
    std::vector<std::string> log;
    engine::Runtime runtime;
    auto add = [&](const char* name) -> Step& {
        auto& step = runtime.scene().createObject(name).addComponent<Step>();
        step.log = &log;
        return step;
    };
    Step& first = add("first");
    Step& second = add("second");
    Step& third = add("third");
    runtime.stepSeconds(kFrame);
    second.gameObject().hide();
    runtime.stepSeconds(kFrame);
    // The first three names are the first frame; the second frame skips the hidden object and
    // keeps the order of the others.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third", "first", "third"}));

    log.clear();
    first.also = [&] {
        second.gameObject().show();
        third.gameObject().hide();
    };
    runtime.stepSeconds(kFrame);
    // Both changes happen while "first" updates. "second" comes later in the list and is shown in
    // time to run, while "third" is hidden before its turn.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));

    log.clear();
    // "first" still carries its earlier action, but being hidden it does not update, so that
    // action cannot run again in this frame.
    first.gameObject().hide();
    second.also = [&] {
        first.gameObject().show();
        third.gameObject().show();
    };
    runtime.stepSeconds(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "third"}))
        << "one shown earlier in the list waits a frame";
}

TEST(FrameLoop, FixedStepsAreCountedFromScaledTime) {
    struct Counter : engine::Component {
        int steps = 0;
        void fixedUpdate() override { ++steps; }
    };
    struct Case {
        float timeScale;
        double seconds;
        int steps;
    };
    // The expected counts follow from a physics step of 0.02 scaled seconds: 1.0 s at scale 0.5 is
    // 0.5 s of game time, or 25 steps, and 0.5 s at scale 2 is 1.0 s, or 50. Scale 0 gives none.
    for (Case test : {Case{1.0f, 1.0, 50}, Case{0.5f, 1.0, 25}, Case{0.0f, 1.0, 0}, Case{2.0f, 0.5, 50}}) {
        // A fresh runtime per case keeps the time scale and any part of a physics step left over
        // from reaching the next case.
        engine::Runtime runtime;
        auto& counter = runtime.scene().createObject("c").addComponent<Counter>();
        runtime.clock().setTimeScale(test.timeScale);
        runtime.run(test.seconds, 60);
        EXPECT_EQ(counter.steps, test.steps) << "time scale " << test.timeScale;
    }
}

TEST(FrameLoop, GameTimeIsExactOverManyFrames) {
    engine::Runtime runtime;
    runtime.run(3600.0, 60);
    // A sixtieth of a second has no exact binary form, so summing it as a double could drift over
    // 3600 × 60 = 216000 frames. Comparing ticks allows no error at all.
    EXPECT_EQ(runtime.clock().now(), engine::secondsToTicks(3600.0));
    EXPECT_EQ(runtime.clock().frameCount(), 216000);
    EXPECT_DOUBLE_EQ(runtime.clock().time(), 3600.0);
}

TEST(FrameLoop, InputFedDuringAFrameArrivesWithTheNextFrame) {
    struct Player : engine::Component {
        std::vector<bool> pressedSeen;
        void update() override {
            auto& input = runtime().input();
            pressedSeen.push_back(input.pointerPressedThisFrame());
            // The frame count is already 1 during the first update, so the press and release are
            // both fed in the first of the three frames.
            if (clock().frameCount() == 1) {
                input.pressPointer({10.0f, 20.0f});
                input.releasePointer({10.0f, 20.0f});
            }
        }
    };
    engine::Runtime runtime;
    auto& player = runtime.scene().createObject("player").addComponent<Player>();
    runtime.run(3 * kFrame, 60);
    // The second frame reports the press although the release was fed right after it: a tap
    // shorter than a frame is not lost. The third frame shows that the press is reported once.
    EXPECT_EQ(player.pressedSeen, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(runtime.input().pointerHeld());
}

TEST(FrameLoop, MessagesReachOnlyRegisteredHandlers) {
    struct Shop : engine::Component {
        int bought = -1;
        int opened = 0;
        void awake() override {
            registerMessage("OnBuy", [this](const engine::MessageArg& arg) { bought = std::get<int>(arg); });
            registerMessage("OnOpen", [this] { ++opened; });
        }
        // Has a message-like name but is not registered, so sendMessage must return false and
        // leave bought at 3 instead of 999.
        void OnSecret() { bought = 999; }
    };
    engine::Runtime runtime;
    auto& object = runtime.scene().createObject("shop");
    auto& shop = object.addComponent<Shop>();

    EXPECT_TRUE(object.sendMessage("OnBuy", 3));
    EXPECT_TRUE(object.sendMessage("OnOpen"));
    EXPECT_FALSE(object.sendMessage("OnSecret"));
    EXPECT_EQ(shop.bought, 3);
    EXPECT_EQ(shop.opened, 1);

    object.hide();
    // A hidden object takes no messages, even for a registered handler: the call returns false and
    // the count stays at 1.
    EXPECT_FALSE(object.sendMessage("OnOpen"));
    EXPECT_EQ(shop.opened, 1);
}

TEST(FrameLoop, SceneLoadRequestedInAFrameHappensAtItsEnd) {
    struct Loader : engine::Component {
        bool stillHereAfterRequest = false;
        void update() override {
            runtime().loadScene("next");
            stillHereAfterRequest = scene().name() == "first";
        }
    };
    engine::Runtime runtime;
    runtime.registerScene("first",
                          [](engine::Scene& scene) { scene.createObject("loader").addComponent<Loader>(); });
    runtime.registerScene("next", [](engine::Scene& scene) { scene.createObject("marker"); });
    // Outside a frame the load takes effect at once, which the lookup on the next line relies on.
    runtime.loadScene("first");
    auto* loader = runtime.scene().findObject("loader")->getComponent<Loader>();
    // The swap destroys the loader, so the raw pointer must not be used after the step; the handle
    // can still be asked whether its target exists.
    engine::Handle<Loader> handle(loader);
    runtime.stepSeconds(kFrame);
    EXPECT_FALSE(handle.exists());
    EXPECT_EQ(runtime.scene().name(), "next");
    EXPECT_NE(runtime.scene().findObject("marker"), nullptr);
}

#ifndef NDEBUG
// Misuse stops a debug build at the mistake instead of corrupting the game later.
TEST(EngineMisuseDeathTest, SwitchingScenesInsideASceneBuildStops) {
    engine::Runtime runtime;
    runtime.registerScene("next", [](engine::Scene&) {});
    runtime.registerScene("first", [&runtime](engine::Scene&) { runtime.loadScene("next"); });
    // EXPECT_DEATH runs the statement in a child process and matches the text it prints, so this
    // process and its runtime go on unharmed.
    EXPECT_DEATH(runtime.loadScene("first"), "while it is being built");
}

TEST(EngineMisuseDeathTest, ReachingThroughAHandleWhoseTargetIsGoneStops) {
    engine::Runtime runtime;
    auto& doomed = runtime.scene().createObject("doomed");
    engine::Handle<engine::GameObject> handle(doomed);
    doomed.destroy();
    // Destruction is carried out during a step, so without this one the handle would still have a
    // target.
    runtime.stepSeconds(kFrame);
    ASSERT_FALSE(handle.exists());
    EXPECT_DEATH((void)handle->name(), "target is gone");
    EXPECT_DEATH((void)*handle, "target is gone");
}
#endif

TEST(FrameLoop, BackgroundLoadReportsProgressThenSwaps) {
    engine::Runtime runtime;
    runtime.registerScene("battle", [](engine::Scene& scene) { scene.createObject("arena"); });
    auto load = runtime.loadSceneInBackground("battle");
    // Starts below zero so that a first progress of 0 passes the check that progress never falls.
    float lastProgress = -1.0f;
    int frames = 0;
    // The limit of 100 frames turns a load that never finishes into a failed expectation instead
    // of an endless loop.
    while (!load->isDone() && frames < 100) {
        EXPECT_GE(load->progress(), lastProgress);
        lastProgress = load->progress();
        // While the load is unfinished the old scene stays in place; the new objects must not show
        // up early.
        EXPECT_EQ(runtime.scene().findObject("arena"), nullptr);
        runtime.stepSeconds(kFrame);
        ++frames;
    }
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_NE(runtime.scene().findObject("arena"), nullptr);

    auto missing = runtime.loadSceneInBackground("no such scene");
    // An unknown name is finished and failed at once, without a step, and the current scene stays.
    EXPECT_TRUE(missing->isDone());
    EXPECT_TRUE(missing->failed());
    EXPECT_EQ(runtime.scene().name(), "battle");
}

}  // namespace

namespace {

TEST(FrameLoop, PostedCallsRunAtTheStartOfTheNextFrameInOrder) {
    engine::Runtime runtime;
    std::vector<std::string> log;
    runtime.postToNextFrame([&] { log.push_back("first"); });
    runtime.postToNextFrame([&] {
        log.push_back("second");
        // Posted while the queue is being run, this call must wait for the following frame;
        // otherwise a call that reposts itself could hold up one frame forever.
        runtime.postToNextFrame([&] { log.push_back("posted from a posted call"); });
    });
    EXPECT_TRUE(log.empty()) << "nothing runs inside the call that posts";

    runtime.stepSeconds(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    runtime.stepSeconds(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "posted from a posted call"}));
}

TEST(FrameLoop, APostedCallHoldingAComponentByHandleSeesItGoneAfterASceneLoad) {
    engine::Runtime runtime;
    runtime.registerScene("next", [](engine::Scene&) {});
    auto& target = runtime.scene().createObject("waiting").addComponent<Recorder>();
    engine::Handle<Recorder> handle(&target);
    bool delivered = false;
    // The handle is captured by value, so the call owns its copy, while delivered is captured by
    // reference to report back.
    runtime.postToNextFrame([&, handle] {
        if (handle.exists()) delivered = true;
    });
    runtime.loadScene("next");
    runtime.stepSeconds(kFrame);
    EXPECT_FALSE(delivered);
}

}  // namespace
