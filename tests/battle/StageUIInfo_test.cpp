/*
 * Checks the stage panel against a running battle: enemy size, labels, and the boss clock with
 * what follows when it runs out. The parameterised tests build a scene at a given stage, step it
 * by frames of a sixtieth of a second and read back labels, stage, sound and caption. Frame counts
 * stand for elapsed time, so the longer tests depend on when the spawner makes an enemy and when
 * it next looks at the arena. Tests that concern the panel alone mostly pass false to the scene,
 * which gives the spawner no enemy template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/StageLoopTestScene.h"
#include "battle/StageUIInfo.h"
#include "engine/log.h"

namespace {

struct SizeCase {
    int stage;
    float size;
};

// Expected sizes follow the last digit of the stage: 0.8 plus a tenth for each step, so 37 gives
// 0.8 + 0.7 = 1.5. Multiples of ten, 0 included, are boss stages at 2.7, and 11 starts again at
// 0.9.
class StageUIInfoSize : public testing::TestWithParam<SizeCase> {};

TEST_P(StageUIInfoSize, GrowsWithinTheTenAndIsLargestForTheBoss) {
    StageLoopTestScene battle(GetParam().stage, false);
    EXPECT_FLOAT_EQ(battle.panel->GetMonSize(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageUIInfoSize,
                         testing::Values(SizeCase{0, 2.7f}, SizeCase{1, 0.9f}, SizeCase{5, 1.3f},
                                         SizeCase{9, 1.7f}, SizeCase{10, 2.7f}, SizeCase{11, 0.9f},
                                         SizeCase{37, 1.5f}),
                         [](const testing::TestParamInfo<SizeCase>& info) {
                             // The suffix becomes part of the test name and must be unique in the
                             // suite, so two rows cannot share a stage.
                             return "Stage" + std::to_string(info.param.stage);
                         });

struct PanelCase {
    int stage;
    const char* label;
    const char* progress;
    bool boss;
};

// The stage splits into its tens for the label and its last digit for the progress: 37 reads
// "Stage 3" and "7/10". A last digit of 0 replaces both with the boss wording, even at stage 0.
class StageUIInfoPanel : public testing::TestWithParam<PanelCase> {};

TEST_P(StageUIInfoPanel, ShowsStageNumberAndProgressOrTheBoss) {
    const PanelCase& c = GetParam();
    StageLoopTestScene battle(c.stage, false);
    battle.frames(1);
    EXPECT_EQ(battle.stageLabel(), c.label);
    EXPECT_EQ(battle.progressLabel(), c.progress);
    EXPECT_EQ(battle.panel->BossStage, c.boss);
    if (c.boss) {
        // The first frame both sets the clock to 32.5 s and takes its own sixtieth off.
        EXPECT_FLOAT_EQ(battle.panel->BossTimer, 32.5f - 1.0f / 60);
    } else {
        EXPECT_EQ(battle.clockLabel(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, StageUIInfoPanel,
    testing::Values(PanelCase{37, "Stage 3", "7/10", false}, PanelCase{21, "Stage 2", "1/10", false},
                    PanelCase{0, "Stage Boss", "Boss!", true}, PanelCase{40, "Stage Boss", "Boss!", true}),
    [](const testing::TestParamInfo<PanelCase>& info) { return "Stage" + std::to_string(info.param.stage); });

TEST(StageUIInfo, StageWordIsEmptyWithoutTheTextTable) {
    BattleTestScene battle(37);
    auto& panel = battle.scene().createObject("StageUIInfo").addComponent<StageUIInfo>(battle.context());
    panel.StageUIText = &battle.scene().createObject("Stage").addComponent<engine::ui::Text>();
    panel.OnRefresh();
    EXPECT_EQ(panel.StageUIText->text(), " 3");
}

TEST(StageUIInfo, BossClockShowsTheRoundedSecondsHalvesToEven) {
    StageLoopTestScene battle(10, false);
    std::vector<std::string> shown;
    // Half-second steps land exactly on the halves: 31.5 goes up to the even 32 and 30.5 down to
    // the even 30, so "32s" shows twice and "31s" once.
    for (int frame = 0; frame < 4; ++frame) {
        battle.runtime.stepSeconds(0.5);
        shown.push_back(battle.clockLabel());
    }
    // 32.0, 31.5, 31.0, 30.5 seconds left.
    EXPECT_EQ(shown, (std::vector<std::string>{"32s", "32s", "31s", "30s"}));
}

// Stage 9, its boss at 10, then 11: the clock shows for the boss alone, each time.
TEST(StageUIInfo, BossClockComesAndGoesWithTheBossStage) {
    StageLoopTestScene battle(9);
    std::vector<std::string> clocks;
    for (int kills = 0; kills < 2; ++kills) {
        // Waits at most 600 frames, ten seconds, for the enemy, so a spawner that makes none fails
        // the assertion below instead of hanging the test or passing a null enemy on.
        for (int frame = 0; frame < 600 && battle.enemy() == nullptr; ++frame) battle.frames(1);
        ASSERT_NE(battle.enemy(), nullptr);
        clocks.push_back(battle.clockLabel());
        const int before = battle.stage();
        battle.enemy()->OnDamage(1e9f);
        // The stage moves on some frames after the kill, not within OnDamage, so the loop waits
        // for the number to differ from the one read before the blow.
        for (int frame = 0; frame < 600 && battle.stage() == before; ++frame) battle.frames(1);
    }
    battle.frames(2);
    clocks.push_back(battle.clockLabel());
    EXPECT_EQ(battle.stage(), 11);
    ASSERT_EQ(clocks.size(), 3u);
    EXPECT_EQ(clocks[0], "");
    EXPECT_NE(clocks[1], "");
    EXPECT_EQ(clocks[2], "");
}

// What must hold after a lost boss fight. A loss takes nine stages off, 40 to 31, which is the
// first stage of the previous ten; clockRunsAgain is the expected BossStage afterwards.
struct ExpiryCase {
    int stage;
    int stageAfter;
    const char* label;
    const char* progress;
    bool clockRunsAgain;
};

class StageUIInfoExpiry : public testing::TestWithParam<ExpiryCase> {};

TEST_P(StageUIInfoExpiry, BossStandingWhenTheClockRunsOutIsLost) {
    const ExpiryCase& c = GetParam();
    StageLoopTestScene battle(c.stage);
    // 1950 frames at 60 a second are 32.5 s, the whole clock, and the loss must not have come yet.
    // The three frames stepped later carry it past zero.
    battle.frames(1950);
    ASSERT_NE(battle.enemy(), nullptr);
    // The handle is taken while the boss still stands, because a plain pointer could not be asked
    // afterwards whether the object is gone.
    engine::Handle<engine::GameObject> boss(battle.enemy()->gameObject());
    EXPECT_EQ(battle.stage(), c.stage) << "32.5 s have not yet run out";

    battle.frames(3);

    EXPECT_EQ(battle.stage(), c.stageAfter);
    EXPECT_EQ(battle.lastSound(), "GAMEOVER");
    EXPECT_EQ(battle.caption(), "Lose!");
    EXPECT_FALSE(boss.exists());
    EXPECT_TRUE(battle.spawner->SpawnObjectList.empty());
    EXPECT_EQ(battle.stageLabel(), c.label);
    EXPECT_EQ(battle.progressLabel(), c.progress);
    EXPECT_EQ(battle.panel->BossStage, c.clockRunsAgain);
    // The next Check (33 s) asks for a fresh arena; the next enemy follows a second later.
    battle.frames(2040 - 1953);
    // Frame 2040 is 34 s, the last moment the arena must still be empty; two frames later the new
    // enemy has to be there, with the hit points of the stage fallen back to.
    EXPECT_EQ(battle.enemy(), nullptr);
    battle.frames(2);
    ASSERT_NE(battle.enemy(), nullptr);
    EXPECT_FLOAT_EQ(battle.enemy()->GetMaxHp(), static_cast<float>(battle.spawner->CalcHp(c.stageAfter)));
}

// A boss lost at stage 0 cannot go back nine levels; it is fought again, clock and all.
INSTANTIATE_TEST_SUITE_P(Stages, StageUIInfoExpiry,
                         testing::Values(ExpiryCase{40, 31, "Stage 3", "1/10", false},
                                         ExpiryCase{0, 0, "Stage Boss", "Boss!", true}),
                         [](const testing::TestParamInfo<ExpiryCase>& info) {
                             return "Stage" + std::to_string(info.param.stage);
                         });

class StageUIInfoLateFall : public testing::TestWithParam<float> {};

TEST_P(StageUIInfoLateFall, BossFallingAsTheClockRunsOutCountsAsVictory) {
    StageLoopTestScene battle(10);
    battle.frames(62);
    ASSERT_NE(battle.enemy(), nullptr);
    // Expired already (the boss is still there, fallen, when the clock is read),
    // or expiring a frame later (the boss is gone by then).
    battle.panel->BossTimer = GetParam();
    EXPECT_TRUE(battle.enemy()->OnDamage(100000.0f));
    battle.frames(2);
    EXPECT_FALSE(battle.panel->BossStage);
    EXPECT_EQ(battle.stage(), 10);

    // Brings the total to 121 frames, just over two seconds. The stage was still 10 at frame 64,
    // so the win is counted somewhere in between.
    battle.frames(121 - 64);

    EXPECT_EQ(battle.stage(), 11);
    EXPECT_EQ(battle.lastSound(), "VICTORY");
    EXPECT_EQ(battle.caption(), "Victory!");
    EXPECT_EQ(battle.store->GetGold(), 40) << "the kill was paid, and nothing was taken back";
    EXPECT_EQ(battle.progressLabel(), "1/10");
}

INSTANTIATE_TEST_SUITE_P(Timers, StageUIInfoLateFall, testing::Values(-1.0f, 0.0f),
                         [](const testing::TestParamInfo<float>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sign of the timer picks a word instead of printing -1.0.
                             return info.param < 0.0f ? std::string("FallenBossStillThere")
                                                      : std::string("BossAlreadyGone");
                         });

TEST(StageUIInfo, SecondPanelLogsAndLeavesTheFirst) {
    // Capturing starts before either panel is made, so the error logged while the second is being
    // added is caught.
    engine::LogCapture log;
    StageLoopTestScene battle(11, false);
    auto& second = battle.scene().createObject("Second").addComponent<StageUIInfo>(battle.context());
    EXPECT_TRUE(log.contains(spdlog::level::err, "Not Single StageUIInfo"));
    EXPECT_EQ(StageUIInfo::current.get(), battle.panel);
    EXPECT_NE(StageUIInfo::current.get(), &second);
}

}  // namespace
