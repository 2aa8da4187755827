/*
 * Plays one seed's game without a window and records how it went. PlaySeed opens a store in an
 * emptied folder, starts the scenes with an automatic player joined to every battle, and steps the
 * runtime at a fixed frame length. After each frame Income compares the stored gold and gems with
 * the frame before; after each minute SampleOf copies the totals into the run.
 */
#include "app/balance_game.h"

#include <algorithm>

#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "engine/runtime.h"
#include "game_data/ProgressKeys.h"
#include "platform/preference_database.h"
#include "scenes/StartScene.h"
#include "scenes/scene_catalog.h"
#include "screens/SceneLoader.h"

namespace app {

namespace {

constexpr int kFramesPerSecond = kBalanceFramesPerSecond;
// Beating the boss of stage level 10 is what takes the stage past it.
constexpr int kFirstBossStage = 10;

// What came in and the time behind loading screens, followed frame by frame:
// gold and gems are read as held, so a frame's rise is what it earned.
struct Income {
    std::int64_t gold = 0;
    std::int64_t gems = 0;
    std::int64_t goldEarned = 0;
    std::int64_t gemsEarned = 0;
    std::int64_t loadingFrames = 0;

    // Must run after every frame: a rise is added and a fall ignored, so holding 100, then 70,
    // then 90 earns 20. Spending and earning within one frame show only as their net change.
    void afterFrame(platform::SecurePreferences& progress) {
        const std::int64_t goldNow = progress.getLong(ProgressKeys::Gold, 0);
        const std::int64_t gemsNow = progress.getInt(ProgressKeys::Gem, 0);
        goldEarned += std::max<std::int64_t>(0, goldNow - gold);
        gemsEarned += std::max<std::int64_t>(0, gemsNow - gems);
        gold = goldNow;
        gems = gemsNow;
        // The scene just stepped is the running one on this thread.
        if (const SceneLoader* loader = SceneLoader::current.get(); loader != nullptr && loader->loadScene) {
            ++loadingFrames;
        }
    }
};

// The losses, falls, earnings and loading frames are running totals, so what one minute added is
// the difference of two samples.
BalanceSample SampleOf(platform::SecurePreferences& progress, const BattleRecord& record,
                       const Income& income) {
    return {progress.getInt(ProgressKeys::StageLevel, 0),
            progress.getLong(ProgressKeys::Gold, 0),
            progress.getInt(ProgressKeys::Gem, 0),
            record.BossesLost,
            record.HeroFalls,
            income.goldEarned,
            income.gemsEarned,
            income.loadingFrames};
}

// Removes the folder whatever way the run ends.
struct FreshFolder {
    explicit FreshFolder(std::filesystem::path where) : path(std::move(where)) {
        // Clears what an earlier run may have left, since stored progress would make the game
        // start further on. A failure here throws, before anything is played.
        std::filesystem::remove_all(path);
    }
    ~FreshFolder() {
        // A destructor must not throw, so a failed removal is ignored.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

}  // namespace

SeedRun PlaySeed(std::uint64_t seed, int minutes, const std::filesystem::path& folder,
                 const std::function<void()>& minutePlayed, const scenes::Rules& rules) {
    // Declared outside the block below, so the stores are closed before their folder is removed.
    FreshFolder fresh(folder);
    SeedRun run;
    run.Seed = seed;
    {
        auto stores = platform::PreferenceDatabase::open(fresh.path);
        engine::Runtime runtime(seed);
        BattleRecord record;
        AutoplayTally tally;
        scenes::Services services{stores->secure(), stores->engine(), &record,
                                  autoplay::JoinEveryBattle(tally)};
        services.rules = rules;
        scenes::registerScenes(runtime, services);
        runtime.loadScene(scenes::kStartScene);
        scenes::PressPlay(runtime.scene());

        constexpr engine::Ticks kFrame = engine::kTicksPerSecond / kFramesPerSecond;
        auto& progress = stores->secure();
        Income income;
        income.afterFrame(progress);
        // No frame has been played yet, so a loading frame counted by the call above is taken
        // back.
        income.loadingFrames = 0;
        for (int minute = 0; minute < minutes; ++minute) {
            for (int second = 0; second < 60; ++second) {
                for (int frame = 0; frame < kFramesPerSecond; ++frame) {
                    runtime.step(kFrame);
                    income.afterFrame(progress);
                }
                // Looked at once a second and set only once. A win seen after second 29 of minute
                // 2 is stored as 2 + 30/60 = 2.5 minutes.
                if (!run.FirstBossWinMinutes &&
                    progress.getInt(ProgressKeys::StageLevel, 0) > kFirstBossStage) {
                    run.FirstBossWinMinutes = minute + (second + 1) / 60.0;
                }
            }
            run.PerMinute.push_back(SampleOf(progress, record, income));
            // The callback may be empty.
            if (minutePlayed) {
                minutePlayed();
            }
        }
    }
    return run;
}

}  // namespace app
