// The whole road of one kill in the real battle scene, from the attack event to
// the next enemy, with a fixed seed.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "battle/BattleRecord.h"
#include "battle/EnemyAI.h"
#include "battle/FPSDisplay.h"
#include "battle/HealthObject.h"
#include "battle/ObjectSpawner.h"
#include "battle/Playermovement.h"
#include "battle/ThrowMissile.h"
#include "engine/runtime.h"
#include "game_data/PlayDataManager.h"
#include "game_data/ProgressKeys.h"
#include "scenes/scene_catalog.h"
#include "support/game_world.h"
#include "support/memory_stores.h"

namespace {

constexpr int kFps = 60;

struct Battle : GameWorld {
    Battle() : GameWorld({.seed = 7}) {}

    void start() { runtime.loadScene(scenes::kBattleScene); }
    void frame() { runtime.stepSeconds(1.0 / kFps); }
    double now() const { return runtime.clock().time(); }
    // Steps frames until the condition holds; gives up after `seconds`.
    bool runUntil(const std::function<bool()>& condition, double seconds) {
        for (int frames = 0; frames < seconds * kFps; ++frames) {
            if (condition()) {
                return true;
            }
            frame();
        }
        return condition();
    }
    engine::GameObject* enemy() const {
        auto* spawner = ObjectSpawner::current.get();
        return spawner != nullptr && !spawner->SpawnObjectList.empty()
                   ? spawner->SpawnObjectList.front().get()
                   : nullptr;
    }
    Playermovement& hero() {
        return *runtime.scene().findFirstWithTag("Player")->getComponent<Playermovement>();
    }
};

TEST(RoadOfOneKill, FromTheAttackEventToTheNextEnemy) {
    Battle battle;
    // A player part way through stage 1: a level-3 ball upgraded five times in
    // the first attack slot, a weapon of value 2, five damage upgrades, an
    // assistance piece of value 5, and the critical potion running.
    // The keys are spelled out: they are the names a player's progress is
    // stored under, and a renamed constant must not carry the test along.
    battle.secure.setInt("FirstCheck", 1);
    battle.secure.setInt("StageLelvel", 11);
    battle.secure.setInt("ItemBallInven0", 3);
    battle.secure.setInt("Upgrades0_3", 5);
    battle.secure.setInt("Upgrades1_1", 5);
    battle.secure.setInt("EquipSlot1", 2);
    battle.secure.setInt("EquipSlot3", 5);
    battle.start();
    PlayDataManager::current->SetCriBall();

    // The first check finds the arena empty and asks for a fresh one; the enemy follows one second later.
    const double opened = battle.now();
    ASSERT_TRUE(battle.runUntil([&] { return battle.enemy() != nullptr; }, 3.0));
    EXPECT_NEAR(battle.now() - opened, 1.0, 1.5 / kFps);
    engine::Handle<engine::GameObject> enemy(battle.enemy());
    ASSERT_FLOAT_EQ(enemy->getComponent<HealthObject>()->GetMaxHp(), 60.0f);  // 11 × 11 / 2
    // Harmless, so that the damage meter counts the hero's ball alone.
    enemy->getComponent<EnemyAI>()->EnemyDamage = 0.0f;

    // The hero finds it, walks up and throws from the first ready slot on its attack event.
    ASSERT_TRUE(
        battle.runUntil([&] { return !battle.runtime.scene().findComponents<ThrowMissile>().empty(); }, 5.0));
    const double thrown = battle.now();
    auto missiles = battle.runtime.scene().findComponents<ThrowMissile>();
    ASSERT_EQ(missiles.size(), 1u);
    EXPECT_FLOAT_EQ(missiles[0]->DefaultDamage, 33.0f);  // 3 + 2 × 3 × 5
    EXPECT_FLOAT_EQ(battle.hero().ArrayAttackTimer[0], 0.0f);
    EXPECT_GE(battle.hero().ArrayAttackTimer[1], 5.0f);

    // It flies for half a second; on arrival the hit is critical (the potion),
    // raised by the weapon and the upgrades: (0.3 + 0.05) × 33 + 33 = 44.55, × 1.7 = 75.7 > 60.
    const std::int64_t goldBefore = PlayDataManager::current->GetGold();
    const int gemsBefore = PlayDataManager::current->GetGem();
    const float meterBefore = FPSDisplay::current->totaldamage;
    // The enemy is removed at the end of the frame it fell in.
    ASSERT_TRUE(battle.runUntil([&] { return !enemy.exists(); }, 2.0));
    EXPECT_NEAR(battle.now() - thrown, 0.5, 1.5 / kFps);
    EXPECT_NEAR(FPSDisplay::current->totaldamage - meterBefore, 75.735f, 0.01f);
    // Gold: a fifth of 60 is 12, and the assistance bonus 10 % of it, 1.2, rounds to 1.
    EXPECT_EQ(PlayDataManager::current->GetGold() - goldBefore, 13);
    const int gems = PlayDataManager::current->GetGem() - gemsBefore;
    EXPECT_TRUE(gems == 0 || (gems >= 2 && gems <= 10 && gems % 2 == 0)) << gems;
    EXPECT_EQ(PlayDataManager::current->GetStageLevel(), 11) << "the loop notices at its next check";

    ASSERT_TRUE(battle.runUntil([&] { return PlayDataManager::current->GetStageLevel() == 12; }, 1.1));
    const double counted = battle.now();
    EXPECT_EQ(battle.record.EnemiesFelled, 1);
    ASSERT_TRUE(battle.runUntil([&] { return battle.enemy() != nullptr; }, 1.5));
    EXPECT_NEAR(battle.now() - counted, 1.0, 1.5 / kFps);
    EXPECT_FLOAT_EQ(battle.enemy()->getComponent<HealthObject>()->GetMaxHp(), 72.0f);  // 12 × 12 / 2
}

TEST(HeadlessBattle, TheSameSeedAndProgressGiveTheSameBattle) {
    auto play = [](std::uint64_t seed) {
        Battle battle;
        battle.runtime.random().seed(seed);
        battle.start();
        battle.runtime.run(120.0, kFps);
        return std::tuple(
            battle.secure.getInt(ProgressKeys::StageLevel, 0), battle.secure.getLong(ProgressKeys::Gold, 0),
            battle.secure.getInt(ProgressKeys::Gem, 0), battle.record.EnemiesFelled, battle.record.HeroFalls);
    };
    auto first = play(3);
    EXPECT_EQ(first, play(3));
    EXPECT_GT(std::get<3>(first), 3) << "the battle plays itself from enemy to enemy";
}

}  // namespace
