// Price buttons: the price table, and a tap that buys the cat when the gold is there.
#include <gtest/gtest.h>

#include <string>

#include "autoplay/ScreenLook.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game_data/ProgressKeys.h"
#include "screens/TopUI.h"
#include "world/WorldBuyBtn.h"
#include "world/WorldFixture.h"

namespace {

using world_test::Battle;

// Runs price buttons inside a real battle scene, from the shown price to the gold and cat data
// after a tap. Each test builds its own Battle; starting gold goes into the stores before enter(),
// which creates the game over them. Tests that tap then call calm(), so no transition or tutorial
// covers the arena. Taps go through the screen at the price's rectangle, and results are read back
// from PlayDataManager.
std::string ShownPrice(const UnitAI& cat) { return cat.BuyUi->BuyPrice->text(); }

TEST(WorldBuyBtn, TypeZeroCatsZeroToSixHaveTheTablePricesAndEveryOtherCatTenThousand) {
    Battle battle;
    ASSERT_TRUE(battle.enter());
    const std::vector<std::string> expected{"0", "0", "0", "10", "20", "30", "100", "10000", "10000"};
    const auto cats = battle.cats();
    // Stops here on a mismatch, since the loop indexes expected by cat position.
    ASSERT_EQ(cats.size(), expected.size());
    for (std::size_t index = 0; index < cats.size(); ++index) {
        SCOPED_TRACE(index);
        // cats() sorts by m_CatIndex, so positions 0 to 6 are type 0 and positions 7 and 8 are
        // type 1.
        EXPECT_EQ(cats[index]->type, index < 7 ? 0 : 1);
        ASSERT_TRUE(cats[index]->BuyUi.exists()) << cats[index]->bActiveUnit;
        EXPECT_EQ(ShownPrice(*cats[index]), expected[index]);
    }

    struct Case {
        int type;
        int index;
        int price;
    };
    // Covers both sides of the table: index 7 is just past its end, -1 just before its start, and
    // type 1 with index 0 shows that the type counts too.
    for (const Case& c :
         {Case{0, 3, 10}, Case{0, 6, 100}, Case{0, 7, 10000}, Case{1, 0, 10000}, Case{0, -1, 10000}}) {
        WorldBuyBtn& button = *cats[0]->BuyUi.get();
        button.m_type = c.type;
        button.m_index = c.index;
        EXPECT_EQ(button.GetOpenPrice(), c.price) << c.type << "/" << c.index;
    }
}

TEST(WorldBuyBtn, ATapBuysTheCatWithItsPriceInGoldAndStartsItWithoutEnoughNothingHappens) {
    Battle battle;
    // 15 lies between the two prices tapped below, so one sum covers both a refusal and a
    // purchase.
    battle.stores.secure.setLong(ProgressKeys::Gold, 15);
    ASSERT_TRUE(battle.enter());
    battle.calm();
    UnitAI* cat = battle.cats().at(4);  // 20 gold
    battle.game->tapOn(*cat->BuyUi->Body->getComponent<engine::ui::RectTransform>());
    EXPECT_EQ(battle.data().GetGold(), 15);
    EXPECT_EQ(battle.data().GetCatData(4), 0);
    EXPECT_TRUE(cat->BuyUi.exists());

    UnitAI* cheaper = battle.cats().at(3);  // 10 gold
    battle.game->tapOn(*cheaper->BuyUi->Body->getComponent<engine::ui::RectTransform>());
    // 15 - 10 = 5, which also needs the refused tap to have taken nothing.
    EXPECT_EQ(battle.data().GetGold(), 5);
    EXPECT_EQ(battle.data().GetCatData(3), 1);
    EXPECT_TRUE(cheaper->bActiveUnit);
    EXPECT_FALSE(cheaper->BuyUi.exists()) << "the price goes once the cat is bought";
    EXPECT_EQ(TopUI::current->GoldText->text(), "5") << "the top bar shows what is left";
}

// The settings window's backdrop and panel hold nothing to press where the
// price lies, so the tap can only go to the window or, wrongly, through it.
TEST(WorldBuyBtn, AnOpenWindowOverTheCatsTakesTheTapOnAPrice) {
    Battle battle;
    // Far above the price of 10, so a cat left unbought cannot be put down to missing gold.
    battle.stores.secure.setLong(ProgressKeys::Gold, 1000);
    ASSERT_TRUE(battle.enter());
    battle.calm();
    UnitAI* cat = battle.cats().at(3);  // 10 gold
    engine::GameObject* settings = battle.game->widget("SettingWindow");
    ASSERT_NE(settings, nullptr);
    settings->show();
    battle.game->frame();
    const auto& price = *cat->BuyUi->Body->getComponent<engine::ui::RectTransform>();
    // Checks that the window really covers the point to be tapped; otherwise the unchanged gold
    // below would prove nothing about it.
    const engine::GameObject* top = autoplay::ScreenLook(battle.scene()).TopAt(price.rect().center());
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->name() == "SettingBackdrop" || top->name() == "SettingPanel") << top->name();
    battle.game->tapOn(price);
    EXPECT_EQ(battle.data().GetCatData(3), 0);
    EXPECT_EQ(battle.data().GetGold(), 1000);
}

}  // namespace
