/*
 * Checks the pure arithmetic of battle with tables of inputs and expected results: damage, gold,
 * gems and enemy health, then the critical roll, then the band of balls that may drop. No scene or
 * runtime is needed, since each rule is called directly with its numbers. The tables hold the
 * places where a result changes, such as the last roll that counts or the first stage of a new
 * band.
 */
#include "game_data/BattleRules.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

// Every rule of a hit and of a kill, one row per case. Rows whose products are
// not whole numbers tell truncation, rounding and half-to-even apart.
TEST(BattleRules, RulesOfAHitAndOfAKill) {
    // Whole-number results are cast to float so that one table holds them all. For kIntMax both
    // sides round to the same float, so that row shows saturation but not the last digits.
    struct Case {
        std::string name;
        float got;
        float want;
    };
    const PlayerBonuses none{};
    const PlayerBonuses weapon2Upgrade5{.Weapon = 2, .DamageUpgrade = 5};
    const PlayerBonuses head1CriticalUpgrade3{.Head = 1, .CriticalUpgrade = 3};
    // Ball damage is ball x (2 x upgrades + 1): ball 5 at upgrade 2 gives 5 x 5 = 25. Damage
    // bonuses are added before they multiply: weapon 2 gives 30% and upgrade 5 gives 5%, so 10
    // becomes 13.5. Enemy health fits half the square of the stage with the fraction dropped (11
    // gives 60.5, so 60), and twice the square for the bosses listed (10 gives 200).
    const Case cases[] = {
        {"plain ball 1", float(BattleRules::BallDamage(1, 0)), 1},
        {"ball 1 after one upgrade", float(BattleRules::BallDamage(1, 1)), 3},
        {"ball 5 at upgrade 2", float(BattleRules::BallDamage(5, 2)), 25},
        {"ball damage sticks at the top", float(BattleRules::BallDamage(50, kIntMax)), float(kIntMax)},
        {"hit of 10 with nothing", BattleRules::BoostedDamage(10, none), 10},
        {"weapon 2 and damage upgrade 5", BattleRules::BoostedDamage(10, weapon2Upgrade5), 13.5f},
        {"weapon 1 on a hit of 3", BattleRules::BoostedDamage(3, {.Weapon = 1}), 3.45f},
        {"critical of 10 with nothing", BattleRules::CriticalDamage(10, none), 17},
        {"critical with head 1 and critical upgrade 3",
         BattleRules::CriticalDamage(10, head1CriticalUpgrade3), 17.8f},
        {"fifth of 200", float(BattleRules::KillGold(200)), 40},
        {"fifth of 84 is 16.8, truncated", float(BattleRules::KillGold(84)), 16},
        {"fifth of 2 is 0.4", float(BattleRules::KillGold(2)), 0},
        {"assistance 5 on 40 gold", float(BattleRules::KillGoldBonus(40, 5)), 4},
        {"assistance 3 on 16 gold is 0.96, rounded", float(BattleRules::KillGoldBonus(16, 3)), 1},
        {"assistance 1 on 70 gold is 1.4, rounded", float(BattleRules::KillGoldBonus(70, 1)), 1},
        // 10 x 0.01f is a hair below 0.1: 15 gold give 1.4999999, not a half.
        {"assistance 5 on 15 gold is just under 1.5", float(BattleRules::KillGoldBonus(15, 5)), 1},
        {"a bonus of 1.5 goes to 2", float(BattleRules::KillGoldBonus(3, 25)), 2},
        {"a bonus of 2.5 goes to 2", float(BattleRules::KillGoldBonus(5, 25)), 2},
        {"no gems drawn", float(BattleRules::KillGems(0, false)), 0},
        {"five gems drawn", float(BattleRules::KillGems(5, false)), 10},
        {"boss without a draw", float(BattleRules::KillGems(0, true)), 140},
        {"boss and five drawn", float(BattleRules::KillGems(5, true)), 150},
        {"stage 0 enemy", float(BattleRules::EnemyHp(0)), 0},
        {"stage 3 enemy", float(BattleRules::EnemyHp(3)), 4},
        {"stage 10 boss", float(BattleRules::EnemyHp(10)), 200},
        {"stage 11 enemy", float(BattleRules::EnemyHp(11)), 60},
        {"stage 100 boss", float(BattleRules::EnemyHp(100)), 20000},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.got, c.want) << c.name;
    }
}

TEST(BattleRules, CriticalChanceIsTenPercentPlusTwoPointsPerArmor) {
    struct Case {
        int armor;
        int lastCriticalRoll;
    };
    // Rolls count from 0, so the last critical one is 10 + 2 x armor - 1: armor 5 gives 19, which
    // is twenty rolls in a hundred. At armor 45 it is 99, and every roll from 0 to 99 is critical.
    const Case cases[] = {{0, 9}, {1, 11}, {5, 19}, {45, 99}};
    for (const Case& c : cases) {
        const PlayerBonuses bonuses{.Armor = c.armor};
        EXPECT_TRUE(BattleRules::IsCriticalRoll(c.lastCriticalRoll, bonuses)) << "armor " << c.armor;
        EXPECT_FALSE(BattleRules::IsCriticalRoll(c.lastCriticalRoll + 1, bonuses)) << "armor " << c.armor;
    }
}

TEST(BattleRules, BallDropBandClimbsWithTheStage) {
    struct Case {
        int stage;
        BallDropBand band;
    };
    // The third number is 2 plus the whole hundreds of the stage: 999 gives 2 + 9 = 11. From stage
    // 1000 the first two climb with it, one per hundred, after a jump from 0 and 1 to 3 and 5.
    // From 2000 on nothing climbs further, so 2099, 2100 and 5000 share one band.
    const Case cases[] = {
        {0, {0, 1, 2}},      {99, {0, 1, 2}},      {100, {0, 1, 3}},     {150, {0, 1, 3}},
        {999, {0, 1, 11}},   {1000, {3, 5, 12}},   {1099, {3, 5, 12}},   {1100, {4, 6, 13}},
        {1599, {8, 10, 17}}, {2099, {13, 15, 22}}, {2100, {13, 15, 22}}, {5000, {13, 15, 22}},
    };
    for (const Case& c : cases) {
        const BallDropBand band = BattleRules::BallDropAt(c.stage);
        EXPECT_EQ(band.RemoveUpTo, c.band.RemoveUpTo) << "stage " << c.stage;
        EXPECT_EQ(band.Lowest, c.band.Lowest) << "stage " << c.stage;
        EXPECT_EQ(band.HighestExclusive, c.band.HighestExclusive) << "stage " << c.stage;
    }
}

}  // namespace
