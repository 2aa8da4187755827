/*
 * Checks what a tap on an upgrade row does to gold, level, texts, sounds and potion timings. A row
 * at its maximum or beyond the player's gold is refused with a single sound and no change.
 * Otherwise the price is spent first and for good; a ball upgrade then depends on a random draw,
 * while a buff upgrade always succeeds. After a success the row shows the next level and price,
 * and buffs 3 to 6 also move the potion panel's timings. The row works from values loaded by Show,
 * so it has to be shown again whenever a test changes the level behind it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "UpgradeTestScene.h"
#include "engine/random.h"

namespace {

using upgrade_test::UpgradeScene;

// Upgrade types as they are passed to the store, the rule book and the scene's helpers.
constexpr int kBall = 0;
constexpr int kBuff = 1;

// The level and gold are those before the tap. Both texts are those after it, so priceText is the
// price of the next level.
struct BuyCase {
    int type;
    int index;
    int level;
    std::int64_t gold;
    std::int64_t goldAfter;
    const char* levelText;
    const char* priceText;
};

TEST(UpGradeItem, TapChargesThePriceAndRefillsTheRow) {
    // The buff prices here follow 10 * level^3 + 5: level 0 costs 5, level 1 costs 15 and level 49
    // costs 1176495. A buff that has just reached its maximum reads "Lv.Max" but still carries a
    // price text.
    const BuyCase cases[] = {
        {kBall, 1, 0, 2, 0, "Lv.1", "4"},
        {kBall, 10, 0, 150, 50, "Lv.1", "1100"},
        {kBall, 9, 2, 342, 0, "Lv.3", "504"},
        {kBuff, 2, 0, 10, 5, "Lv.1", "15"},
        {kBuff, 3, 29, 243895, 0, "Lv.Max", "270005"},
        {kBuff, 1, 49, 1176495, 0, "Lv.Max", "1250005"},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " index " << c.index << " level " << c.level);
        UpgradeScene world;
        world.prefs.setLong("Gold", c.gold);
        world.setUpgradeLevel(c.type, c.index, c.level);
        world.build();
        // The highest possible draw, so the ball upgrades in the table cannot fail.
        world.nextRollIs(99);
        world.tapRow(c.type, c.index);

        const UpGradeItem& row = world.row(c.type, c.index);
        EXPECT_EQ(world.store->GetGold(), c.goldAfter);
        EXPECT_EQ(world.upgradeLevel(c.type, c.index), c.level + 1);
        EXPECT_EQ(row.LevelText->text(), c.levelText);
        EXPECT_EQ(row.PriceText->text(), c.priceText);
        EXPECT_EQ(world.lastSound(), "BUTTON2");
        EXPECT_EQ(world.goldText->text(), std::to_string(c.goldAfter));
    }
}

struct RollCase {
    int type;
    int level;
    int roll;
    bool succeeds;
};

// A ball upgrade at level U fails on a draw below U; a buff upgrade never fails.
TEST(UpGradeItem, DrawBelowTheLevelFailsAndKeepsTheGoldSpent) {
    // The ball rows sit on both sides of the limit: at level 50 a draw of 49 fails and 50
    // succeeds. The buff row takes the lowest draw at level 20 and still succeeds.
    const RollCase cases[] = {
        {kBall, 50, 49, false}, {kBall, 50, 50, true}, {kBall, 98, 97, false},
        {kBall, 98, 98, true},  {kBall, 1, 0, false},  {kBuff, 20, 0, true},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " level " << c.level << " roll " << c.roll);
        UpgradeScene world;
        const int index = c.type == kBall ? 50 : 6;
        world.setUpgradeLevel(c.type, index, c.level);
        world.prefs.setLong("Gold", 2'000'000'000);
        world.build();
        UpGradeItem& row = world.showRow(c.type, index);
        const std::string title = row.TitleText->text();
        const std::string price = row.PriceText->text();
        // The cost is read from the row's own text, so the test also proves that the player is
        // charged the price on display.
        const std::int64_t cost = std::stoll(price);

        // The draw is fixed last, right before the tap, so that it is the one the upgrade uses.
        world.nextRollIs(c.roll);
        world.tap(row);

        // The gold is gone after a failure as well as after a success.
        EXPECT_EQ(world.store->GetGold(), 2'000'000'000 - cost);
        EXPECT_EQ(world.goldText->text(), std::to_string(2'000'000'000 - cost));
        EXPECT_EQ(world.lastSound(), c.succeeds ? "BUTTON2" : "BUTTON3");
        EXPECT_EQ(world.upgradeLevel(c.type, index), c.succeeds ? c.level + 1 : c.level);
        // The title and price stay exactly as they were after a failure, and at least one of them
        // changes after a success.
        EXPECT_EQ(row.TitleText->text() == title && row.PriceText->text() == price, !c.succeeds);
    }
}

// Every attempt draws once from 0 to 99; the outcome follows that draw
// exactly, so over many attempts the success rate is 100 - U percent.
TEST(UpGradeItem, BallSuccessRateIsHundredMinusLevelPercent) {
    for (int level : {0, 50, 98}) {
        SCOPED_TRACE(level);
        UpgradeScene world;
        world.build();
        UpGradeItem& row = world.row(kBall, 7);
        constexpr int kAttempts = 2000;
        int successes = 0;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            // A success in the previous attempt raised the level, so it is put back and the row is
            // shown again to pick up that level and its price.
            world.setUpgradeLevel(kBall, 7, level);
            row.Show(world.rules().GetUpgradeItem(kBall, 7));
            // The purse gets exactly one price per attempt, so it must be back at 0 at the end
            // whatever the outcomes were.
            world.store->AddGold(world.rules().GetUpgradePrice(kBall, 7));
            // A copy of the generator draws the same number the row is about to draw. OnClick is
            // then called directly, with no frame in between, so nothing else can use up a number.
            engine::Random probe = world.runtime.random();
            const bool expected = probe.rangeInclusive(0, 99) >= level;
            row.OnClick();
            const bool succeeded = world.upgradeLevel(kBall, 7) == level + 1;
            ASSERT_EQ(succeeded, expected) << "attempt " << attempt;
            // Equal generator states mean that the click drew once, neither more nor less.
            ASSERT_EQ(world.runtime.random(), probe) << "one draw per attempt";
            successes += succeeded ? 1 : 0;
        }
        // The margin is 3 percent of the attempts, or 60: at level 50 between 940 and 1060
        // successes pass.
        EXPECT_NEAR(successes, kAttempts * (100 - level) / 100, kAttempts * 0.03);
        EXPECT_EQ(world.store->GetGold(), 0);
    }
}

TEST(UpGradeItem, RowAtTheMaximumRefusesToBeBought) {
    struct Case {
        int type;
        int index;
        int level;
    };
    for (const Case c : {Case{kBall, 4, 99}, Case{kBuff, 1, 50}, Case{kBuff, 3, 30}, Case{kBuff, 6, 31}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " index " << c.index);
        UpgradeScene world;
        world.setUpgradeLevel(c.type, c.index, c.level);
        // Far more gold than the rows could cost, so the refusal can only come from the level.
        world.prefs.setLong("Gold", 2'000'000'000);
        world.build();
        UpGradeItem& row = world.showRow(c.type, c.index);
        ASSERT_EQ(row.LevelText->text(), "Lv.Max");
        const std::uint64_t sounds = world.soundsPlayed();
        world.tap(row);

        EXPECT_EQ(world.store->GetGold(), 2'000'000'000);
        EXPECT_EQ(world.upgradeLevel(c.type, c.index), c.level);
        EXPECT_EQ(world.soundsPlayed(), sounds + 1);
        EXPECT_EQ(world.lastSound(), "BUTTON3") << "only the refusal sounds";
    }
}

TEST(UpGradeItem, OneGoldShortChangesNothingAndSoundsOnlyTheRefusal) {
    // The last case is one level below the maximum of buff 3, where the text must still read
    // "Lv.29".
    for (const auto& [type, index, level] :
         {std::tuple{kBall, 1, 0}, std::tuple{kBall, 11, 3}, std::tuple{kBuff, 3, 29}}) {
        SCOPED_TRACE(testing::Message() << "type " << type << " index " << index);
        UpgradeScene world;
        world.setUpgradeLevel(type, index, level);
        world.build();
        const int price = world.rules().GetUpgradePrice(type, index);
        // Ball 1 at level 0 costs 2, for example, so the purse holds 1.
        world.store->AddGold(price - 1);
        UpGradeItem& row = world.showRow(type, index);
        const std::uint64_t sounds = world.soundsPlayed();
        world.tap(row);

        EXPECT_EQ(world.store->GetGold(), price - 1);
        EXPECT_EQ(world.upgradeLevel(type, index), level);
        EXPECT_EQ(row.LevelText->text(), "Lv." + std::to_string(level));
        EXPECT_EQ(world.soundsPlayed(), sounds + 1);
        EXPECT_EQ(world.lastSound(), "BUTTON3") << "the refusal's, not a failed upgrade's roll";
    }
}

// The interval fields are the gauges' refill times and the delay fields are how long a potion
// runs, all in seconds.
struct TimingCase {
    int buff;
    float criInterval;
    float doubleInterval;
    float criDelay;
    float doubleDelay;
};

TEST(UpGradeItem, BuffUpgradeMovesPotionTimingsAtOnce) {
    // One level moves one timing by half a second and leaves the other three at their base values:
    // buff 3 takes the first interval from 60 to 59.5, and buff 4 takes the first duration from 5
    // to 5.5.
    const TimingCase cases[] = {
        {3, 59.5f, 40.0f, 5.0f, 5.0f},
        {4, 60.0f, 40.0f, 5.5f, 5.0f},
        {5, 60.0f, 39.5f, 5.0f, 5.0f},
        {6, 60.0f, 40.0f, 5.0f, 5.5f},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.buff);
        UpgradeScene world;
        world.prefs.setLong("Gold", 5);
        world.build();
        world.tapRow(kBuff, c.buff);

        PositonBtn& potions = world.potions();
        EXPECT_FLOAT_EQ(potions.GetPotionSlider[0]->maxValue(), c.criInterval);
        EXPECT_FLOAT_EQ(potions.GetPotionSlider[1]->maxValue(), c.doubleInterval);
        EXPECT_FLOAT_EQ(potions.CriDelay, c.criDelay);
        EXPECT_FLOAT_EQ(potions.DoubleDelay, c.doubleDelay);
    }
}

// The potion panel and the top bar only show the result; an upgrade bought
// without them still spends and raises the level.
TEST(UpGradeItem, UpgradeWorksWithoutPotionPanelOrTopBar) {
    engine::Runtime runtime;
    MemoryPreferences prefs;
    prefs.setInt("FirstCheck", 1);
    prefs.setLong("Gold", 10);
    engine::Scene& scene = runtime.scene();
    scene.beginConstruction();
    scene.createObject("PlayDataManager").addComponent<PlayDataManager>().Prefs = &prefs;
    auto& rules = scene.createObject("GameDataManager").addComponent<GameDataManager>();
    auto& row = scene.createObject("Row").addComponent<UpGradeItem>();
    scene.endConstruction();
    // The row has to be shown before the click, since that loads the level and price the click
    // works with.
    row.Show(rules.GetUpgradeItem(kBuff, 5));

    row.OnClick();
    EXPECT_EQ(PlayDataManager::current->GetGold(), 5);
    EXPECT_EQ(PlayDataManager::current->GetUpgradeLevel(kBuff, 5), 1);
    EXPECT_EQ(row.m_level, 1);
    // The row has refilled itself: the first level cost 5 of the 10 gold, and the next one costs
    // 10 * 1 + 5 = 15.
    EXPECT_EQ(row.m_price, 15);
}

}  // namespace
