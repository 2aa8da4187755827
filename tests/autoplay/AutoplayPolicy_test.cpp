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
    // Missing attack balls become 0, an empty slot, so the first stored ball is at index 8 in
    // every case below. The expected drags count on that.
    attack.resize(kAttackSlots, 0);
    attack.insert(attack.end(), storage.begin(), storage.end());
    return attack;
}

// `damage` gives what a ball of each level throws, indexed by level. An empty table makes a ball
// throw its level, so the next level is then harder and a pair is worth merging.
struct MergeCase {
    std::string name;
    std::vector<int> levels;
    std::vector<std::int64_t> damage;
    std::optional<SlotDrag> expected;
};

// A pair merges when the next level throws at least as hard, or when both balls are spare because
// harder or equal ones already fill the attack slots. Otherwise the pair is kept and the next
// level up is tried: with upgradedTwo the 2s stay, since 42 beats 3, and the 3s in slots 8 and 9
// merge, since 4 beats 3.
TEST(AutoplayPolicy, ChooseMergeTakesTheLowestPairWorthMerging) {
    // A level 2 upgraded ten times throws 2 + 2 × 2 × 10 = 42; a fresh level 3 throws 3.
    const std::vector<std::int64_t> upgradedTwo{0, 1, 42, 3, 4};
    // Ten upgraded 2s fill eight attack slots and leave a pair to merge, while nine leave one
    // ball, and a merge would cost a thrower. With a 9 throwing 100 in storage, that ball claims
    // one attack place, seven of the nine 2s keep theirs, and the 2s in slots 7 and 8 become the
    // spare pair. In the case before it the 9s stay as well, because a level 10 throws 1070
    // against their 1341.
    const std::vector<MergeCase> cases{
        {"nothing twice", Strip({1, 2, 3}, {4, 5}), {}, std::nullopt},
        {"an empty strip", Strip({}), {}, std::nullopt},
        {"two attack slots, the later onto the earlier", Strip({3, 0, 3}), {}, SlotDrag{2, 0}},
        {"storage onto the attack slot", Strip({5, 2}, {0, 2}), {}, SlotDrag{9, 1}},
        {"the lowest level first", Strip({4, 4, 2}, {2, 1}), {}, SlotDrag{8, 2}},
        {"of three the last onto the first", Strip({}, {1, 1, 1}), {}, SlotDrag{10, 8}},
        {"empty slots are no pair", Strip({0, 0, 7}), {}, std::nullopt},
        {"an upgraded level is kept, the next merges", Strip({2, 2, 2}, {3, 3}), upgradedTwo, SlotDrag{9, 8}},
        {"its surplus merges, in storage", Strip({2, 2, 2, 2, 2, 2, 2, 2}, {2, 2}), upgradedTwo,
         SlotDrag{9, 8}},
        {"a surplus is more than the attack slots and a pair", Strip({2, 2, 2, 2, 2, 2, 2, 2}, {2}),
         upgradedTwo, std::nullopt},
        {"an upgraded next level draws merges", Strip({1, 1}), {0, 1, 5}, SlotDrag{1, 0}},
        // What the merge makes throws no harder, but one ball frees a slot.
        {"levels of equal damage merge", Strip({3, 0, 3}), {0, 1, 2, 9, 9}, SlotDrag{2, 0}},
        {"a next level one weaker does not", Strip({3, 3}, {}), {0, 1, 2, 9, 8, 8, 8, 8, 8}, std::nullopt},
        // Level 4 upgraded past level 5, but the eight level 9s throw harder still.
        {"a kept level that could never throw merges",
         Strip({9, 9, 9, 9, 9, 9, 9, 9}, {4, 4}),
         {0, 1, 2, 3, 764, 625, 6, 7, 8, 1341, 1070},
         SlotDrag{9, 8}},
        // The level 9 in storage is the hardest of all, so of the equal 2s only the first seven throw.
        {"a harder ball leaves the last of its equals spare",
         Strip({2, 2, 2, 2, 2, 2, 2, 2}, {2, 9}),
         {0, 1, 42, 3, 4, 5, 6, 7, 8, 100},
         SlotDrag{8, 7}},
    };
    for (const MergeCase& c : cases) {
        EXPECT_EQ(ChooseMerge(c.levels, c.damage), c.expected) << c.name;
    }
}

