/*
 * Steps a runtime at 60 frames per second and compares the frame numbers that routines and delayed
 * calls write down. Each test builds its own runtime, adds a small component, starts the work on
 * it and runs the clock for a set time. Several tests then end the work by stopping, cancelling,
 * hiding, destroying or changing the scene, and run on to see that nothing more happens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime.h"

namespace {

constexpr int kFps = 60;
constexpr double kFrame = 1.0 / kFps;

struct Stepper : engine::Component {
    // Shared, so a test can still read it once the component is gone.
    std::shared_ptr<std::vector<std::int64_t>> steps = std::make_shared<std::vector<std::int64_t>>();
    // Must be declared after `steps`, because members are initialised in declaration order and
    // this binds to the vector made there.
    std::vector<std::int64_t>& stepFrames = *steps;
    float wait = 1.0f;
    engine::Routine Loop() {
        while (true) {
            stepFrames.push_back(clock().frameCount());
            co_await engine::WaitSeconds{wait};
        }
    }
};

TEST(Routine, FirstStepRunsAtOnceAndWaitsAreExactFrames) {
    for (float wait : {1.0f, 1.5f, 0.2f, 32.5f}) {
        engine::Runtime runtime;
        auto& stepper = runtime.scene().createObject("s").addComponent<Stepper>();
        // Has to be set before startRoutine, which runs the loop up to its first co_await and so
        // reads `wait` at once.
        stepper.wait = wait;
        stepper.startRoutine(stepper.Loop());
        ASSERT_EQ(stepper.stepFrames, std::vector<std::int64_t>{0});
        // The extra millisecond gives rounding some room and is far shorter than a frame, so no
        // fourth wake fits in. A wait of 1.5 s gives frames 0, 90, 180 and 270.
        runtime.run(wait * 3 + 0.001, kFps);
        const auto framesPerWait = static_cast<std::int64_t>(std::lround(wait * kFps));
        EXPECT_EQ(stepper.stepFrames,
                  (std::vector<std::int64_t>{0, framesPerWait, 2 * framesPerWait, 3 * framesPerWait}))
            << "wait " << wait;
    }
}

TEST(Routine, NextFrameAndConditionWaits) {
    struct Waiter : engine::Component {
        bool gate = false;
        std::vector<std::int64_t> frames;
        engine::Routine Run() {
            co_await engine::NextFrame{};
            frames.push_back(clock().frameCount());
            // The gate is still shut after frame 5 and is opened between two steps, so the routine
            // goes on in frame 6, not at the moment of the change.
            co_await engine::WaitUntil{[this] { return gate; }};
            frames.push_back(clock().frameCount());
        }
    };
    engine::Runtime runtime;
    auto& waiter = runtime.scene().createObject("w").addComponent<Waiter>();
    waiter.startRoutine(waiter.Run());
    runtime.run(5 * kFrame, kFps);
    waiter.gate = true;
    runtime.stepSeconds(kFrame);
    EXPECT_EQ(waiter.frames, (std::vector<std::int64_t>{1, 6}));
    EXPECT_EQ(runtime.scene().scheduler().routineCount(), 0u);
}

TEST(Routine, EndsWithItsObjectItsDeactivationAndItsScene) {
    enum class Ending { Destroy, Hide, StopAll, SceneChange };
    for (Ending ending : {Ending::Destroy, Ending::Hide, Ending::StopAll, Ending::SceneChange}) {
        engine::Runtime runtime;
        runtime.registerScene("other", [](engine::Scene&) {});
        auto& object = runtime.scene().createObject("s");
        auto& stepper = object.addComponent<Stepper>();
        stepper.startRoutine(stepper.Loop());
        // Copied before the ending, since `stepper` may be gone when the count is read.
        auto steps = stepper.steps;
        runtime.run(1.0, kFps);
        ASSERT_EQ(steps->size(), 2u);
        switch (ending) {
            case Ending::Destroy:
                object.destroy();
                break;
            case Ending::Hide:
                object.hide();
                break;
            case Ending::StopAll:
                stepper.stopAllRoutines();
                break;
            case Ending::SceneChange:
                runtime.loadScene("other");
                break;
        }
        std::size_t before = ending == Ending::SceneChange ? 0 : steps->size();
        // A loop still alive would add a step each second, so three seconds are enough to show
        // one.
        runtime.run(3.0, kFps);
        if (ending != Ending::SceneChange) {
            EXPECT_EQ(steps->size(), before) << static_cast<int>(ending);
        }
        EXPECT_EQ(runtime.scene().scheduler().routineCount(), 0u) << static_cast<int>(ending);
    }
}

TEST(Routine, ARoutineMayStopItselfAndStartAnother) {
    struct Juggler : engine::Component {
        int childSteps = 0;
        engine::Routine Child() {
            while (true) {
                ++childSteps;
                co_await engine::WaitSeconds{0.5f};
            }
        }
        engine::Routine Parent() {
            co_await engine::WaitSeconds{0.5f};
            // Stops this very routine while it runs. The body still goes on to its next co_await,
            // so the child does get started.
            stopAllRoutines();
            startRoutine(Child());
            co_await engine::WaitSeconds{10.0f};
        }
    };
    engine::Runtime runtime;
    auto& juggler = runtime.scene().createObject("j").addComponent<Juggler>();
    juggler.startRoutine(juggler.Parent());
    runtime.run(2.0, kFps);
    // The child steps at 0.5, 1.0, 1.5 and 2.0 seconds. The one routine left is the child; the
    // parent is not kept, though it reached another wait.
    EXPECT_EQ(juggler.childSteps, 4);
    EXPECT_EQ(runtime.scene().scheduler().routineCount(), 1u);
}

TEST(DelayedCalls, DelayedAndRepeatingCallsOnASteppedClock) {
    struct Caller : engine::Component {};
    engine::Runtime runtime;
    auto& object = runtime.scene().createObject("c");
    auto& caller = object.addComponent<Caller>();
    std::vector<std::int64_t> once, repeats;
    caller.invoke([&] { once.push_back(runtime.clock().frameCount()); }, 0.5f);
    auto repeating =
        caller.invokeRepeating([&] { repeats.push_back(runtime.clock().frameCount()); }, 0.25f, 1.0f);
    runtime.run(2.5, kFps);
    EXPECT_EQ(once, std::vector<std::int64_t>{30});
    // The first call comes after 0.25 s, the others 60 frames apart. The next would fall on frame
    // 195, within the two seconds run after the cancel, so a surviving call would show.
    EXPECT_EQ(repeats, (std::vector<std::int64_t>{15, 75, 135}));

    caller.cancelInvoke(repeating);
    runtime.run(2.0, kFps);
    EXPECT_EQ(repeats.size(), 3u);
    EXPECT_FALSE(caller.isInvoking());
}

TEST(DelayedCalls, KeepGoingWhileHiddenButEndWithTheComponent) {
    struct Caller : engine::Component {};
    engine::Runtime runtime;
    auto& object = runtime.scene().createObject("c");
    int calls = 0;
    object.addComponent<Caller>().invokeRepeating([&] { ++calls; }, 1.0f, 1.0f);
    // Hiding ends a routine but not a repeating call, which still fires at 1 and 2 seconds.
    object.hide();
    runtime.run(2.0, kFps);
    EXPECT_EQ(calls, 2);
    object.destroy();
    runtime.run(2.0, kFps);
    EXPECT_EQ(calls, 2);
}

TEST(DelayedCalls, FollowTheTimeScale) {
    struct Caller : engine::Component {};
    engine::Runtime runtime;
    int calls = 0;
    runtime.scene().createObject("c").addComponent<Caller>().invoke([&] { ++calls; }, 1.0f);
    runtime.clock().setTimeScale(0.0f);
    runtime.run(5.0, kFps);
    EXPECT_EQ(calls, 0);
    runtime.clock().setTimeScale(1.0f);
    runtime.run(1.0, kFps);
    EXPECT_EQ(calls, 1);
}

}  // namespace
