// Several games in one process: each runtime plays its own game on its own
// stores, whatever the others do, frame by frame or on other threads. The
// single instances (`PlayDataManager::current` and friends) belong to the
// scene a runtime is running, so one game never writes another's progress.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "engine/runtime.h"
#include "game_data/ProgressKeys.h"
#include "scenes/BattleAssets.h"
#include "scenes/StartScene.h"
#include "scenes/scene_catalog.h"
#include "support/game_world.h"
#include "support/memory_stores.h"

namespace {

constexpr int kFps = 60;
constexpr int kMinutes = 3;

// How a game differs from the other: its seed, its stored head start, whether it plays itself.
struct GameSetup {
    std::uint64_t seed;
    int startStage;
    bool autoplay;
};

// Game A plays itself from a fresh store; game B idles from stage 25 on another seed.
constexpr GameSetup kA{1, 0, true};
constexpr GameSetup kB{7, 25, false};

// One run of the program, as the headless runner plays it: the start scene, play, then the battle.
struct Game : GameWorld {
    std::vector<std::string> minutes;
    int framesThisMinute = 0;

    Game(const GameSetup& setup, std::shared_ptr<const scenes::BattleAssets> assets)
        : GameWorld({.seed = setup.seed, .autoplay = setup.autoplay, .assets = std::move(assets)}) {
        secure.setInt(ProgressKeys::StageLevel, setup.startStage);
        runtime.loadScene(scenes::kStartScene);
        scenes::PressPlay(runtime.scene());
    }

    int stage() { return secure.getInt(ProgressKeys::StageLevel, 0); }

    void frame() {
        runtime.stepSeconds(1.0 / kFps);
        if (++framesThisMinute < 60 * kFps) {
            return;
        }
        framesThisMinute = 0;
        minutes.push_back("stage " + std::to_string(stage()) + " gold " +
                          std::to_string(secure.getLong(ProgressKeys::Gold, 0)) + " gems " +
                          std::to_string(secure.getInt(ProgressKeys::Gem, 0)) + " felled " +
                          std::to_string(record.EnemiesFelled) + " bosses lost " +
                          std::to_string(record.BossesLost) + " hero falls " +
                          std::to_string(record.HeroFalls) + " merges " + std::to_string(tally.Merges) +
                          " upgrades " + std::to_string(tally.UpgradesBought) + " potions " +
                          std::to_string(tally.PotionsUsed));
    }
    void play(int frames) {
        for (int done = 0; done < frames; ++done) {
            frame();
        }
    }
};

std::vector<std::string> PlayAlone(const GameSetup& setup,
                                   std::shared_ptr<const scenes::BattleAssets> assets = nullptr) {
    Game game(setup, std::move(assets));
    game.play(kMinutes * 60 * kFps);
    return game.minutes;
}

TEST(SideBySideGames, OneGamePlayingLeavesTheOtherGamesStoreAlone) {
    Game waiting(kB, nullptr);
    Game playing(kA, nullptr);
    playing.play(60 * kFps);
    EXPECT_GT(playing.record.EnemiesFelled, 0) << "the battle did not play";
    EXPECT_GT(playing.stage(), 0) << "the battle did not reach its own store";
    EXPECT_EQ(waiting.stage(), kB.startStage) << "the battle wrote the other game's store";
    EXPECT_EQ(waiting.record.EnemiesFelled, 0);
}

TEST(SideBySideGames, GamesPlayedFrameByFrameInTurnEachPlayAsAlone) {
    const auto aloneA = PlayAlone(kA);
    const auto aloneB = PlayAlone(kB);
    ASSERT_NE(aloneA, aloneB) << "two games that cannot be told apart show nothing";

    Game a(kA, nullptr);
    Game b(kB, nullptr);
    for (int frame = 0; frame < kMinutes * 60 * kFps; ++frame) {
        a.frame();
        b.frame();
    }
    EXPECT_EQ(a.minutes, aloneA);
    EXPECT_EQ(b.minutes, aloneB);
}

TEST(SideBySideGames, GamesOnTwoThreadsSharingTheirAssetsEachPlayAsAlone) {
    const auto aloneA = PlayAlone(kA);
    const auto aloneB = PlayAlone(kB);

    // Built once and only read after, so both threads' games may use one set.
    const auto assets = std::make_shared<const scenes::BattleAssets>();
    std::vector<std::string> threadA;
    std::vector<std::string> threadB;
    std::thread first([&] { threadA = PlayAlone(kA, assets); });
    std::thread second([&] { threadB = PlayAlone(kB, assets); });
    first.join();
    second.join();
    EXPECT_EQ(threadA, aloneA);
    EXPECT_EQ(threadB, aloneB);
}

}  // namespace
