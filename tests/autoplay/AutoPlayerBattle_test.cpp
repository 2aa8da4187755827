// The automatic player in the real battle scene: it plays only through the
// widgets, so what it counts must match what the progress store holds.
#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayPolicy.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "engine/runtime.h"
#include "game_data/ProgressKeys.h"
#include "scenes/scene_catalog.h"
#include "support/game_world.h"
#include "support/memory_stores.h"

namespace {

constexpr double kMinutes = 8.0;
constexpr int kBallRows = 50;
constexpr int kBuffRows = 6;

struct Battle : GameWorld {
    explicit Battle(bool autoplay) : GameWorld({.seed = 1, .autoplay = autoplay}) {
        // A fresh game but for the gems of one ten-draw, which the player saves up for and
        // would otherwise first have after more minutes than the test plays.
        secure.setInt(ProgressKeys::Gem, autoplay::kTenDrawGems);
        runtime.loadScene(scenes::kBattleScene);
    }

    int stage() { return secure.getInt(ProgressKeys::StageLevel, 0); }
    int upgradeLevels() {
        int total = 0;
        for (int ball = 1; ball <= kBallRows; ++ball) {
            total += secure.getInt(ProgressKeys::Upgrades(0, ball), 0);
        }
        for (int buff = 1; buff <= kBuffRows; ++buff) {
            total += secure.getInt(ProgressKeys::Upgrades(1, buff), 0);
        }
        return total;
    }
};

struct Outcome {
    int stage = 0;
    int upgradeLevels = 0;
    int potionsTaken = 0;
    int weaponEquipped = 0;
    std::size_t players = 0;
    AutoplayTally tally;
};

Outcome Play(bool autoplay) {
    Battle battle(autoplay);
    Outcome outcome;
    outcome.players = battle.runtime.scene().findComponents<AutoPlayer>().size();
    battle.runtime.run(kMinutes * 60.0, 60);
    outcome.stage = battle.stage();
    outcome.upgradeLevels = battle.upgradeLevels();
    outcome.potionsTaken = battle.secure.getInt(ProgressKeys::TotalPotionCount, 0);
    outcome.weaponEquipped = battle.secure.getInt(ProgressKeys::EquipSlot(1), 0);
    outcome.tally = battle.tally;
    return outcome;
}

TEST(AutoPlayer, PlaysAFreshGameThroughItsWidgetsAndClimbsPastAnIdleBattle) {
    const Outcome idle = Play(false);
    const Outcome played = Play(true);
    EXPECT_EQ(idle.players, 0u);
    ASSERT_EQ(played.players, 1u) << "the battle scene plays itself when the services ask for it";

    EXPECT_GT(played.tally.Merges, 0);
    EXPECT_GT(played.tally.Draws, 0);
    EXPECT_GT(played.weaponEquipped, 0) << "the first ten draws are weapons, and the best of them is worn";
    // Nothing else buys upgrades or takes potions, so the counts are the store's.
    EXPECT_GT(played.tally.UpgradesBought, 0);
    EXPECT_EQ(played.tally.UpgradesBought, played.upgradeLevels);
    EXPECT_GT(played.tally.PotionsUsed, 0);
    EXPECT_EQ(played.tally.PotionsUsed, played.potionsTaken);
    EXPECT_GT(played.stage, 2 * idle.stage) << "idle at " << idle.stage;
}

}  // namespace
