/*
 * Tests the stage loop: how much health an enemy gets, when one appears, when its fall is counted,
 * what a lost boss costs and which balls drop. The timed tests step a StageLoopTestScene frame by
 * frame past the spawner's checks, which come about a second apart, at frames 1, 61 and 121. The
 * others call the spawner directly, partly in a scene built without enemy templates. Results are
 * read from the stage, the labels, the last sound and the spawner's list and events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "battle/ObjectSpawner.h"
#include "battle/StageLoopTestScene.h"
#include "engine/log.h"
#include "engine/math.h"

namespace {

// The ceiling for health: a result too large for 32 bits stays here instead of wrapping.
constexpr int kMax = std::numeric_limits<std::int32_t>::max();

struct HpCase {
    int level;
    int hp;
};

class ObjectSpawnerCalcHp : public testing::TestWithParam<HpCase> {};

// Halving drops the remainder: level 3 gives 9 / 2 = 4 and level 15 gives 225 / 2 = 112. Levels
// divisible by ten are bosses, so level 10 gives 50 * 4 = 200, and -10 gives the same because the
// sign vanishes in the square.
TEST_P(ObjectSpawnerCalcHp, SquareOverTwoFourTimesForBossesStuckAtTheTop) {
    StageLoopTestScene battle(11, false);
    EXPECT_EQ(battle.spawner->CalcHp(GetParam().level), GetParam().hp);
}

// Level 46340 halves to 1073697800, which fits, but the boss factor takes it over the top; 65536
// is no boss and reaches 2^31 by halving alone, one too many.
INSTANTIATE_TEST_SUITE_P(Levels, ObjectSpawnerCalcHp,
                         testing::Values(HpCase{0, 0}, HpCase{1, 0}, HpCase{2, 2}, HpCase{3, 4},
                                         HpCase{9, 40}, HpCase{10, 200}, HpCase{11, 60}, HpCase{15, 112},
                                         HpCase{20, 800}, HpCase{99, 4900}, HpCase{100, 20000},
                                         // The square leaves 32 bits at 46341; the quotient still fits there.
                                         HpCase{46339, 1073651460}, HpCase{46340, kMax},
                                         HpCase{46341, 1073744140}, HpCase{65536, kMax}, HpCase{100000, kMax},
                                         HpCase{100001, kMax}, HpCase{kMax, kMax}, HpCase{-10, 200}),
                         [](const testing::TestParamInfo<HpCase>& info) {
                             // GoogleTest accepts just letters, digits and underscores in these
                             // names, so the sign is spelled out. It also keeps -10 and 10 apart,
                             // as names in a suite must be unique.
                             return (info.param.level < 0 ? "Minus" : "Level") +
                                    std::to_string(std::abs(info.param.level));
                         });

TEST(ObjectSpawner, FirstCheckAtOnceEnemyOneSecondLaterFallNoticedAtTheNextCheck) {
    StageLoopTestScene battle(11);
    battle.frames(1);
    EXPECT_TRUE(battle.cover->activeSelf())
        << "the first Check found the arena empty and asked for a fresh one";
    battle.frames(59);
    EXPECT_EQ(battle.enemy(), nullptr);

    // Ends at frame 62, just past the spawn one second after the first Check. Stage 11 gives 121 /
    // 2 = 60 health.
    battle.frames(2);
    HealthObject* enemy = battle.enemy();
    ASSERT_NE(enemy, nullptr);
    engine::GameObject& body = enemy->gameObject();
    EXPECT_FLOAT_EQ(enemy->GetMaxHp(), 60.0f);
    EXPECT_FLOAT_EQ(enemy->GetCurrentHp(), 60.0f);
    EXPECT_EQ(body.transform().position(), StageLoopTestScene::kSpawnPoint);
    EXPECT_NEAR(engine::yawDegrees(body.transform().rotation()), 270.0f, 1e-3f);
    EXPECT_FLOAT_EQ(body.transform().localScale().x, 0.9f);
    EXPECT_EQ(body.transform().localScale(), glm::vec3(body.transform().localScale().x));

    // The blow lands at frame 90, between two Checks. At frame 120 the stage still stands at 11,
    // and frame 121 brings the Check that counts the fall.
    battle.frames(28);
    enemy->OnDamage(1000.0f);
    battle.frames(30);
    EXPECT_EQ(battle.stage(), 11) << "noticed only at the Check of second 2";
    battle.frames(1);
    EXPECT_EQ(battle.stage(), 12);
    EXPECT_EQ(battle.lastSound(), "VICTORY");
    EXPECT_EQ(battle.caption(), "Victory!");
    EXPECT_EQ(battle.progressLabel(), "2/10");
    EXPECT_TRUE(battle.spawner->SpawnObjectList.empty());
    EXPECT_TRUE(battle.cover->activeSelf());

    // The next enemy again takes a second, counted from the Check that saw the fall: none at frame
    // 180, one by 182, with 144 / 2 = 72 health.
    battle.frames(59);
    EXPECT_EQ(battle.enemy(), nullptr);
    battle.frames(2);
    ASSERT_NE(battle.enemy(), nullptr);
    EXPECT_FLOAT_EQ(battle.enemy()->GetMaxHp(), 72.0f);
    EXPECT_FLOAT_EQ(battle.enemy()->gameObject().transform().localScale().y, 1.0f);
}

TEST(ObjectSpawner, ChecksWithAnEnemyStandingChangeNothing) {
    StageLoopTestScene battle(13);
    battle.frames(62);
    // The handle remembers which enemy came first, so the later comparison proves it is the same
    // object and not a replacement.
    engine::Handle<engine::GameObject> first(battle.enemy()->gameObject());
    // Five more seconds take in several Checks, any of which would show a second spawn or a
    // wrongly counted victory.
    battle.frames(300);
    EXPECT_FALSE(battle.cover->activeSelf()) << "no fresh arena was asked for after the first";
    EXPECT_EQ(battle.stage(), 13);
    ASSERT_EQ(battle.spawner->SpawnObjectList.size(), 1u);
    EXPECT_TRUE(battle.spawner->SpawnObjectList.front() == first.get());
    EXPECT_EQ(battle.scene().findObjectsWithTag("Enemy").size(), 1u);
    EXPECT_EQ(battle.lastSound(), "");
}

TEST(ObjectSpawner, NoTemplatesNoEnemyButThePanelIsDrawn) {
    StageLoopTestScene battle(11, false);
    battle.frames(180);
    EXPECT_TRUE(battle.scene().findObjectsWithTag("Enemy").empty());
    EXPECT_EQ(battle.stageLabel(), "Stage 1");
    EXPECT_EQ(battle.progressLabel(), "1/10");
}

struct LostBossCase {
    int stage;
    int stageAfter;
};

class ObjectSpawnerFailedBoss : public testing::TestWithParam<LostBossCase> {};

// Nine stages are taken off unless that would go below zero: 40 becomes 31 and 9 becomes 0, while
// 8 stays at 8 instead of becoming -1.
TEST_P(ObjectSpawnerFailedBoss, RemovesTheEnemyAndGoesBackNineWithoutLeavingTheStageRange) {
    StageLoopTestScene battle(GetParam().stage);
    // Long enough for the first enemy to stand in the arena, so there is something to remove.
    battle.frames(62);
    engine::Handle<engine::GameObject> enemy(battle.enemy()->gameObject());

    battle.spawner->FailedBoss();

    EXPECT_EQ(battle.stage(), GetParam().stageAfter);
    EXPECT_EQ(battle.lastSound(), "GAMEOVER");
    EXPECT_EQ(battle.caption(), "Lose!");
    EXPECT_TRUE(battle.spawner->SpawnObjectList.empty());
    EXPECT_EQ(battle.store->GetGold(), 0);
    // The spawner's list is emptied at once, but the object itself is checked one frame later; the
    // handle can be asked even after the object is gone.
    battle.frames(1);
    EXPECT_FALSE(enemy.exists());
}

INSTANTIATE_TEST_SUITE_P(Stages, ObjectSpawnerFailedBoss,
                         testing::Values(LostBossCase{40, 31}, LostBossCase{10, 1}, LostBossCase{9, 0},
                                         LostBossCase{8, 8}, LostBossCase{5, 5}, LostBossCase{0, 0}),
                         [](const testing::TestParamInfo<LostBossCase>& info) {
                             return "Stage" + std::to_string(info.param.stage);
                         });

TEST(ObjectSpawner, SpawnedEnemiesFallenOnlyWithAFallenEnemyInTheArena) {
    StageLoopTestScene battle(10);
    EXPECT_FALSE(battle.spawner->SpawnedEnemiesFallen()) << "an empty arena holds no victory";
    battle.frames(62);
    EXPECT_FALSE(battle.spawner->SpawnedEnemiesFallen());
    battle.enemy()->OnDamage(100000.0f);
    EXPECT_TRUE(battle.spawner->SpawnedEnemiesFallen());
    // Frame 63 lies well before the next Check, so the fall must still be reported although the
    // enemy's object has gone.
    battle.frames(1);
    EXPECT_TRUE(battle.spawner->SpawnedEnemiesFallen()) << "gone, not yet counted";
}

// One drop at this stage removes levels 1 to removedUpTo, none for 0, then gives a ball from
// lowest to highest, both included.
struct BallDropBandCase {
    int stage;
    int removedUpTo;
    int lowest;
    int highest;
};

// The top of the band is 1 + stage / 100, held at 21: stage 1599 gives 16 and stage 5000 still 21.
// From stage 1000 the cases also have a bottom six below the top and removal up to eight below it,
// so 1599 removes 1 to 8 and drops 10 to 16.
class ObjectSpawnerOnAddBall : public testing::TestWithParam<BallDropBandCase> {};

// Many drops at one stage: each first removes the same old levels, in order,
// and the new balls cover the whole band and nothing outside it.
TEST_P(ObjectSpawnerOnAddBall, DropsFromTheStageBandAfterRemovingTheOldLevels) {
    const BallDropBandCase& c = GetParam();
    StageLoopTestScene battle(c.stage, false);
    std::vector<int> removed;
    std::vector<int> dropped;
    battle.spawner->BallsRemoved.add([&](int level) { removed.push_back(level); });
    battle.spawner->BallDropped.add([&](int level) { dropped.push_back(level); });
    std::vector<int> oldLevels;
    for (int level = 1; level <= c.removedUpTo; ++level) oldLevels.push_back(level);

    // The widest band has ten levels; with even odds, one end would be missed in 300 drops with a
    // chance of 0.9^300, about 2 in 10^14.
    constexpr int kDrops = 300;
    for (int drop = 0; drop < kDrops; ++drop) {
        // Cleared before each drop, so the comparison sees the removals of that drop alone.
        removed.clear();
        battle.spawner->OnAddBall();
        ASSERT_EQ(removed, oldLevels) << "drop " << drop;
    }

    // Must stop the test on failure, because the next lines dereference the smallest and largest
    // element and an empty list has neither.
    ASSERT_EQ(dropped.size(), static_cast<std::size_t>(kDrops));
    EXPECT_EQ(*std::min_element(dropped.begin(), dropped.end()), c.lowest);
    EXPECT_EQ(*std::max_element(dropped.begin(), dropped.end()), c.highest);
}

INSTANTIATE_TEST_SUITE_P(Stages, ObjectSpawnerOnAddBall,
                         testing::Values(BallDropBandCase{0, 0, 1, 1}, BallDropBandCase{99, 0, 1, 1},
                                         BallDropBandCase{150, 0, 1, 2}, BallDropBandCase{999, 0, 1, 10},
                                         BallDropBandCase{1000, 3, 5, 11}, BallDropBandCase{1599, 8, 10, 16},
                                         BallDropBandCase{2099, 13, 15, 21},
                                         BallDropBandCase{5000, 13, 15, 21}),
                         [](const testing::TestParamInfo<BallDropBandCase>& info) {
                             return "Stage" + std::to_string(info.param.stage);
                         });

TEST(ObjectSpawner, SecondSpawnerLogsAndLeavesTheFirst) {
    // Created before the second spawner, so that its error message is caught.
    engine::LogCapture log;
    StageLoopTestScene battle(11, false);
    battle.scene().createObject("Second").addComponent<ObjectSpawner>(battle.context());
    EXPECT_TRUE(log.contains(spdlog::level::err, "Not single ObjectSpawner"));
    EXPECT_EQ(ObjectSpawner::current.get(), battle.spawner);
}

}  // namespace