// Here `expected` may also be a drag between two attack slots, since the order within them counts
// too.
struct SwapCase {
    std::string name;
    std::vector<int> levels;
    std::vector<std::int64_t> damage;
    std::optional<SlotDrag> expected;
};

// One call gives one drag, so a full ordering takes several looks. {3, 5, 4} brings the 5 to slot
// 0, and once the two balls have changed places the strip is {5, 3, 4}, the next case, which
// brings the 4 to slot 1.
TEST(AutoplayPolicy, ChooseSwapKeepsTheHardestBallsInTheFrontSlots) {
    // Bringing in a stored ball comes before sorting. In "the best of storage onto the weakest"
    // the front is out of order too, with a 6 behind a 5, yet the drag is the stored 4 in slot 9
    // onto the 2 in slot 2. Equal balls give no drag, or the player would swap them back and forth
    // for ever.
    const std::vector<SwapCase> cases{
        {"into an empty attack slot first", Strip({3, 3, 3, 3, 3, 3, 3}, {2}), {}, SlotDrag{8, 7}},
        {"the best of storage onto the weakest",
         Strip({5, 6, 2, 6, 6, 6, 6, 6}, {3, 4, 1}),
         {},
         SlotDrag{9, 2}},
        {"no storage ball is better", Strip({5, 5, 5, 5, 5, 5, 5, 5}, {4, 5}), {}, std::nullopt},
        {"nothing in storage and in order", Strip({4, 3, 1}), {}, std::nullopt},
        {"upgrades count, not levels", Strip({2, 2, 2, 2, 2, 2, 2, 2}, {4}), {0, 1, 42, 3, 4}, std::nullopt},
        {"an upgraded ball is the better one",
         Strip({4, 4, 4, 4, 4, 4, 4, 4}, {2}),
         {0, 1, 42, 3, 4},
         SlotDrag{8, 7}},
        {"levels past the table throw their level",
         Strip({9, 9, 9, 9, 9, 9, 9, 9}, {12}),
         {0, 1},
         SlotDrag{8, 7}},
        {"the hardest ball to the first slot", Strip({3, 5, 4}), {}, SlotDrag{1, 0}},
        {"then the next", Strip({5, 3, 4}), {}, SlotDrag{2, 1}},
    };
    for (const SwapCase& c : cases) {
        EXPECT_EQ(ChooseSwap(c.levels, c.damage), c.expected) << c.name;
    }
}

// The strip is not part of a case: all of them use the one `levels` built in the test.
struct UpgradeCase {
    std::string name;
    std::vector<UpgradeOffer> offers;
    std::vector<std::int64_t> damage;
    std::int64_t gold;
    std::optional<UpgradeOffer> expected;
};

