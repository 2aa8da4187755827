// The automatic player's decisions, as tables of what the screen shows and what it does.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "autoplay/AutoplayPolicy.h"

namespace autoplay {
namespace {

// Eight attack slots, then storage.
std::vector<int> Strip(std::vector<int> attack, std::vector<int> storage = {}) {
    // Padding with 0, which marks an empty slot, makes storage begin at index kAttackSlots however
    // few attack balls a case names. With eight attack slots, Strip({5, 2}, {0, 2}) puts the
    // stored 2 at index 9.
    attack.resize(kAttackSlots, 0);
    attack.insert(attack.end(), storage.begin(), storage.end());
    return attack;
}

// `expected` reads as {from, to}: SlotDrag{2, 0} drags slot 2 onto slot 0. nullopt means there is
// nothing to merge.
struct MergeCase {
    std::string name;
    std::vector<int> levels;
    std::optional<SlotDrag> expected;
};

// The level decides before the position does. In "the lowest level first" the 4s lie in slots 0
// and 1 and the 2s in slots 2 and 8, yet the 2s go first, as SlotDrag{8, 2}. Three equal balls
// give one drag, the last onto the first, and leave the middle one alone.
TEST(AutoplayPolicy, ChooseMergeTakesTheLowestPairAndLandsOnTheFirstSlot) {
    const std::vector<MergeCase> cases{
        {"nothing twice", Strip({1, 2, 3}, {4, 5}), std::nullopt},
        {"an empty strip", Strip({}), std::nullopt},
        {"two attack slots, the later onto the earlier", Strip({3, 0, 3}), SlotDrag{2, 0}},
        {"storage onto the attack slot", Strip({5, 2}, {0, 2}), SlotDrag{9, 1}},
        {"the lowest level first", Strip({4, 4, 2}, {2, 1}), SlotDrag{8, 2}},
        {"of three the last onto the first", Strip({}, {1, 1, 1}), SlotDrag{10, 8}},
        {"empty slots are no pair", Strip({0, 0, 7}), std::nullopt},
    };
    for (const MergeCase& c : cases) {
        // The name is streamed because the cases share one line, and a failure would otherwise not
        // tell which row broke. EXPECT lets the rows after it still run.
        EXPECT_EQ(ChooseMerge(c.levels), c.expected) << c.name;
    }
}

// `damage` is indexed by level: in {0, 1, 42, 3, 4} a level 2 ball throws 42. With an empty table,
// or a level past its end, the level itself counts as the damage.
struct SwapCase {
    std::string name;
    std::vector<int> levels;
    std::vector<std::int64_t> damage;
    std::optional<SlotDrag> expected;
};

// A swap needs a stored ball strictly harder than the weakest attack slot, so a stored 5 does not
// replace a 5. An empty slot is weaker than any ball: seven 3s leave slot 7 at 0, and the stored 2
// goes there. Among equally weak slots the last is taken, which is why eight 4s give slot 7.
TEST(AutoplayPolicy, ChooseSwapPutsTheHardestStorageBallOnTheWeakestAttackSlot) {
    const std::vector<SwapCase> cases{
        {"into an empty attack slot first", Strip({3, 3, 3, 3, 3, 3, 3}, {2}), {}, SlotDrag{8, 7}},
        {"the best of storage onto the weakest",
         Strip({5, 6, 2, 6, 6, 6, 6, 6}, {3, 4, 1}),
         {},
         SlotDrag{9, 2}},
        {"no storage ball is better", Strip({5, 5, 5, 5, 5, 5, 5, 5}, {4, 5}), {}, std::nullopt},
        {"nothing in storage", Strip({1}), {}, std::nullopt},
        // An upgraded level 2 throws 2 + 2 × 2 × 10 = 42, more than a fresh level 4.
        {"upgrades count, not levels", Strip({2, 2, 2, 2, 2, 2, 2, 2}, {4}), {0, 1, 42, 3, 4}, std::nullopt},
        {"an upgraded ball is the better one",
         Strip({4, 4, 4, 4, 4, 4, 4, 4}, {2}),
         {0, 1, 42, 3, 4},
         SlotDrag{8, 7}},
        {"levels past the table throw their level",
         Strip({9, 9, 9, 9, 9, 9, 9, 9}, {12}),
         {0, 1},
         SlotDrag{8, 7}},
    };
    for (const SwapCase& c : cases) {
        EXPECT_EQ(ChooseSwap(c.levels, c.damage), c.expected) << c.name;
    }
}

// `gold` is what the player has to spend, and `expected` is the whole offer, so a match covers its
// price and level as well as its row.
struct UpgradeCase {
    std::string name;
    std::vector<UpgradeOffer> offers;
    std::vector<int> levels;
    std::int64_t gold;
    std::optional<UpgradeOffer> expected;
};

// Rows are ranked by the average price of one success, price × 100 / (100 − level), but paid for
// at the plain price. With 1000 gold buff4 wins, as 900 × 100 / 94 is about 957 against
// ball3Late's 1000. With 150 gold buff4 is out of reach, while ball3Late's plain 100 can still be
// paid.
TEST(AutoplayPolicy, ChooseUpgradeBuysTheCheapestUsefulRowItCanPay) {
    // By position: 0 for a ball row or 1 for a buff row, the ball level or buff number, the price,
    // the upgrade level, which is also the percent chance of failure, and whether the row is at
    // its maximum.
    const UpgradeOffer ball3{0, 3, 60, 3, false};
    const UpgradeOffer ball5{0, 5, 40, 0, false};
    const UpgradeOffer ball7{0, 7, 10, 0, false};
    // A buff row needs no matching ball: no slot holds a level 1, yet this one wins when it is the
    // cheapest.
    const UpgradeOffer buff1{1, 1, 50, 1, false};
    // At 5 gold this would be the cheapest row, so it is the last field alone that rules it out.
    const UpgradeOffer buff2Maxed{1, 2, 5, 50, true};
    // 100 at level 90 fails nine times in ten: 1000 on average.
    const UpgradeOffer ball3Late{0, 3, 100, 90, false};
    const UpgradeOffer buff4{1, 4, 900, 6, false};
    // The 7 lands in storage at index 8, which makes ball7 useless here although its price of 10
    // is the lowest of the ball rows.
    const std::vector<int> attack = Strip({3, 5}, {7});
    const std::vector<UpgradeCase> cases{
        {"the cheapest held in an attack slot", {ball3, ball5, buff1}, attack, 1000, ball5},
        {"a level only in storage is no use", {ball7, ball3}, attack, 1000, ball3},
        {"what the gold cannot pay is passed over", {ball3Late, buff4}, attack, 150, ball3Late},
        {"a buff when it is the cheapest", {ball3, buff1}, attack, 1000, buff1},
        {"a row at its maximum is never bought", {buff2Maxed, ball3}, attack, 1000, ball3},
        {"the chance of failure counts", {ball3Late, buff4}, attack, 1000, buff4},
        {"too little gold for any", {ball3, ball5, buff1}, attack, 39, std::nullopt},
        {"exactly the price is enough", {ball5}, attack, 40, ball5},
    };
    for (const UpgradeCase& c : cases) {
        EXPECT_EQ(ChooseUpgrade(c.offers, c.levels, c.gold), c.expected) << c.name;
    }
}

// An `equipped` of 0 stands for nothing worn. Where a case lists pieces, they and the empty cells
// add up to 60.
EquipTypeView Type(int equipped, int emptyCells, std::vector<EquipPiece> pieces = {}) {
    return EquipTypeView{equipped, emptyCells, std::move(pieces)};
}

// `types` is ordered by type index, and DrawChoice holds that index and whether ten are drawn at
// once.
struct DrawCase {
    std::string name;
    int gems;
    std::vector<EquipTypeView> types;
    std::optional<DrawChoice> expected;
};

// One draw needs 100 gems and ten need 900, and ten also need ten empty cells: 1000 gems with 9
// cells left still give a single draw. When all four types are equal the choice is index 1, not
// index 0, so ties do not simply go to the first.
TEST(AutoplayPolicy, ChooseDrawGoesForTheWeakestTypeWithRoom) {
    const std::vector<DrawCase> cases{
        {"too few gems", 99, {Type(0, 60), Type(0, 60), Type(0, 60), Type(0, 60)}, std::nullopt},
        {"one draw, ties to the weapon",
         100,
         {Type(0, 60), Type(0, 60), Type(0, 60), Type(0, 60)},
         DrawChoice{1, false}},
        {"ten when the gems allow",
         900,
         {Type(0, 60), Type(0, 60), Type(0, 60), Type(0, 60)},
         DrawChoice{1, true}},
        {"the weakest equipped type",
         100,
         {Type(4, 60), Type(7, 60), Type(2, 60), Type(3, 60)},
         DrawChoice{2, false}},
        {"one when fewer than ten cells are left",
         1000,
         {Type(5, 60), Type(1, 9), Type(5, 60), Type(5, 60)},
         DrawChoice{1, false}},
        {"a full type is skipped",
         100,
         {Type(4, 60), Type(1, 0), Type(5, 60), Type(6, 60)},
         DrawChoice{0, false}},
        {"every type full", 5000, {Type(0, 0), Type(0, 0), Type(0, 0), Type(0, 0)}, std::nullopt},
    };
    for (const DrawCase& c : cases) {
        EXPECT_EQ(ChooseDraw(c.gems, c.types), c.expected) << c.name;
    }
}

// Pieces are compared by their first number, and an equal one is not better: an 8 does not replace
// an equipped 8.
TEST(AutoplayPolicy, ChooseEquipTakesTheBestPieceBetterThanTheEquippedOne) {
    const std::vector<EquipTypeView> nothingBetter{Type(8, 58, {{8, 3}, {3, 2}}), Type(0, 60),
                                                   Type(5, 59, {{5, 2}}), Type(0, 60)};
    EXPECT_EQ(ChooseEquip(nothingBetter), std::nullopt);

    // Type 2 wears a 2 and holds both a 6 and a 9 that beat it. The 9 is chosen although it is
    // listed before the 6, so order in the bag does not matter.
    const std::vector<EquipTypeView> betterArmor{Type(8, 58, {{8, 3}}), Type(0, 60),
                                                 Type(2, 57, {{1, 1}, {9, 4}, {6, 3}}), Type(0, 60)};
    EXPECT_EQ(ChooseEquip(betterArmor), (EquipChoice{2, 9}));

    const std::vector<EquipTypeView> firstEquip{Type(0, 59, {{2, 1}}), Type(0, 60), Type(0, 60), Type(0, 60)};
    EXPECT_EQ(ChooseEquip(firstEquip), (EquipChoice{0, 2}));
}

// The second number of a piece is its stars, and CombineChoice holds the type index and the stars
// to combine.
TEST(AutoplayPolicy, ChooseCombineNeedsFourOfOneStarBelowTheTop) {
    const EquipPiece one{1, 1}, two{4, 2}, six{16, 6};
    // The two types hold four one-stars between them, but neither holds four by itself, and pieces
    // of different types do not add up.
    EXPECT_EQ(ChooseCombine(std::vector{Type(0, 57, {one, one, one}), Type(0, 56, {two, two, two, one})}),
              std::nullopt);
    EXPECT_EQ(ChooseCombine(std::vector{Type(0, 56, {six, six, six, six})}), std::nullopt)
        << "six stars make nothing";
    // Type 0 holds four two-stars and type 1 four one-stars: the one-stars go first.
    EXPECT_EQ(
        ChooseCombine(std::vector{Type(0, 56, {two, two, two, two}), Type(0, 55, {one, two, one, one, one})}),
        (CombineChoice{1, 1}));
}

// Each false case breaks one condition and keeps the other two, so none of the three can be
// dropped unnoticed.
TEST(AutoplayPolicy, ShouldUsePotionWhenReadyStockedAndFighting) {
    EXPECT_TRUE(ShouldUsePotion(true, 1, true));
    EXPECT_FALSE(ShouldUsePotion(false, 5, true)) << "still running";
    EXPECT_FALSE(ShouldUsePotion(true, 0, true)) << "none left";
    EXPECT_FALSE(ShouldUsePotion(true, 3, false)) << "nothing to hit";
}

}  // namespace
}  // namespace autoplay
