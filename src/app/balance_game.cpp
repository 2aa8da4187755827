/*
 * Plays one seed from an empty data folder with the automatic player, stepping the runtime without
 * drawing, and records how far it got. PlaySeed opens the store, registers the scenes, loads the
 * start scene and presses play, in that order, before the first step. Progress is then read back
 * through the same store the scenes use: once a second for the first boss win, once a minute for a
 * sample.
 */
#include "app/balance_game.h"

#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "engine/runtime.h"
#include "game_data/ProgressKeys.h"
#include "platform/preference_database.h"
#include "scenes/StartScene.h"
#include "scenes/scene_catalog.h"

namespace app {

namespace {

constexpr int kFramesPerSecond = 60;
// Beating the boss of stage level 10 is what takes the stage past it.
constexpr int kFirstBossStage = 10;

// The values follow the field order of BalanceSample. A key not yet stored counts as 0.
BalanceSample SampleOf(platform::SecurePreferences& progress, const BattleRecord& record) {
    return {progress.getInt(ProgressKeys::StageLevel, 0), progress.getLong(ProgressKeys::Gold, 0),
            progress.getInt(ProgressKeys::Gem, 0), record.BossesLost, record.HeroFalls};
}

// Removes the folder whatever way the run ends.
struct FreshFolder {
    explicit FreshFolder(std::filesystem::path where) : path(std::move(where)) {
        // Leftovers would let the seed continue an old game. A failure here throws, while the
        // destructor swallows its own, as it may run during another exception.
        std::filesystem::remove_all(path);
    }
    ~FreshFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

}  // namespace

SeedRun PlaySeed(std::uint64_t seed, int minutes, const std::filesystem::path& folder,
                 const std::function<void()>& minutePlayed) {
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
        scenes::registerScenes(runtime, services);
        runtime.loadScene(scenes::kStartScene);
        scenes::PressPlay(runtime.scene());

        constexpr engine::Ticks kFrame = engine::kTicksPerSecond / kFramesPerSecond;
        auto& progress = stores->secure();
        for (int minute = 0; minute < minutes; ++minute) {
            for (int second = 0; second < 60; ++second) {
                for (int frame = 0; frame < kFramesPerSecond; ++frame) {
                    runtime.step(kFrame);
                }
                // Looked at after each 60 frames until first set, so a later change of stage
                // cannot move it. A win seen at minute 12, second 29 (both from 0) gives 12 +
                // 30/60 = 12.5.
                if (!run.FirstBossWinMinutes &&
                    progress.getInt(ProgressKeys::StageLevel, 0) > kFirstBossStage) {
                    run.FirstBossWinMinutes = minute + (second + 1) / 60.0;
                }
            }
            run.PerMinute.push_back(SampleOf(progress, record));
            if (minutePlayed) {
                minutePlayed();
            }
        }
    }
    return run;
}

}  // namespace app
