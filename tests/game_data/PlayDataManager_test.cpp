/*
 * Exercises the progress that PlayDataManager keeps: level, experience, gold, gems, stages,
 * potions, ball slots, upgrades and choices. A typical test puts starting values into the scene's
 * preferences, creates the store, calls it, and reads the result through getters or raw keys. The
 * way of creation matters: addStore runs the first-creation set-up when FirstCheck is absent,
 * while addSetUpStore yields a store with that already behind it, so no starting balls get in the
 * way. The recorder of online reports may join before or after the store, since a report goes to
 * the service registered at that moment.
 */
#include "game_data/PlayDataManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "store_scene.h"

namespace {

using Report = RecordingPlayAPI::Report;

// Level and experience start at 1, not 0, and the experience needed is 15 times the level, so 15
// at level 1.
TEST(PlayDataManager, EmptyStoreReadsTheDefaults) {
    StoreScene world;
    PlayDataManager& store = world.addSetUpStore();
    EXPECT_EQ(store.GetLevel(), 1);
    EXPECT_EQ(store.GetExp(), 1);
    EXPECT_EQ(store.GetMaxExp(), 15);
    EXPECT_EQ(store.GetGold(), 0);
    EXPECT_EQ(store.GetGem(), 0);
    EXPECT_EQ(store.GetStageLevel(), 0);
    EXPECT_FALSE(store.GetCriBall());
    EXPECT_FALSE(store.GetDoubleBall());
}

TEST(PlayDataManager, WithoutAStoreReadsDefaultsAndDropsWritesSilently) {
    // Starts before the store exists, so a line logged during its creation would be caught as
    // well.
    engine::LogCapture capture;
    engine::Runtime runtime;
    // Prefs is left unset here, which is the state of a store without a database behind it.
    auto& store = runtime.scene().createObject("PlayDataManager").addComponent<PlayDataManager>();
    store.AddGold(50);
    store.AddGem(5);
    store.AddStageLevel();
    store.AddUpgradeLevel(1, 4);
    // With a database, 100 would be enough to lift level 1 to level 2, so reading level 1 below
    // shows that the write went nowhere.
    store.AddExp(100);
    EXPECT_EQ(store.GetGold(), 0);
    EXPECT_EQ(store.GetGem(), 0);
    EXPECT_EQ(store.GetStageLevel(), 0);
    EXPECT_EQ(store.GetUpgradeLevel(1, 4), 0);
    EXPECT_EQ(store.GetLevel(), 1);
    EXPECT_EQ(store.GetItemBallInven(0), 0);
    EXPECT_TRUE(capture.lines().empty());
}

TEST(PlayDataManager, FirstCreationGivesFourBallsAndShowsTheTutorialForSixSeconds) {
    StoreScene world;
    // Has to join before the store is created, because the set-up reports its balls during
    // creation.
    RecordingPlayAPI& online = world.addOnline();
    engine::GameObject& tutorial = world.runtime.scene().createObject("TutoWindow");
    // Hidden first, so that finding it active later proves the store showed it.
    tutorial.hide();
    PlayDataManager& store = world.addStore(&tutorial);

    EXPECT_EQ(PlayDataManager::current.get(), &store);
    EXPECT_TRUE(world.runtime.device().keepScreenAwake());
    // This marker is what keeps a later creation from giving the balls again.
    EXPECT_EQ(world.prefs.getInt("FirstCheck", 0), 1);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(store.GetItemBallInven(slot), 1) << "slot " << slot;
    }
    EXPECT_EQ(store.GetItemBallInven(4), 0);
    // Each of the four starting balls goes out as its own report with score 1, not as one summary.
    EXPECT_EQ(online.reports, std::vector<Report>(4, Report{"ReportMaxBallScore", 1}));
    EXPECT_TRUE(tutorial.activeSelf());

    // The two runs bracket the six seconds: still visible after 5.9, gone after 6.1.
    world.runtime.run(5.9, 60);
    EXPECT_TRUE(tutorial.activeSelf());
    world.runtime.run(0.2, 60);
    EXPECT_FALSE(tutorial.activeSelf());
}

