// Another program holds the cloud database for the whole run (a second game on
// the same cloud folder, a backup tool): the battle plays exactly as on a free
// cloud. The services are given an hour's patience for a held cloud, so a
// frame that waited on it would never end.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/headless_run.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "engine/runtime.h"
#include "online/OnlineSession.h"
#include "platform/cloud_folder.h"
#include "platform/local_game_services.h"
#include "platform/preference_database.h"
#include "scenes/scene_catalog.h"
#include "support/cloud_lock.h"
#include "support/headless_battle.h"
#include "support/memory_file.h"
#include "support/temp_folder.h"

namespace {

constexpr double kSeconds = 600;

std::string PlayWithCloud(const std::filesystem::path& folder, bool held) {
    std::optional<CloudLock> lock;
    if (held) lock.emplace(platform::cloudDatabasePath(folder / "cloud"));
    auto stores = platform::PreferenceDatabase::open(folder / "data");
    engine::Runtime runtime(1);
    platform::LocalGameServices cloud(
        folder / "cloud",
        [&runtime](std::function<void()> call) { runtime.postToNextFrame(std::move(call)); },
        {.lockedPatience = std::chrono::hours(1)});
    OnlineSession online{&cloud};
    BattleRecord record;
    AutoplayTally tally;
    scenes::Services services{stores->secure(), stores->engine(), &record, autoplay::JoinEveryBattle(tally)};
    services.online = &online;
    scenes::registerScenes(runtime, services);
    app::Options options;
    options.autoplay = true;
    options.seconds = kSeconds;
    MemoryFile out;
    testing::internal::CaptureStderr();
    const int exitCode = app::runHeadless(runtime, stores->secure(), record, &tally, options, out.file());
    testing::internal::GetCapturedStderr();
    return exitCode == 0 ? out.text() : "exit code " + std::to_string(exitCode);
}

TEST(HeldCloud, AHeadlessRunPlaysAsOnAFreeCloudAndAsWithoutServices) {
    GameTempFolder free, held, none;
    const std::string onFree = PlayWithCloud(free.path(), false);
    const std::string onHeld = PlayWithCloud(held.path(), true);
    auto stores = platform::PreferenceDatabase::open(none.path());
    testing::internal::CaptureStderr();
    const std::string without = PlayHeadlessWithAutoplay(*stores, kSeconds);
    testing::internal::GetCapturedStderr();
    ASSERT_FALSE(onFree.empty());
    EXPECT_EQ(onHeld, onFree);
    EXPECT_EQ(onFree, without) << "the services change nothing in the battle";
}

}  // namespace
