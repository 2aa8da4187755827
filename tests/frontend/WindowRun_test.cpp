/*
 * Plays the game's screenshot run end to end on a real data folder and checks its exit code, its
 * picture and the progress left on disk. Each test opens a preference database, hands its secure
 * and engine stores to the scenes through scenes::Services, registers the scenes on a runtime and
 * only then calls app::runScreenshot. The folder is private to the test and removed at its end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/window_run.h"
#include "battle/BattleRecord.h"
#include "engine/runtime.h"
#include "game_data/ProgressKeys.h"
#include "platform/preference_database.h"
#include "scenes/scene_catalog.h"

namespace {

// The process id keeps parallel runs apart and `what` keeps the tests of one run apart. Leftovers
// are removed, so a run starts without earlier progress; the folder itself is not created here.
std::filesystem::path FreshFolder(const char* what) {
    auto folder = std::filesystem::temp_directory_path() /
                  ("catball-window-run-" + std::to_string(::getpid()) + "-" + what);
    std::filesystem::remove_all(folder);
    return folder;
}

// The window stores what each frame changed at that frame's end, so a window
// closed (or a game killed) at any moment has nothing left unsaved.
TEST(WindowRun, TheScreenshotRunDrawsAPictureAndLeavesNoProgressUnstored) {
    const auto folder = FreshFolder("screenshot");
    const auto picture = folder / "battle.png";
    // Lives outside the block, because the block's end closes the first database and the count is
    // compared again after reopening.
    std::int32_t gemsSeen = 0;
    {
        auto stores = platform::PreferenceDatabase::open(folder);
        engine::Runtime runtime(1);
        BattleRecord record;
        scenes::Services services{stores->secure(), stores->engine(), &record};
        scenes::registerScenes(runtime, services);
        app::Options options;
        options.screenshot = picture.string();
        // 1200 frames, the twenty seconds of battle at 60 frames a second.
        options.frames = 60 * 20;
        ASSERT_EQ(app::runScreenshot(runtime, stores->secure(), {folder / "no-assets"}, options), 0);
        EXPECT_FALSE(stores->sealed().hasChanges()) << "every frame's changes are already stored";
        gemsSeen = stores->secure().getInt(ProgressKeys::Gem, 0);
    }
    EXPECT_GT(gemsSeen, 0) << "twenty seconds of battle paid for an enemy or two";
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
    // A second open can only see what reached the disk, not what the first store held in memory.
    auto reopened = platform::PreferenceDatabase::open(folder);
    EXPECT_EQ(reopened->secure().getInt(ProgressKeys::Gem, 0), gemsSeen);
    std::filesystem::remove_all(folder);
}

TEST(WindowRun, AScreenshotThatCannotBeWrittenSaysSoAndFails) {
    const auto folder = FreshFolder("unwritable");
    auto stores = platform::PreferenceDatabase::open(folder);
    engine::Runtime runtime(1);
    BattleRecord record;
    scenes::Services services{stores->secure(), stores->engine(), &record};
    scenes::registerScenes(runtime, services);
    app::Options options;
    // The test never creates the picture's parent folder, so writing the file has to fail.
    options.screenshot = (folder / "no-such-folder" / "x.png").string();
    options.frames = 2;
    testing::internal::CaptureStderr();
    EXPECT_NE(app::runScreenshot(runtime, stores->secure(), {folder}, options), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("screenshot"), std::string::npos);
    std::filesystem::remove_all(folder);
}

}  // namespace