TEST(PlayDataManager, LaterCreationsSetNothingUp) {
    // Both values count as already set up, and the store must leave the marker as it found it, so
    // a 2 does not turn back into 1.
    for (int marker : {1, 2}) {
        SCOPED_TRACE(marker);
        StoreScene world;
        world.prefs.setInt("FirstCheck", marker);
        RecordingPlayAPI& online = world.addOnline();
        engine::GameObject& tutorial = world.runtime.scene().createObject("TutoWindow");
        tutorial.hide();
        PlayDataManager& store = world.addStore(&tutorial);
        // Gives the frames a chance to show the tutorial late, which a check right after creation
        // would miss.
        world.runtime.run(0.5, 60);

        EXPECT_TRUE(world.runtime.device().keepScreenAwake());
        EXPECT_EQ(world.prefs.getInt("FirstCheck", 0), marker);
        EXPECT_EQ(store.GetItemBallInven(0), 0);
        EXPECT_FALSE(tutorial.activeSelf());
        // An empty list also rules out a ball being stored and reported.
        EXPECT_TRUE(online.reports.empty());
    }
}

TEST(PlayDataManager, SecondInstanceLogsAndLeavesTheFirstRegistered) {
    // Must be listening before the second store is added, as the error is logged while that one is
    // created.
    engine::LogCapture capture;
    StoreScene world;
    PlayDataManager& first = world.addStore();
    // The first creation left 1 in this slot. Changing it to 7 makes a repeated set-up visible,
    // since that would put the 1 back.
    world.prefs.setInt("ItemBallInven0", 7);
    world.addStore();
    EXPECT_EQ(PlayDataManager::current.get(), &first);
    EXPECT_EQ(capture.count(spdlog::level::err, "Not Single PlayDataManager"), 1);
    EXPECT_EQ(first.GetItemBallInven(0), 7);
}

TEST(PlayDataManager, AddExpGainsAtMostOneLevelPerCall) {
    struct Case {
        int level;
        int exp;
        std::vector<int> adds;
        int wantLevel;
        int wantExp;
    };
    // The limit is level times 15, and reaching it exactly is enough. From level 1 with 1 point,
    // adding 100 makes 101; 15 are spent, leaving level 2 with 86. That is above the next limit of
    // 30, yet the extra level comes only with the next call, so adding 0 gives level 3 with 56.
    const Case cases[] = {
        {1, 1, {13}, 1, 14},     {1, 1, {13, 1}, 2, 0}, {1, 1, {100}, 2, 86},
        {1, 1, {100, 0}, 3, 56}, {4, 0, {60}, 5, 0},    {4, 0, {59}, 4, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " exp " << c.exp);
        StoreScene world;
        // Raw keys allow a start in the middle of a level, which would take many calls through the
        // store.
        world.prefs.setInt("Level", c.level);
        world.prefs.setInt("Exp", c.exp);
        PlayDataManager& store = world.addSetUpStore();
        for (int add : c.adds) {
            store.AddExp(add);
        }
        EXPECT_EQ(store.GetLevel(), c.wantLevel);
        EXPECT_EQ(store.GetExp(), c.wantExp);
        EXPECT_EQ(store.GetMaxExp(), c.wantLevel * 15);
    }
}

TEST(PlayDataManager, DownStageLevelGoesNineBackWithoutALowerBound) {
    // 20 minus 9 is 11, and 5 minus 9 is -4: the result is stored below zero and not raised to 0.
    for (auto [from, to] : {std::pair{20, 11}, std::pair{5, -4}}) {
        StoreScene world;
        // The spelling of this key is the one the store reads; with another spelling the stage
        // would start at 0.
        world.prefs.setInt("StageLelvel", from);
        PlayDataManager& store = world.addSetUpStore();
        RecordingPlayAPI& online = world.addOnline();
        store.DownStageLevel();
        EXPECT_EQ(store.GetStageLevel(), to) << "from " << from;
        // Going back is not reported, unlike going forward.
        EXPECT_TRUE(online.reports.empty());
    }
}

