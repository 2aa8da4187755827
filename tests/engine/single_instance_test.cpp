/*
 * Checks which manager a static SingleInstance gives when scenes, runtimes and threads each have
 * their own. A manager claims the instance in awake, and the tests then read it through
 * `Manager::current`. Although that is one static object, the answer depends on the runtime that
 * last built or stepped on the calling thread, and during a scene's end on the scene that is
 * ending.
 */
#include "engine/single_instance.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/log.h"
#include "engine/runtime.h"

namespace {

struct Manager : engine::Component {
    static inline engine::SingleInstance<Manager> current;
    int game = 0;
    void awake() override { current.claim(*this, "Not Single Manager"); }
};

// Reads `current` in its last call, as a panel unhooking itself from a manager does.
struct LastLook : engine::Component {
    int* seen = nullptr;
    // Writes -1 when there is no manager, which no game number used here equals. `seen` is not
    // checked for null, so a test must set it before the component ends.
    void onDestroy() override { *seen = Manager::current ? Manager::current->game : -1; }
};

// The number is captured by value because the builder outlives this call: it runs again whenever
// "battle" is loaded.
void BuildGame(engine::Runtime& runtime, int game) {
    runtime.registerScene("battle", [game](engine::Scene& scene) {
        scene.createObject("m").addComponent<Manager>().game = game;
    });
    runtime.loadScene("battle");
}

TEST(SingleInstance, DuplicateLogsTheMessageAndKeepsTheFirst) {
    engine::LogCapture capture;
    engine::Runtime runtime;
    auto& first = runtime.scene().createObject("first").addComponent<Manager>();
    auto& second = runtime.scene().createObject("second").addComponent<Manager>();
    EXPECT_EQ(Manager::current.get(), &first);
    EXPECT_NE(Manager::current.get(), &second);
    // Exactly one message also shows that the first claim logged nothing.
    EXPECT_EQ(capture.count(spdlog::level::err, "Not Single Manager"), 1);
}

TEST(SingleInstance, RegistrationEndsWithTheScene) {
    engine::LogCapture capture;
    engine::Runtime runtime;
    BuildGame(runtime, 1);
    auto* first = Manager::current.get();
    ASSERT_NE(first, nullptr);
    // Loading the same scene again makes a new manager. It can claim without an error only if the
    // old scene's registration no longer stands in its way.
    runtime.loadScene("battle");
    EXPECT_NE(Manager::current.get(), nullptr);
    EXPECT_EQ(capture.count(spdlog::level::err, "Not Single Manager"), 0);

    runtime.registerScene("empty", [](engine::Scene&) {});
    runtime.loadScene("empty");
    EXPECT_FALSE(Manager::current);
}

TEST(SingleInstance, ReleaseEndsTheRegistrationAndLetsAnotherClaim) {
    engine::LogCapture capture;
    engine::Runtime runtime;
    auto& first = runtime.scene().createObject("first").addComponent<Manager>();
    auto& second = runtime.scene().createObject("second").addComponent<Manager>();
    // The claim of `second` was refused in awake, so this release must change nothing.
    Manager::current.release(second);
    EXPECT_EQ(Manager::current.get(), &first) << "only the registered instance releases";
    Manager::current.release(first);
    EXPECT_FALSE(Manager::current);
    // Releasing does not pass the place on to the manager refused earlier; it has to claim again.
    EXPECT_TRUE(Manager::current.claim(second, "Not Single Manager"));
    EXPECT_EQ(Manager::current.get(), &second);
}

TEST(SingleInstance, EachRuntimeReadsItsOwnWhileItBuildsAndStepsAndAfter) {
    engine::LogCapture capture;
    engine::Runtime a;
    BuildGame(a, 1);
    engine::Runtime b;
    BuildGame(b, 2);
    EXPECT_EQ(capture.count(spdlog::level::err, "Not Single Manager"), 0)
        << "one game's manager refused the other's";
    ASSERT_TRUE(Manager::current);
    EXPECT_EQ(Manager::current->game, 2) << "the runtime that built last";
    // Nothing is rebuilt here: stepping alone turns `current` to this runtime's manager, and it
    // stays so after the step.
    a.stepSeconds(1.0 / 60.0);
    EXPECT_EQ(Manager::current->game, 1) << "the runtime that stepped last";
    b.stepSeconds(1.0 / 60.0);
    EXPECT_EQ(Manager::current->game, 2);
}

TEST(SingleInstance, AnEndingSceneSeesItsOwnAndLeavesTheRunningOneRunning) {
    int seen = 0;
    // Declared outside the block so that it outlives `a`, whose end is what the test watches.
    engine::Runtime b;
    {
        engine::Runtime a;
        BuildGame(a, 1);
        a.scene().createObject("panel").addComponent<LastLook>().seen = &seen;
        // Built last, so `current` reads 2 when `a` starts to end. The panel must still see 1.
        BuildGame(b, 2);
    }
    EXPECT_EQ(seen, 1) << "the ending scene's last calls read another game's manager";
    ASSERT_TRUE(Manager::current);
    EXPECT_EQ(Manager::current->game, 2);

    // A running scene that ends leaves nothing behind to read.
    b.loadScene("battle");
    b.registerScene("empty", [](engine::Scene&) {});
    b.loadScene("empty");
    EXPECT_FALSE(Manager::current);
}

TEST(SingleInstance, EachThreadReadsTheSceneItRuns) {
    engine::Runtime here;
    BuildGame(here, 1);
    int seenThere = 0;
    bool noneBeforeARuntime = false;
    std::thread there([&] {
        // The main thread already has a manager at this point, and this thread must not see it.
        noneBeforeARuntime = !Manager::current;
        engine::Runtime runtime;
        BuildGame(runtime, 2);
        runtime.stepSeconds(1.0 / 60.0);
        seenThere = Manager::current ? Manager::current->game : -1;
    });
    // The join must come before the results are read: it orders the thread's writes to these plain
    // variables before the checks below.
    there.join();
    EXPECT_TRUE(noneBeforeARuntime);
    EXPECT_EQ(seenThere, 2);
    ASSERT_TRUE(Manager::current);
    EXPECT_EQ(Manager::current->game, 1);
}

}  // namespace