// The row with the lowest average gold per point of added damage wins, and gold is looked at only
// after that. If the winner cannot be paid, nothing is bought: with 30 gold ball5 at 40 is still
// the best row, so buff1 at 5 is refused.
TEST(AutoplayPolicy, ChooseUpgradeBuysTheMostDamagePerGold) {
    // Two balls of level 3 and one of 5 in the attack slots, one of 7 in storage.
    const std::vector<int> levels = Strip({3, 3, 5}, {7});
    // Per point of damage: 60 × 100 / 97 over 2 × 3 × 2, 40 over 2 × 5, 30 over 2 × 7.
    const UpgradeOffer ball3{0, 3, 60, 3, false};
    // The sums above come to about 5.2 for ball3, 4 for ball5 and 2.1 for ball7. So ball5 beats
    // ball3, and ball7 beats both although its ball is in storage.
    const UpgradeOffer ball5{0, 5, 40, 0, false};
    const UpgradeOffer ball7{0, 7, 30, 0, false};
    // The lowest price in the test, yet no slot holds a 9, so the upgrade would add no damage and
    // must not be bought.
    const UpgradeOffer ball9{0, 9, 1, 0, false};
    // 10 at level 90 fails nine times in ten: 100 a level, more than ball 5's 60.
    const UpgradeOffer ball3Late{0, 3, 10, 90, false};
    // Spread over the damage gained, this is 60 / 10 = 6 against ball3Late's 100 / 12, about 8.3,
    // although ball3Late has the far lower price.
    const UpgradeOffer ball5Dearer{0, 5, 60, 0, false};
    const UpgradeOffer ball5Maxed{0, 5, 1, 99, true};
    // 1 % of the attack slots' 11 is 0.11 a level.
    const UpgradeOffer buff1{1, 1, 5, 0, false};
    // With level 3 throwing 1003, 1 % is 20.11.
    const std::vector<std::int64_t> strongThree{0, 1, 2, 1003, 4, 5, 6, 7, 8};
    // buff1 changes rank with the table: 5 / 0.11 is about 45 gold per point, far behind ball5's
    // 4, but 5 / 20.11 is about 0.25 and comes first.
    const std::vector<UpgradeCase> cases{
        {"the most damage per gold", {ball3, ball5, buff1}, {}, 1000, ball5},
        {"a stored level counts: its upgrades bring it out", {ball3, ball5, ball7}, {}, 1000, ball7},
        {"a level no slot holds adds nothing", {ball9}, {}, 1000, std::nullopt},
        {"the chance of failure counts", {ball3Late, ball5Dearer}, {}, 1000, ball5Dearer},
        {"it saves up rather than buy a worse one", {ball5, buff1}, {}, 30, std::nullopt},
        {"a row at its maximum is never bought", {ball5Maxed, ball3}, {}, 1000, ball3},
        {"exactly the price is enough", {ball5}, {}, 40, ball5},
        {"the buff grows with the attack slots' damage", {ball5, buff1}, strongThree, 1000, buff1},
    };
    for (const UpgradeCase& c : cases) {
        EXPECT_EQ(ChooseUpgrade(c.offers, levels, c.damage, c.gold), c.expected) << c.name;
    }
    // ball5 costs 40, so the limit is 4 × 40 = 160 and 159 falls one short. ChooseUpgrade itself
    // buys at the plain 40, so the two limits must not be mixed up.
    EXPECT_FALSE(WorthAVisit(ball5, 159));
    EXPECT_TRUE(WorthAVisit(ball5, 160)) << "the window opens once the gold pays four times";
}

// Builds one type's view from what is worn, 0 meaning nothing, the free cells and the pieces held.
EquipTypeView Type(int equipped, int emptyCells, std::vector<EquipPiece> pieces = {}) {
    return EquipTypeView{equipped, emptyCells, std::move(pieces)};
}

// The index into `types` is what DrawChoice names first; its flag tells ten draws from one.
struct DrawCase {
    std::string name;
    int gems;
    std::vector<EquipTypeView> types;
    std::optional<DrawChoice> expected;
};

