#pragma once

#include <cstdint>

// The arithmetic of a fight and of a kill, in one place and with no scene behind
// it: the components read the progress store and draw the random numbers, then
// hand them in here. Single-precision float and 32-bit integers, as the game
// has always counted; products of stored values are formed wide first, because
// a stored value is nobody's to check.

// The player's equipment values (0 when a type has nothing equipped) and buff
// upgrade levels, read afresh on every hit.
struct PlayerBonuses {
    int Head = 0;             // critical damage +5 % per value
    int Weapon = 0;           // damage +15 % per value
    int Armor = 0;            // critical chance +2 points per value
    int Assistance = 0;       // kill gold +2 % per value
    int DamageUpgrade = 0;    // damage +1 % per level
    int CriticalUpgrade = 0;  // critical damage +1 % per level
};

// Where a dropped ball comes from at a stage: every ball of levels 1 to
// RemoveUpTo leaves the inventory first (none when 0), then one ball of a level
// from Lowest to HighestExclusive - 1 arrives.
struct BallDropBand {
    int RemoveUpTo = 0;
    int Lowest = 1;
    int HighestExclusive = 2;
};

namespace BattleRules {

constexpr int kBossGems = 70;

bool IsBossStage(int stage);

// Stage squared over two, four times that on a boss stage, stuck at the int32
// maximum where the square outgrows it.
int EnemyHp(int stage);
BallDropBand BallDropAt(int stage);

// One ball of `level` at ball upgrade level `upgradeLevel`.
int BallDamage(int level, std::int64_t upgradeLevel);
// A base hit raised by the Weapon and the damage upgrade.
float BoostedDamage(float base, const PlayerBonuses& bonuses);
// `roll` is a draw from 0 to 99; the chance is 10 % plus 2 points per Armor value.
bool IsCriticalRoll(int roll, const PlayerBonuses& bonuses);
// 170 % of the hit, plus 5 % per Head value and 1 % per critical upgrade level.
float CriticalDamage(float dmg, const PlayerBonuses& bonuses);

// A fifth of the fallen enemy's maximum hit points, truncated.
int KillGold(float maxHp);
// The Assistance share of that gold, rounded half to even.
int KillGoldBonus(int gold, int assistance);
// `drawnGems` is the 0 to 5 of the gem roll; a boss adds its own, and every gem counts twice.
int KillGems(int drawnGems, bool bossStage);

}  // namespace BattleRules