TEST(PlayDataManager, AddStageLevelReportsTheNewStageToBothServices) {
    StoreScene world;
    world.prefs.setInt("StageLelvel", 9);
    PlayDataManager& store = world.addSetUpStore();
    RecordingPlayAPI& online = world.addOnline();
    store.AddStageLevel();
    EXPECT_EQ(store.GetStageLevel(), 10);
    // Both reports carry the stage after the step, 10 and not 9, and the achievement comes first.
    EXPECT_EQ(online.reports,
              (std::vector<Report>{{"UnlockRankAchievement", 10}, {"ReportMaxStageScore", 10}}));
}

TEST(PlayDataManager, ReportsStopWhenTheOnlineServicesLeave) {
    StoreScene world;
    PlayDataManager& store = world.addSetUpStore();
    RecordingPlayAPI& online = world.addOnline();
    online.gameObject().destroy();
    // The object is still registered until a frame has passed, so without this step the calls
    // below would reach it.
    world.runtime.stepSeconds(1.0 / 60);
    ASSERT_FALSE(GooglePlayAPI::current);
    // These three calls normally report; without a service they must still store their values.
    store.AddStageLevel();
    store.SetItemBallInven(2, 3);
    store.SetCriBall();
    EXPECT_EQ(store.GetStageLevel(), 1);
    EXPECT_EQ(store.GetItemBallInven(2), 3);
    EXPECT_EQ(world.prefs.getInt("TotalPotionCount", 0), 1);
}

TEST(PlayDataManager, ClearLeavesThreeNotZero) {
    StoreScene world;
    PlayDataManager& store = world.addSetUpStore();
    store.AddGold(500);
    store.AddGem(40);
    store.ClearGold();
    store.ClearGem();
    // Clearing sets the amount to 3 whatever it was before, here 500 gold and 40 gems.
    EXPECT_EQ(store.GetGold(), 3);
    EXPECT_EQ(store.GetGem(), 3);
}

