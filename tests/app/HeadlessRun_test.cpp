// What ends the headless run before its time: the game asking to quit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/headless_run.h"
#include "battle/BattleRecord.h"
#include "engine/component.h"
#include "engine/runtime.h"
#include "scenes/StartScene.h"
#include "scenes/scene_catalog.h"
#include "support/memory_stores.h"

namespace {

// Answers "Yes" in the exit window, as a player would, once `at` seconds have passed.
class QuitsAt final : public engine::Component {
  public:
    // In seconds of the runtime's clock. Left at 0, the first update would already quit.
    double at = 0.0;
    void update() override {
        // Not an equality, since a frame need not fall exactly on `at`.
        if (clock().time() >= at) {
            runtime().device().quit();
        }
    }
};

// Runs whatever scenes the caller has registered, on progress held in memory and with no autoplay
// tally, and returns the text the run wrote to `out`.
std::string RunHeadless(engine::Runtime& runtime, double seconds) {
    MemoryPreferences progress;
    BattleRecord record;
    app::Options options;
    options.headless = true;
    options.seconds = seconds;
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::runHeadless(runtime, progress, record, nullptr, options, out), 0);
    testing::internal::GetCapturedStderr();
    // Closing the stream flushes it and settles `buffer` and `size`, so the text is read only
    // afterwards. The buffer then belongs to this function, which frees it once copied.
    std::fclose(out);
    std::string lines(buffer, size);
    std::free(buffer);
    return lines;
}

TEST(HeadlessRun, AQuitRequestEndsTheRunAtOnce) {
    engine::Runtime runtime(1);
    runtime.registerScene(scenes::kStartScene, [](engine::Scene& scene) {
        scene.createObject("Player").addComponent<QuitsAt>().at = 3.0;
    });
    // An empty battle, so nothing but the component above can end the run early.
    runtime.registerScene(scenes::kBattleScene, [](engine::Scene&) {});
    const std::string lines = RunHeadless(runtime, 180.0);
    // Three minutes were asked for, and the quit comes at 3 s, before a first minute could be
    // reported.
    EXPECT_EQ(lines.find("minute"), std::string::npos) << lines;
    // Searching backwards from position 0 can match only there, so the end line must be the very
    // first output. It shows 0:03, where a full run would reach 3:00.
    EXPECT_EQ(lines.rfind("end      0:03  stage 0", 0), 0u) << lines;
}

}  // namespace
