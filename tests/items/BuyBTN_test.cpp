/*
 * Opens the ball shop by its button and checks the ten buy buttons that appear, then shows that a
 * purchase depends on the button's creator reference.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime.h"
#include "items/BallStripTestScene.h"
#include "text/ScreenPhrases.h"

namespace {

using items_test::BallStripScene;

TEST(BuyBTN, ShopMakesTenButtonsShowingPictureNameAndPrice) {
    BallStripScene world;
    world.click(*world.strip.openShopButton);
    auto buttons = world.scene().findComponents<BuyBTN>();
    ASSERT_EQ(buttons.size(), 10u);
    for (int kind = 0; kind < 10; ++kind) {
        const BuyBTN& button = *buttons[static_cast<std::size_t>(kind)];
        SCOPED_TRACE(kind);
        EXPECT_EQ(button.m_slotindex, kind);
        EXPECT_EQ(button.NameText->text(), ItemNameFor(world.scene().runtime().device(), kind));
        // The price shown is the kind's own number, so kind 0 shows 0 and kind 9 shows 9.
        EXPECT_EQ(button.PriceText->text(), std::to_string(kind));
        EXPECT_EQ(button.BtnImage->picture()->name(), "Ball" + std::to_string(kind));
        EXPECT_EQ(button.m_Creater.get(), world.strip.shopWindow);
        EXPECT_EQ(button.gameObject().transform().parent(), &world.strip.itemWindow->ParTrans->transform());
    }
}

TEST(BuyBTN, ClickWithoutCreatorBuysNothing) {
    // Fifty gold is far above the price of 4 shown for kind 4, so a lack of gold cannot be what
    // stops the purchase.
    BallStripScene world({}, 50);
    world.click(*world.strip.openShopButton);
    BuyBTN* button = world.shopButton(4);
    ASSERT_NE(button, nullptr);
    button->m_Creater.reset();
    world.click(BallStripScene::centreOf(*button));
    EXPECT_EQ(world.store->GetItemCount(4), 0);
    EXPECT_EQ(world.store->GetGold(), 50);
}

}  // namespace