TEST(PlayDataManager, GoldIsSixtyFourBitAndNeverWraps) {
    StoreScene world;
    PlayDataManager& store = world.addSetUpStore();
    // One addition already exceeds what a signed 32-bit value can hold.
    store.AddGold(3'000'000'000);
    store.AddGold(3'000'000'000);
    EXPECT_EQ(store.GetGold(), 6'000'000'000);
    EXPECT_TRUE(world.prefs.isLong("Gold"));
    // One more than the balance, so the result is -1: spending is not stopped at zero.
    store.AddGold(-6'000'000'001);
    EXPECT_EQ(store.GetGold(), -1);

    // From -1 the first addition gives one below the maximum. The second would overflow and must
    // stay at the maximum.
    store.AddGold(std::numeric_limits<std::int64_t>::max());
    store.AddGold(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(store.GetGold(), std::numeric_limits<std::int64_t>::max());
}

TEST(PlayDataManager, ThirtyTwoBitValuesStickAtTheirLimits) {
    StoreScene world;
    // One below the top plus 5, and three above the bottom minus 9, would both wrap around in 32
    // bits.
    world.prefs.setInt("Gem", std::numeric_limits<int>::max() - 1);
    world.prefs.setInt("StageLelvel", std::numeric_limits<int>::min() + 3);
    PlayDataManager& store = world.addSetUpStore();
    store.AddGem(5);
    store.DownStageLevel();
    EXPECT_EQ(store.GetGem(), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetStageLevel(), std::numeric_limits<int>::min());
}

TEST(PlayDataManager, PotionRefillStopsAtTenAndPacksAddFive) {
    struct Case {
        int have;
        std::function<void(PlayDataManager&)> act;
        int want;
    };
    // AddPosionCount adds one only below ten and does not pull a larger stock down, so 14 stays
    // 14. AddPosionBuy adds five without that limit, so 10 becomes 15. The argument is the kind of
    // potion, not an amount.
    const Case cases[] = {
        {9, [](PlayDataManager& s) { s.AddPosionCount(0); }, 10},
        {10, [](PlayDataManager& s) { s.AddPosionCount(0); }, 10},
        {14, [](PlayDataManager& s) { s.AddPosionCount(0); }, 14},
        {0, [](PlayDataManager& s) { s.AddPosionCount(0); }, 1},
        {8, [](PlayDataManager& s) { s.AddPosionBuy(0); }, 13},
        {10, [](PlayDataManager& s) { s.AddPosionBuy(0); }, 15},
        {1, [](PlayDataManager& s) { s.SpendPosionCount(0); }, 0},
    };
    for (const Case& c : cases) {
        StoreScene world;
        world.prefs.setInt("Posion0", c.have);
        // The other kind starts at 4 and must still be 4, which shows that the kinds have separate
        // counts.
        world.prefs.setInt("Posion1", 4);
        PlayDataManager& store = world.addSetUpStore();
        c.act(store);
        EXPECT_EQ(store.GetPosionCount(0), c.want) << "from " << c.have;
        EXPECT_EQ(store.GetPosionCount(1), 4);
    }
}

TEST(PlayDataManager, UsingAPotionSetsItsFlagAndCountsTowardsTheAchievement) {
    StoreScene world;
    // One short of 50, so the two uses report 50 and 51.
    world.prefs.setInt("TotalPotionCount", 49);
    PlayDataManager& store = world.addSetUpStore();
    RecordingPlayAPI& online = world.addOnline();

    store.SetCriBall();
    EXPECT_TRUE(store.GetCriBall());
    EXPECT_FALSE(store.GetDoubleBall());
    store.SetDoubleBall();
    EXPECT_TRUE(store.GetDoubleBall());
    // Both kinds feed one shared total.
    EXPECT_EQ(world.prefs.getInt("TotalPotionCount", 0), 51);
    // Every use reports the running total; the store does not wait for a round number.
    EXPECT_EQ(online.reports,
              (std::vector<Report>{{"UnlockPotionAchievement", 50}, {"UnlockPotionAchievement", 51}}));

    // Flags are switched off one at a time to show that ending one effect leaves the other
    // running.
    store.SetDisableCriBall();
    EXPECT_FALSE(store.GetCriBall());
    EXPECT_TRUE(store.GetDoubleBall());
    store.SetDisableDoubleBall();
    EXPECT_FALSE(store.GetDoubleBall());
}

TEST(PlayDataManager, EveryBallSlotWriteIsReportedButAMergeIsNot) {
    StoreScene world;
    world.prefs.setInt("ItemBallInven5", 4);
    PlayDataManager& store = world.addSetUpStore();
    RecordingPlayAPI& online = world.addOnline();

    // A merge raises the slot's value by one, from 4 to 5, and sends no report.
    store.AddItemBallInven(5);
    EXPECT_EQ(store.GetItemBallInven(5), 5);
    EXPECT_TRUE(online.reports.empty());

    // Emptying a slot is a write like the others, so even score 0 is reported.
    store.SetItemBallInven(5, 0);
    EXPECT_EQ(store.GetItemBallInven(5), 0);
    EXPECT_EQ(online.reports, (std::vector<Report>{{"ReportMaxBallScore", 0}}));
}

// Existing progress is found only under these exact names.
TEST(PlayDataManager, EachOperationWritesItsOwnKey) {
    struct Case {
        std::function<void(PlayDataManager&)> act;
        std::string key;
    };
    // Arguments are picked to show how numbers enter the keys, including a negative one and
    // two-digit slots. AddExp(1) goes from 1 to 2 of 15, so no level is gained and Level is not
    // written.
    const Case cases[] = {
        {[](PlayDataManager& s) { s.AddGold(1); }, "Gold"},
        {[](PlayDataManager& s) { s.AddGem(1); }, "Gem"},
        {[](PlayDataManager& s) { s.AddLevel(); }, "Level"},
        {[](PlayDataManager& s) { s.AddExp(1); }, "Exp"},
        {[](PlayDataManager& s) { s.AddStageLevel(); }, "StageLelvel"},
        {[](PlayDataManager& s) { s.AddItemCount(3, 2); }, "Item3"},
        {[](PlayDataManager& s) { s.SetCatData(-2); }, "Cat-2"},
        {[](PlayDataManager& s) { s.SetObjectData(4); }, "Objects4"},
        {[](PlayDataManager& s) { s.SetItemBallInven(12, 3); }, "ItemBallInven12"},
        {[](PlayDataManager& s) { s.AddItemBallInven(39); }, "ItemBallInven39"},
        {[](PlayDataManager& s) { s.SetMapData(6); }, "Map"},
        {[](PlayDataManager& s) { s.AddPosionBuy(1); }, "Posion1"},
        {[](PlayDataManager& s) { s.AddSpendPotion(); }, "TotalPotionCount"},
        {[](PlayDataManager& s) { s.SetSkinIndex(2); }, "SkinIndex"},
        {[](PlayDataManager& s) { s.SetEquipItem(3, 0, 9); }, "Item3_0"},
        {[](PlayDataManager& s) { s.SetEquipSlot(2, 9); }, "EquipSlot2"},
        {[](PlayDataManager& s) { s.AddUpgradeLevel(1, 4); }, "Upgrades1_4"},
    };
    for (const Case& c : cases) {
        StoreScene world;
        PlayDataManager& store = world.addSetUpStore();
        c.act(store);
        // Compares the whole set of keys, so an extra key fails the test as surely as a missing
        // one. FirstCheck is there because the store counts as set up.
        EXPECT_EQ(world.prefs.keys(), (std::set<std::string>{"FirstCheck", c.key}));
        // Gold is the one value stored as a long; the others must remain ints, or their stored
        // type would change.
        EXPECT_EQ(world.prefs.isLong(c.key), c.key == "Gold") << c.key;
    }
}

TEST(PlayDataManager, ItemCountsAndEquipmentCellsNeverMeet) {
    StoreScene world;
    PlayDataManager& store = world.addSetUpStore();
    // The count lives under "Item3" and the cell under "Item3_0", so the alternating writes end at
    // 1 and 15.
    store.AddItemCount(3, 2);
    store.SetEquipItem(3, 0, 12);
    store.AddItemCount(3, -1);
    store.SetEquipItem(3, 0, 15);
    EXPECT_EQ(store.GetItemCount(3), 1);
    EXPECT_EQ(store.GetEquipItem(3, 0), 15);
    // "Item30" is what a cell key without the underscore would look like, so the cell's value must
    // not appear there.
    EXPECT_EQ(store.GetItemCount(30), 0);
}

TEST(PlayDataManager, UpgradeLevelsAreKeptPerKindAndNumber) {
    StoreScene world;
    PlayDataManager& store = world.addSetUpStore();
    store.AddUpgradeLevel(1, 4);
    store.AddUpgradeLevel(1, 4);
    EXPECT_EQ(store.GetUpgradeLevel(1, 4), 2);
    EXPECT_EQ(store.GetUpgradeLevel(0, 4), 0);
    // Numbers that merely begin or end with the same digits, such as 4 and 41 or 1 and 11, must
    // not share a level.
    EXPECT_EQ(store.GetUpgradeLevel(1, 41), 0);
    EXPECT_EQ(store.GetUpgradeLevel(11, 4), 0);
}

TEST(PlayDataManager, EquipSlotHoldsItsOwnValue) {
    StoreScene world;
    PlayDataManager& store = world.addSetUpStore();
    EXPECT_EQ(store.GetEquipSlot(2), 0);
    store.SetEquipItem(2, 0, 4);
    store.SetEquipSlot(2, 9);
    // The value 9 never stood in cell 0, and emptying that cell does not touch it: the slot is no
    // link to a cell.
    store.SetEquipItem(2, 0, 0);
    EXPECT_EQ(store.GetEquipSlot(2), 9);
    EXPECT_EQ(store.GetEquipSlot(1), 0);
}

TEST(PlayDataManager, WorldOwnershipAndChoicesReadBack) {
    StoreScene world;
    PlayDataManager& store = world.addSetUpStore();
    store.SetCatData(5);
    store.SetObjectData(2);
    store.SetMapData(7);
    store.SetSkinIndex(3);
    // For cats and objects the argument is part of the key and the stored value is 1. For map and
    // skin the argument is itself the value.
    EXPECT_EQ(store.GetCatData(5), 1);
    EXPECT_EQ(store.GetCatData(4), 0);
    EXPECT_EQ(store.GetObjectData(2), 1);
    EXPECT_EQ(store.GetObjectData(5), 0);
    EXPECT_EQ(store.GetMapData(), 7);
    EXPECT_EQ(store.GetSkinIndex(), 3);
}

}  // namespace