// The type is chosen first, then the number of draws. With ten or more free cells the player waits
// for 900 gems, so 899 buys nothing although a single draw costs 100. With 9 cells ten can never
// fit, so waiting would be pointless and it draws singly from 100 gems, even while other types
// have 60 cells free.
TEST(AutoplayPolicy, ChooseDrawSavesForTenOfTheWeakestTypeWithRoom) {
    // The ten-cell rows fix the boundary with the nine-cell one. The full type has the weakest
    // equipment, a 1, and must give way to the 4 of type 0.
    const std::vector<DrawCase> cases{
        {"too few gems", 99, {Type(0, 60), Type(0, 60), Type(0, 60), Type(0, 60)}, std::nullopt},
        {"saves up for ten", 899, {Type(0, 60), Type(0, 60), Type(0, 60), Type(0, 60)}, std::nullopt},
        {"ten, ties to the weapon",
         900,
         {Type(0, 60), Type(0, 60), Type(0, 60), Type(0, 60)},
         DrawChoice{1, true}},
        {"the weakest equipped type",
         900,
         {Type(4, 60), Type(7, 60), Type(2, 60), Type(3, 60)},
         DrawChoice{2, true}},
        {"one at a time when fewer than ten cells are left",
         100,
         {Type(5, 60), Type(1, 9), Type(5, 60), Type(5, 60)},
         DrawChoice{1, false}},
        {"exactly ten cells left take ten at once",
         900,
         {Type(5, 60), Type(1, 10), Type(5, 60), Type(5, 60)},
         DrawChoice{1, true}},
        {"and save up for them", 899, {Type(5, 60), Type(1, 10), Type(5, 60), Type(5, 60)}, std::nullopt},
        {"a full type is skipped",
         900,
         {Type(4, 60), Type(1, 0), Type(5, 60), Type(6, 60)},
         DrawChoice{0, true}},
        {"every type full", 5000, {Type(0, 0), Type(0, 0), Type(0, 0), Type(0, 0)}, std::nullopt},
    };
    for (const DrawCase& c : cases) {
        EXPECT_EQ(ChooseDraw(c.gems, c.types), c.expected) << c.name;
    }
}

TEST(AutoplayPolicy, ChooseEquipTakesTheBestPieceBetterThanTheEquippedOne) {
    // Both types 0 and 2 hold a piece equal to the worn one, which is not enough for a change.
    const std::vector<EquipTypeView> nothingBetter{Type(8, 58, {{8, 3}, {3, 2}}), Type(0, 60),
                                                   Type(5, 59, {{5, 2}}), Type(0, 60)};
    EXPECT_EQ(ChooseEquip(nothingBetter), std::nullopt);

    const std::vector<EquipTypeView> betterArmor{Type(8, 58, {{8, 3}}), Type(0, 60),
                                                 Type(2, 57, {{1, 1}, {9, 4}, {6, 3}}), Type(0, 60)};
    // The result names the type and the piece's first number: 9 beats both the equipped 2 and the
    // 6 that would also have been an improvement.
    EXPECT_EQ(ChooseEquip(betterArmor), (EquipChoice{2, 9}));

    // With nothing equipped, a lone low piece is already better.
    const std::vector<EquipTypeView> firstEquip{Type(0, 59, {{2, 1}}), Type(0, 60), Type(0, 60), Type(0, 60)};
    EXPECT_EQ(ChooseEquip(firstEquip), (EquipChoice{0, 2}));
}

// The four pieces must share both type and stars, and six stars is the top. Across types the
// lowest stars go first, whatever the type's index.
TEST(AutoplayPolicy, ChooseCombineNeedsFourOfOneStarBelowTheTop) {
    const EquipPiece one{1, 1}, two{4, 2}, six{16, 6};
    // Three one-stars in type 0 and one in type 1 make four in total but no set, and the three
    // two-stars are one short.
    EXPECT_EQ(ChooseCombine(std::vector{Type(0, 57, {one, one, one}), Type(0, 56, {two, two, two, one})}),
              std::nullopt);
    EXPECT_EQ(ChooseCombine(std::vector{Type(0, 56, {six, six, six, six})}), std::nullopt)
        << "six stars make nothing";
    // Type 0 holds four two-stars and type 1 four one-stars: the one-stars go first.
    EXPECT_EQ(
        ChooseCombine(std::vector{Type(0, 56, {two, two, two, two}), Type(0, 55, {one, two, one, one, one})}),
        (CombineChoice{1, 1}));
}

TEST(AutoplayPolicy, ShouldUsePotionWhenReadyStockedAndFighting) {
    // The arguments are whether the potion is ready, how many are left and whether there is a
    // fight. A stock of 1 is the smallest that counts.
    EXPECT_TRUE(ShouldUsePotion(true, 1, true));
    EXPECT_FALSE(ShouldUsePotion(false, 5, true)) << "still running";
    EXPECT_FALSE(ShouldUsePotion(true, 0, true)) << "none left";
    EXPECT_FALSE(ShouldUsePotion(true, 3, false)) << "nothing to hit";
}

}  // namespace
}  // namespace autoplay
