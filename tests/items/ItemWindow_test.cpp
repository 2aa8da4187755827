/*
 * Exercises the item shop by clicking its buttons and by sending its buy message directly. A
 * purchase needs at least the item's price in gold; it then raises the item's count, takes the
 * gold and redraws both the gold text and the ball strip. A refused purchase leaves all of these
 * as they were. The kind number doubles as the price, which is why kinds outside the shop's range
 * must be turned away.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "items/BallStripTestScene.h"

namespace {

using items_test::BallStripScene;

struct BuyCase {
    std::int64_t gold;
    int kind;
    int countAfter;
    std::int64_t goldAfter;
};

TEST(ItemWindow, ShopButtonBuysOneItemForItsKindInGold) {
    // Kind 9 costs 9, so 8 gold buys nothing and 9 gold leaves 0. Kind 0 costs nothing and can be
    // bought with an empty purse.
    const BuyCase cases[] = {
        {0, 0, 1, 0}, {8, 9, 0, 8}, {9, 9, 1, 0}, {100, 5, 1, 95}, {4, 5, 0, 4},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " with " << c.gold);
        BallStripScene world({}, c.gold);
        world.click(*world.strip.openShopButton);
        ASSERT_TRUE(world.strip.shopWindow->activeSelf());
        BuyBTN* button = world.shopButton(c.kind);
        ASSERT_NE(button, nullptr);
        // Written behind the strip's back; a purchase redraws the strip from the store.
        world.store->SetItemBallInven(7, 2);
        // A marker text: if it is still there after the click, the gold display was not redrawn.
        world.goldText->setText("before");

        world.click(BallStripScene::centreOf(*button));
        EXPECT_EQ(world.store->GetItemCount(c.kind), c.countAfter);
        EXPECT_EQ(world.store->GetGold(), c.goldAfter);
        const bool bought = c.countAfter == 1;
        EXPECT_EQ(world.goldText->text(), bought ? std::to_string(c.goldAfter) : "before");
        // The strip's list picks up the 2 only when the purchase redraws it; after a refusal it
        // still holds the old 0.
        EXPECT_EQ(world.inven().ItemIndexList[7], bought ? 2 : 0);
    }
}

TEST(ItemWindow, CloseButtonHidesTheShop) {
    BallStripScene world;
    EXPECT_FALSE(world.strip.shopWindow->activeSelf());
    world.click(*world.strip.openShopButton);
    EXPECT_TRUE(world.strip.shopWindow->activeSelf());
    world.click(*world.strip.closeShopButton);
    EXPECT_FALSE(world.strip.shopWindow->activeSelf());
}

TEST(ItemWindow, ItemNamesByKindAndEmptyOutsideTheTen) {
    const char* names[] = {"별", "토끼", "눈사람", "구름", "공", "꽃", "쓰다듬기", "응원", "신남", "시계"};
    BallStripScene world;
    ItemWindow& shop = *world.strip.itemWindow;
    for (int kind = 0; kind < 10; ++kind) {
        EXPECT_EQ(shop.GetItemName(kind), names[kind]);
    }
    // The extreme integers are tried along with the near misses 10 and -1, so both ends of the
    // range check are covered.
    for (int outside : {10, -1, INT_MIN, INT_MAX}) {
        EXPECT_EQ(shop.GetItemName(outside), "") << outside;
    }
}

TEST(ItemWindow, BuyClickAnswersTheMessageOnlyWithAKindOfTheShop) {
    BallStripScene world({}, 50);
    engine::GameObject& shop = world.strip.itemWindow->gameObject();
    shop.show();
    // The message buys only when it carries an int: the text "3" and a message without a value
    // leave the count at 1.
    EXPECT_TRUE(shop.sendMessage("BuyClick", 3));
    EXPECT_EQ(world.store->GetItemCount(3), 1);
    shop.sendMessage("BuyClick", std::string("3"));
    shop.sendMessage("BuyClick");
    // No kind outside the ten is sold: a price of -5 would pay the buyer.
    shop.sendMessage("BuyClick", -5);
    shop.sendMessage("BuyClick", 10);
    EXPECT_EQ(world.store->GetItemCount(-5), 0);
    EXPECT_EQ(world.store->GetItemCount(10), 0);
    EXPECT_EQ(world.store->GetItemCount(3), 1);
    // Only the first message was charged: 50 - 3 = 47.
    EXPECT_EQ(world.store->GetGold(), 47);
}

}  // namespace
