/*
 * Works out enemy hit points, ball drops, hit damage and kill rewards purely from the arguments,
 * keeping nothing between calls. Enemy hit points and ball damage are formed in 64 bits and
 * clamped to int, while equipment and upgrade shares become float fractions.
 */
#include "game_data/BattleRules.h"

#include <limits>

#include "engine/math.h"
#include "game_data/ClampedMath.h"

namespace BattleRules {

namespace {

// From this stage on the drop band stops climbing.
constexpr int kTopBandStage = 2100;
constexpr int kTopBand = 20;
constexpr int kFirstBandThatRemoves = 10;

// Gives a fraction, not points: 15 per value at value 2 is 0.3.
float Percent(std::int64_t perValue, int value) { return static_cast<float>(perValue * value) * 0.01f; }

}  // namespace

bool IsBossStage(int stage) { return stage % 10 == 0; }

int EnemyHp(int stage) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::int64_t wide = stage;
    std::int64_t hp = wide * wide / 2;
    // The square of any int fits in 64 bits, but from stage 65536 on half of it passes the int32
    // maximum. Clamping here also keeps hp * 4 within range.
    if (hp > kMax) {
        hp = kMax;
    }
    if (IsBossStage(stage)) {
        hp = hp * 4 > kMax ? kMax : hp * 4;
    }
    return static_cast<int>(hp);
}

BallDropBand BallDropAt(int stage) {
    // Stage 1000 gives c = 10, so levels 1 to 3 leave and one of levels 5 to 11 arrives.
    const int c = stage < kTopBandStage ? stage / 100 : kTopBand;
    if (c < kFirstBandThatRemoves) {
        return {0, 1, c + 2};
    }
    return {c - 7, c - 5, c + 2};
}

int BallDamage(int level, std::int64_t upgradeLevel) {
    return ToInt32Clamped(AddClamped(level, MulClamped(MulClamped(2, level), upgradeLevel)));
}

float BoostedDamage(float base, const PlayerBonuses& bonuses) {
    const float weapon = Percent(15, bonuses.Weapon);
    const float upgrade = static_cast<float>(bonuses.DamageUpgrade) / 100.0f;
    // The two shares are added, not compounded: 0.3 and 0.1 on a base of 100 give 140.
    return (weapon + upgrade) * base + base;
}

bool IsCriticalRoll(int roll, const PlayerBonuses& bonuses) {
    // Strictly greater, so with Armor 0 the rolls 0 to 9 succeed, ten in a hundred.
    return Percent(2, bonuses.Armor) * 100.0f + 10.0f > static_cast<float>(roll);
}

float CriticalDamage(float dmg, const PlayerBonuses& bonuses) {
    const float head = Percent(5, bonuses.Head);
    const float upgrade = static_cast<float>(bonuses.CriticalUpgrade) / 100.0f;
    return dmg + dmg * (head + 0.7f + upgrade);
}

int KillGold(float maxHp) { return engine::truncateToInt(maxHp * 0.2f); }

int KillGoldBonus(int gold, int assistance) {
    return engine::roundHalfToEven(Percent(2, assistance) * static_cast<float>(gold));
}

int KillGems(int drawnGems, bool bossStage) { return 2 * (drawnGems + (bossStage ? kBossGems : 0)); }

}  // namespace BattleRules
