/*
 * Checks the equipment shop, where one draw costs 100 gems, ten cost 900 and a list holds 60
 * pieces. The button tests compare the store, the result panel and the gem label after draws that
 * go through or are refused. The last two tests call the shop's steps directly: a roll from 0 to
 * 999 picks a star, and the star picks a value from its band.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "items/EquipmentTestScene.h"

namespace {

using items_test::EquipmentScene;

// One limit case: the state before the draw, whether it goes through, and the gems left. A refused
// draw leaves the gems as they were.
struct DrawCase {
    int gems;
    int filledCells;
    bool draws;
    int gemsAfter;
};

// A shop with `gems` and the first `filledCells` cells of `type` holding value 1, opened by its button.
void OpenShop(EquipmentScene& world, int type, const DrawCase& c) {
    world.store->AddGem(c.gems);
    world.fillCells(type, 1, c.filledCells);
    world.click(*world.screens.openShopButton);
    ASSERT_TRUE(world.screens.shopWindow->activeSelf());
    // A marker no gem count can match: if it is still there afterwards, the label was not
    // refreshed.
    world.gemText->setText("before");
}

TEST(EquipShop, OneDrawAtTheGemAndCellLimits) {
    // With 59 cells full the draw takes the last of the 60; with 60 full even 250 gems do not buy
    // one.
    const DrawCase cases[] = {
        {99, 0, false, 99},
        {100, 59, true, 0},
        {100, 0, true, 0},
        {250, 60, false, 250},
    };
    constexpr int kType = 2;
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gems << " gems, " << c.filledCells << " cells full");
        EquipmentScene world;
        OpenShop(world, kType, c);
        world.click(*world.screens.drawOne[kType]);

        EXPECT_EQ(world.store->GetGem(), c.gemsAfter);
        const std::vector<int> held = world.pieces(kType);
        EXPECT_EQ(held.size(), static_cast<std::size_t>(c.filledCells + (c.draws ? 1 : 0)));
        EXPECT_EQ(world.screens.resultPanel->activeSelf(), c.draws);
        EXPECT_EQ(world.gemText->text(), c.draws ? std::to_string(c.gemsAfter) : "before");
        if (c.draws) {
            // The first filledCells cells are taken, so the new piece lands at exactly that index.
            const int drawn = world.store->GetEquipItem(kType, c.filledCells);
            EXPECT_GE(drawn, 1);
            EXPECT_LE(drawn, 17);
            EXPECT_EQ(world.results(), std::vector<int>{drawn});
        } else {
            EXPECT_TRUE(world.results().empty());
        }
        EXPECT_TRUE(world.pieces(kType + 1).empty());
    }
}

TEST(EquipShop, OneDrawIntoAFullListClearsTheResultsAndHidesThePanel) {
    EquipmentScene world;
    // The balance tells paid draws from refused ones: 300 falls to 200, stays there for the full
    // type 1, falls to 100, and stays again.
    world.store->AddGem(300);
    world.fillCells(1, 9, 60);
    world.click(*world.screens.openShopButton);
    world.click(*world.screens.drawOne[0]);
    ASSERT_EQ(world.results().size(), 1u);
    world.click(*world.screens.closeResultButton);
    ASSERT_FALSE(world.screens.resultPanel->activeSelf());

    world.click(*world.screens.drawOne[1]);
    EXPECT_EQ(world.store->GetGem(), 200);
    EXPECT_TRUE(world.results().empty());
    EXPECT_FALSE(world.screens.resultPanel->activeSelf());
    EXPECT_EQ(world.pieces(1), std::vector<int>(60, 9));

    // Called while the panel still shows earlier results, it hides it.
    world.click(*world.screens.drawOne[0]);
    ASSERT_TRUE(world.screens.resultPanel->activeSelf());
    world.screens.shop->OnClickOne(1);
    world.step();
    EXPECT_FALSE(world.screens.resultPanel->activeSelf());
    EXPECT_TRUE(world.results().empty());
    EXPECT_EQ(world.store->GetGem(), 100);
}

TEST(EquipShop, TenDrawsAtTheGemAndCellLimits) {
    // Ten draws are all or nothing: 50 full cells leave just enough room, and 51 refuse the draw
    // although nine cells are free.
    const DrawCase cases[] = {
        {900, 50, true, 0},
        {2000, 0, true, 1100},
        {899, 0, false, 899},
        {900, 51, false, 900},
    };
    constexpr int kType = 3;
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gems << " gems, " << c.filledCells << " cells full");
        EquipmentScene world;
        OpenShop(world, kType, c);
        world.click(*world.screens.drawTen[kType]);

        EXPECT_EQ(world.store->GetGem(), c.gemsAfter);
        EXPECT_EQ(world.screens.resultPanel->activeSelf(), c.draws);
        EXPECT_EQ(world.gemText->text(), c.draws ? std::to_string(c.gemsAfter) : "before");
        const std::vector<int> cells = world.cells(kType);
        std::vector<int> drawn(cells.begin() + c.filledCells, cells.end());
        // Zeros are the cells still empty. Removing them keeps the order of the rest, which the
        // comparison with the results needs.
        drawn.erase(std::remove(drawn.begin(), drawn.end(), 0), drawn.end());
        if (!c.draws) {
            EXPECT_TRUE(drawn.empty());
            EXPECT_TRUE(world.results().empty());
            continue;
        }
        // Ten pieces, stored in the order they are shown.
        ASSERT_EQ(drawn.size(), 10u);
        EXPECT_EQ(world.results(), drawn);
        for (int value : drawn) {
            EXPECT_GE(value, 1);
            EXPECT_LE(value, 17);
        }
    }
}

TEST(EquipShop, RollPicksTheStarBandFromTheThousand) {
    struct Case {
        int roll;
        int star;
    };
    // Both ends of the six bands are tried: 0 to 2 gives star 6, 3 to 4 star 5, 5 to 26 star 4, 27
    // to 500 star 3, 501 to 800 star 2 and 801 to 999 star 1.
    const Case cases[] = {{0, 6},  {2, 6},   {3, 5},   {4, 5},   {5, 4},   {26, 4},
                          {27, 3}, {500, 3}, {501, 2}, {800, 2}, {801, 1}, {999, 1}};
    EquipmentScene world;
    auto* rules = GameDataManager::current.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        // The predicate accepts a generator whose next draw from 0 to 999 is the wanted roll, so
        // GetItemStar has to make that same draw first.
        world.arrangeDraws([&c](engine::Random& probe) { return probe.rangeInclusive(0, 999) == c.roll; });
        const int value = world.screens.shop->GetItemStar();
        EXPECT_EQ(rules->CalcStar(value), c.star) << "value " << value;
    }
}

TEST(EquipShop, StarToItemCoversEachBandAndNothingElse) {
    struct Case {
        int star;
        std::set<int> values;
    };
    // Stars outside 1 to 6 give 0, the value of an empty cell. INT_MIN catches arithmetic done
    // before the range check, since subtracting 1 from it overflows.
    const Case cases[] = {
        {1, {1, 2}},       {2, {3, 4, 5}}, {3, {6, 7, 8}}, {4, {9, 10, 11}}, {5, {12, 13, 14}},
        {6, {15, 16, 17}}, {0, {0}},       {7, {0}},       {-1, {0}},        {INT_MIN, {0}},
    };
    EquipmentScene world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        std::set<int> seen;
        // With three equally likely values, 200 draws miss one of them with a chance of about 3 *
        // (2/3)^200, which is practically zero.
        for (int draw = 0; draw < 200; ++draw) {
            seen.insert(world.screens.shop->GetStarToItem(c.star));
        }
        EXPECT_EQ(seen, c.values);
    }
}

}  // namespace
