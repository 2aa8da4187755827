/*
 * Pins down the equipment lists of the progress store: sixty cells for each type, where 0 is an
 * empty cell and another value is a piece with a star rank and a bonus. The tests write cells
 * straight into the preferences and read them back through the store, so the key format and the
 * reading are checked along with the operation. The equipped piece is held apart from the cells.
 * Table cases build a fresh scene each, so nothing carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "rules_scene.h"

namespace {

// Valid cells are 0 to 59; the counting test writes a cell 60 to show that it is ignored.
constexpr int kCells = 60;
// The list most tests work on. Its neighbour, kType + 1, shows that sorting leaves other types
// alone.
constexpr int kType = 2;

// Has to match the keys the store itself uses: CellKey(2, 7) is "Item2_7".
std::string CellKey(int type, int cell) { return "Item" + std::to_string(type) + "_" + std::to_string(cell); }

// Adds whole-list writing and reading to the rules scene, which supplies `prefs`, `store` and
// `runtime`.
struct EquipScene : RulesScene {
    // Cells 0 to values.size() - 1 of `type`; the rest stay unwritten.
    void setCells(int type, const std::vector<int>& values) {
        for (std::size_t cell = 0; cell < values.size(); ++cell) {
            // Goes past the store, so a test can set up any list without relying on the store's
            // own setters.
            prefs.setInt(CellKey(type, static_cast<int>(cell)), values[cell]);
        }
    }
    std::vector<int> cells(int type) {
        std::vector<int> values;
        // Reads through the store, where a cell that was never written comes back as 0.
        for (int cell = 0; cell < kCells; ++cell) values.push_back(store.GetEquipItem(type, cell));
        return values;
    }
};

// 60 cells, empty but for the (cell, value) pairs given.
std::vector<int> Cells(std::initializer_list<std::pair<int, int>> held) {
    std::vector<int> values(kCells, 0);
    for (auto [cell, value] : held) values[static_cast<std::size_t>(cell)] = value;
    return values;
}

// `front` followed by zeros up to 60 cells.
std::vector<int> Padded(std::vector<int> front) {
    front.resize(kCells, 0);
    return front;
}

TEST(PlayDataManagerEquip, SortingPacksTheListHighestFirst) {
    struct Case {
        std::vector<int> before;
        std::vector<int> after;
    };
    std::vector<int> full;
    // Values 1 to 17 over and over: 60 cells are three full rounds and nine more, so 1 to 9 appear
    // four times and 10 to 17 three times. Sorting must keep every duplicate.
    for (int cell = 0; cell < kCells; ++cell) full.push_back(cell % 17 + 1);
    std::vector<int> fullSorted = full;
    // Sorting through reverse iterators puts the highest value first.
    std::sort(fullSorted.rbegin(), fullSorted.rend());
    const Case cases[] = {
        {{0, 4, 0, 12, 4}, {12, 4, 4}},
        {{}, {}},
        {Cells({{58, 1}, {59, 17}}), {17, 1}},
        {full, fullSorted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before));
        EquipScene world;
        world.setCells(kType, c.before);
        world.store.Sorting(kType);
        EXPECT_EQ(world.cells(kType), Padded(c.after));
        // Every cell is written, the empty ones with 0.
        for (int cell = 0; cell < kCells; ++cell) EXPECT_TRUE(world.prefs.hasKey(CellKey(kType, cell)));
        // The next type's list must still read as sixty empty cells.
        EXPECT_EQ(world.cells(kType + 1), Padded({}));
    }
}

TEST(PlayDataManagerEquip, FindEmptySlotAddFillsTheFirstEmptyCellOnly) {
    struct Case {
        int emptyCell;  // -1: none
        bool stored;
    };
    for (const Case c : {Case{0, true}, Case{7, true}, Case{59, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.emptyCell);
        EquipScene world;
        // A full list with at most one hole, so the cell that gets filled can only be the one
        // named; for -1 the list stays full and must come back unchanged.
        std::vector<int> before(kCells, 3);
        if (c.emptyCell >= 0) before[static_cast<std::size_t>(c.emptyCell)] = 0;
        world.setCells(kType, before);
        EXPECT_EQ(world.store.FindEmptySlotAdd(kType, 16), c.stored);
        std::vector<int> expected = before;
        if (c.stored) expected[static_cast<std::size_t>(c.emptyCell)] = 16;
        EXPECT_EQ(world.cells(kType), expected);
    }
    // Two adds in a row: the second has to see the first one's write, so 9 goes into cell 1 and 2
    // into cell 2.
    EquipScene world;
    world.setCells(kType, {5, 0, 0});
    EXPECT_TRUE(world.store.FindEmptySlotAdd(kType, 9));
    EXPECT_TRUE(world.store.FindEmptySlotAdd(kType, 2));
    EXPECT_EQ(world.cells(kType), Padded({5, 9, 2}));
}

TEST(PlayDataManagerEquip, EmptyCellsAreCountedOverTheSixty) {
    EquipScene world;
    // Cells never written count as empty.
    EXPECT_EQ(world.store.GetEmptyItemSlotCheck(kType), 60);
    world.setCells(kType, std::vector<int>(57, 4));
    EXPECT_EQ(world.store.GetEmptyItemSlotCheck(kType), 3);
    // Two pieces among gaps leave 60 - 2 = 58; the padding zeros are written cells and count like
    // unwritten ones.
    world.setCells(kType, Padded({0, 0, 0, 17, 0, 1}));
    EXPECT_EQ(world.store.GetEmptyItemSlotCheck(kType), 58);
    // Cell 60 is no cell of the list.
    world.setCells(kType, std::vector<int>(kCells, 1));
    // With all sixty cells taken, a count that ran one cell too far would give 1 instead of 0.
    world.prefs.setInt(CellKey(kType, 60), 0);
    EXPECT_EQ(world.store.GetEmptyItemSlotCheck(kType), 0);
}

TEST(PlayDataManagerEquip, FindStarItemListsTheValuesOfOneStarInCellOrder) {
    struct Case {
        std::vector<int> cells;
        int star;
        std::vector<int> found;
    };
    // The ranks these cases rest on: values 1 and 2 have one star, 3 to 5 have two, 15 to 17 have
    // six, while 14 has neither three nor six.
    const Case cases[] = {
        {{1, 3, 2, 5, 9, 4, 0, 3}, 2, {3, 5, 4, 3}},
        {{1, 3, 2, 5, 9, 4, 0, 3}, 1, {1, 2}},
        {{15, 14, 17, 16}, 6, {15, 17, 16}},
        {{15, 14, 17, 16}, 3, {}},
        // An empty cell has star 0.
        {std::vector<int>(57, 8), 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(c.cells) << " star " << c.star);
        EquipScene world;
        world.setCells(kType, c.cells);
        // Bound as a reference so that the address check below can tell the shared list from a
        // copy.
        const std::vector<std::int32_t>& found = world.store.FindStarItem(kType, c.star);
        EXPECT_EQ(std::vector<int>(found.begin(), found.end()), c.found);
        // The shared scratch list itself, not a copy.
        EXPECT_EQ(&found, &world.store.SortTmpList);
        EXPECT_EQ(world.cells(kType), Padded(c.cells));
    }
}

TEST(PlayDataManagerEquip, FindStarItemDeleteEmptiesTheFirstFourOfThatStarInPlace) {
    struct Case {
        std::vector<int> before;
        int star;
        std::vector<int> after;
    };
    // Four is a limit and not a condition: with only two one-star pieces both go. The cells around
    // them keep their places, since nothing is packed together afterwards.
    const Case cases[] = {
        // Five two-star pieces in cells 3, 8, 9, 20 and 41: the one in 41 stays.
        {Cells({{0, 1}, {1, 6}, {2, 9}, {3, 3}, {8, 4}, {9, 5}, {20, 5}, {41, 4}}), 2,
         Cells({{0, 1}, {1, 6}, {2, 9}, {41, 4}})},
        {Padded({2, 1, 7}), 1, Padded({0, 0, 7})},
        {Padded({2, 1, 7}), 3, Padded({2, 1, 0})},
        {Padded({2, 1, 7}), 4, Padded({2, 1, 7})},
        // Star 0 matches only empty cells, which stay as they are.
        {Padded({0, 2, 0}), 0, Padded({0, 2, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(c.before) << " star " << c.star);
        EquipScene world;
        world.setCells(kType, c.before);
        world.store.FindStarItemDelete(kType, c.star);
        EXPECT_EQ(world.cells(kType), c.after);
    }
}

// The equip slot stores the piece's value, not its cell, so emptying cell 0 leaves the bonus
// standing: value 3 at 2 percent each is 0.06.
TEST(PlayDataManagerEquip, EmptyingTheEquippedPieceLeavesTheEquipSlot) {
    EquipScene world;
    world.setCells(kType, {3});
    world.store.SetEquipSlot(kType, 3);
    world.store.FindStarItemDelete(kType, 2);
    EXPECT_EQ(world.store.GetEquipItem(kType, 0), 0);
    EXPECT_EQ(world.store.GetEquipSlot(kType), 3);
    EXPECT_FLOAT_EQ(world.store.GetCurrentEquipState(kType), 0.06f);
}

TEST(PlayDataManagerEquip, BonusValuesByTypeAndValue) {
    struct Case {
        int type;
        int value;
        int percent;
        float fraction;
        std::string text;
    };
    // The percent is the value times a step for its type: 5 for type 0, 15 for type 1, 2 for types
    // 2 and 3. So type 1 with value 7 gives 105. Other types give 0 and an empty text.
    const Case cases[] = {
        {0, 5, 25, 0.25f, "Critical Damage 25%"},
        {0, 0, 0, 0.0f, "Critical Damage 0%"},
        {1, 7, 105, 1.05f, "Damage 105%"},
        {2, 9, 18, 0.18f, "Critical % 18%"},
        {3, 2, 4, 0.04f, "Get gold 4%"},
        {3, 10, 20, 0.2f, "Get gold 20%"},
        {4, 10, 0, 0.0f, ""},
        {5, 7, 0, 0.0f, ""},
        {-1, 7, 0, 0.0f, ""},
        // Beyond 32 bits the percent sticks at the top; the text tells the whole product.
        {1, INT_MAX, INT_MAX, 15.0f * static_cast<float>(INT_MAX) * 0.01f, "Damage 32212254705%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " value " << c.value);
        EquipScene world;
        // GetCurrentEquipState takes the value from the equip slot, while the two calls beside it
        // get the value as an argument.
        world.store.SetEquipSlot(c.type, c.value);
        EXPECT_EQ(world.store.GetEquipState(c.type, c.value), c.percent);
        EXPECT_FLOAT_EQ(world.store.GetCurrentEquipState(c.type), c.fraction);
        EXPECT_EQ(world.store.GetEquipStateString(c.type, c.value), c.text);
    }
}

TEST(PlayDataManagerEquip, BonusTextFollowsTheDeviceLanguage) {
    EquipScene world;
    // The language changes after the store is set up, so the text has to be chosen at the call;
    // the number is the same 7 * 15 = 105.
    world.runtime.device().setLanguage("ko");
    EXPECT_EQ(world.store.GetEquipStateString(1, 7), "장풍 데미지 105%");
}

}  // namespace
