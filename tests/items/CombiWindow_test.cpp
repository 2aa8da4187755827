/*
 * Drives the combination window, which trades four pieces of one star for one piece of the next
 * star. Apart from one, the tests go through the interface: they fill the store's cells, open the
 * equipment screen, tap a piece and open the window from its details. The exception calls the
 * window's methods directly, to reach states where the button is hidden or the cells have changed
 * since the window was drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "items/EquipmentTestScene.h"

namespace {

using items_test::EquipmentScene;

// Opens the equipment screen, taps the best piece of `type` and opens the combination window for its star.
void OpenCombination(EquipmentScene& world, int type) {
    // The list is sorted best first, so its front cell sets the star that the window shows. A
    // failed ASSERT returns from this helper but not from the calling test.
    world.click(*world.screens.openEquipButton);
    const auto cells = world.listPieces(type);
    ASSERT_FALSE(cells.empty());
    world.click(*cells.front());
    ASSERT_TRUE(world.screens.detailWindow->activeSelf());
    world.click(*world.screens.openCombiButton);
    ASSERT_TRUE(world.screens.combiPanel->activeSelf());
}

int StarOf(int value) { return GameDataManager::current->CalcStar(value); }

std::vector<int> Descending(std::vector<int> values) {
    // An ascending sort over reverse iterators leaves the values in descending order, the order of
    // the lists on screen.
    std::sort(values.rbegin(), values.rend());
    return values;
}

TEST(CombiWindow, FourPiecesOfAStarBecomeOneOfTheNext) {
    struct Case {
        int type;
        std::vector<int> cells;
        int star;
        std::vector<int> leftOver;
    };
    // In the last case the best piece is 8, a star 3 value. The window takes 8, 7, 6 and 6, one
    // star 4 piece is made, and 3 and 2 stay behind.
    const Case cases[] = {
        {0, {1, 2, 1, 2}, 1, {}},
        {3, {12, 13, 14, 12}, 5, {}},
        {1, {7, 3, 6, 8, 6, 2}, 3, {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.cells));
        EquipmentScene world;
        // The gems are there to show that combining costs none: the balance must still be 50 at
        // the end.
        world.store->AddGem(50);
        world.setCells(c.type, c.cells);
        OpenCombination(world, c.type);
        std::vector<int> ofStar;
        for (int value : Descending(c.cells)) {
            if (StarOf(value) == c.star) ofStar.push_back(value);
        }
        EXPECT_EQ(world.combiShown(), ofStar);
        ASSERT_TRUE(world.screens.combineButton->gameObject().activeSelf());

        world.click(*world.screens.combineButton);
        const std::vector<int> results = world.results();
        ASSERT_EQ(results.size(), 1u);
        // A star covers several values, so the made piece is read from the results and then added
        // to the expected list.
        const int made = results.front();
        EXPECT_EQ(StarOf(made), c.star + 1) << made;
        std::vector<int> expected = c.leftOver;
        expected.push_back(made);
        EXPECT_EQ(world.pieces(c.type), Descending(expected));
        EXPECT_TRUE(world.screens.resultPanel->activeSelf());
        // The screen behind shows the new list, and the window what is left of the star.
        EXPECT_EQ(EquipmentScene::valuesOf(world.listPieces(c.type)), Descending(expected));
        EXPECT_TRUE(world.combiShown().empty());
        EXPECT_FALSE(world.screens.combineButton->gameObject().activeSelf());
        EXPECT_EQ(world.store->GetGem(), 50);
    }
}

TEST(CombiWindow, CombineButtonOnlyForFourPiecesBelowSixStars) {
    struct Case {
        std::vector<int> cells;
        std::size_t shown;
        bool offered;
    };
    // The window shows at most four pieces: eight star 2 pieces still fill four places. Five star
    // 6 pieces fill none, as there is no higher star.
    const Case cases[] = {
        {{15, 16, 17, 15, 16}, 0, false},
        {{3, 4, 5}, 3, false},
        {{14, 13, 12}, 3, false},
        {{3, 4, 5, 3}, 4, true},
        {{3, 4, 5, 3, 5, 4, 4, 3}, 4, true},
    };
    constexpr int kType = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.cells));
        EquipmentScene world;
        world.setCells(kType, c.cells);
        OpenCombination(world, kType);
        EXPECT_EQ(world.combiShown().size(), c.shown);
        EXPECT_EQ(world.screens.combineButton->gameObject().activeSelf(), c.offered);
        if (c.offered) {
            continue;
        }
        // Where the button would be, a press changes nothing.
        world.click(*world.screens.combineButton);
        EXPECT_EQ(world.pieces(kType), Descending(c.cells));
        EXPECT_TRUE(world.results().empty());
    }
}

// A six-star piece has nothing to combine into; the window must not keep the
// pieces of the star it showed before.
TEST(CombiWindow, SixStarPieceShowsNoPiecesLeftFromAnEarlierStar) {
    EquipmentScene world;
    world.setCells(1, {3, 4, 3, 5, 16});
    world.click(*world.screens.openEquipButton);
    const auto cells = world.listPieces(1);
    ASSERT_EQ(EquipmentScene::valuesOf(cells), (std::vector<int>{16, 5, 4, 3, 3}));
    world.click(*cells[1]);
    world.click(*world.screens.openCombiButton);
    ASSERT_EQ(world.combiShown(), (std::vector<int>{5, 4, 3, 3}));
    world.click(*world.screens.closeCombiButton);
    world.click(*world.screens.closeDetailButton);

    // These cells were collected before the first window opened; the test relies on the list not
    // being rebuilt by opening and closing the windows.
    world.click(*cells[0]);
    ASSERT_EQ(world.screens.settingWindow->m_selectData, 16);
    world.click(*world.screens.openCombiButton);
    EXPECT_TRUE(world.combiShown().empty());
    EXPECT_FALSE(world.screens.combineButton->gameObject().activeSelf());
}

TEST(CombiWindow, CombineButtonFollowsWhatIsLeft) {
    EquipmentScene world;
    // Nine pieces allow two combinations: 9 - 4 leaves 5, of which four are shown, and 5 - 4
    // leaves 1, which is too few.
    world.fillCells(0, 1, 9);
    OpenCombination(world, 0);
    world.click(*world.screens.combineButton);
    EXPECT_EQ(world.combiShown(), std::vector<int>(4, 1));
    ASSERT_TRUE(world.screens.combineButton->gameObject().activeSelf());

    world.click(*world.screens.closeResultButton);
    world.click(*world.screens.combineButton);
    EXPECT_EQ(world.combiShown(), std::vector<int>{1});
    EXPECT_FALSE(world.screens.combineButton->gameObject().activeSelf());
    const std::vector<int> held = world.pieces(0);
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(StarOf(held[0]), 2);
    EXPECT_EQ(StarOf(held[1]), 2);
    EXPECT_EQ(held[2], 1);
}

TEST(CombiWindow, CombineWithoutFourPiecesOfANextStarDoesNothing) {
    struct Case {
        std::vector<int> cells;
        int star;
        int removedCell;  // emptied after the window was drawn; -1 for none
    };
    // In the second case clearing cell 0 leaves 4, 5 and 3 of star 2 plus a 9 of star 4. Four
    // pieces remain but three have the wanted star, so counting filled cells would wrongly allow
    // the combination.
    const Case cases[] = {
        {{3, 4, 5, 3}, 2, 1},
        {{3, 4, 5, 3, 9}, 2, 0},
        {{15, 16, 17, 15}, 6, -1},
        // Empty cells have star 0; they are no pieces.
        {{3}, 0, -1},
    };
    constexpr int kType = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(c.cells) << " star " << c.star);
        EquipmentScene world;
        world.setCells(kType, c.cells);
        CombiWindow& window = *world.screens.combiWindow;
        window.OnCombiRefresh(kType, c.star);
        if (c.removedCell >= 0) {
            world.store->SetEquipItem(kType, c.removedCell, 0);
        }
        // Taken after the cell is cleared, so the comparison shows what the click alone did.
        const std::vector<int> before = world.cells(kType);
        window.OnCombiClick();
        world.step();
        EXPECT_EQ(world.cells(kType), before);
        EXPECT_TRUE(world.results().empty());
        EXPECT_FALSE(world.screens.resultPanel->activeSelf());
    }
}

TEST(CombiWindow, AConsumedEquippedPieceStaysEquippedWithoutAMark) {
    EquipmentScene world;
    world.setCells(0, {2, 1, 1, 1});
    // All four pieces are star 1, so the equipped 2 is consumed and the new piece has a value from
    // 3 to 5. No cell matches the equip slot any more, and the list has nothing to mark.
    world.store->SetEquipSlot(0, 2);
    OpenCombination(world, 0);
    world.click(*world.screens.combineButton);
    EXPECT_EQ(world.store->GetEquipSlot(0), 2);
    const auto cells = world.listPieces(0);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells.front()->ItemText->text(), "Head");
    EXPECT_EQ(world.screens.equippedRow[0]->m_data, 2);
}

}  // namespace
