// The skin shop: browsing the preview hero, confirming a skin, and the two views.
#include <gtest/gtest.h>

#include "battle/CatEquip.h"
#include "battle/Playermovement.h"
#include "engine/camera.h"
#include "engine/ui/button.h"
#include "game_data/ProgressKeys.h"
#include "world/SkinShop.h"
#include "world/WorldFixture.h"

namespace {

using world_test::Battle;

// The true makes the search include hidden objects, so the shop is found while it is closed. at(0)
// throws if the scene has none.
SkinShop& Shop(Battle& battle) { return *battle.scene().findComponents<SkinShop>(true).at(0); }

// The model the hero shows; -1 when none is.
int ShownSkin(Battle& battle) {
    const CatEquip& skins = *battle.scene().findComponents<CatEquip>(true).at(0);
    int shown = -1;
    // The loop runs to the end instead of stopping at the first shown model, so if two were shown
    // at once the higher index would be returned.
    for (std::size_t index = 0; index < skins.obj.size(); ++index) {
        if (skins.obj[index]->activeSelf()) shown = static_cast<int>(index);
    }
    return shown;
}

TEST(SkinShop, BrowsingStopsAtSkinZeroAndSkinSeventeenAndChangesOnlyThePreview) {
    Battle battle;
    // The stored skin has to be in place before enter(): the shop takes its selectindex from it as
    // the battle starts, without being opened.
    battle.stores.secure.setInt(ProgressKeys::SkinIndex, 16);
    ASSERT_TRUE(battle.enter());
    SkinShop& shop = Shop(battle);
    EXPECT_EQ(shop.selectindex, 16);
    // From 16 the first step reaches 17 and the second must stay there instead of going on to 18.
    shop.OnNext();
    shop.OnNext();
    EXPECT_EQ(shop.selectindex, 17);
    EXPECT_EQ(ShownSkin(battle), 17);
    // Seventeen steps lead from 17 down to 0. The other three push against the lower end and must
    // not give -1.
    for (int step = 0; step < 20; ++step) shop.OnPre();
    EXPECT_EQ(shop.selectindex, 0);
    EXPECT_EQ(ShownSkin(battle), 0);
    EXPECT_EQ(battle.data().GetSkinIndex(), 16) << "browsing stores nothing";
}

TEST(SkinShop, OpeningShowsTheCloseUpAndClosingTheBattleViewWithTheBrowsedSkinKept) {
    Battle battle;
    ASSERT_TRUE(battle.enter());
    SkinShop& shop = Shop(battle);
    // CamTarget[0] is the close-up and CamTarget[1] the battle view. One of the two is active at
    // each check below, and the main camera changes with them, so both the objects and the
    // camera's name are compared.
    engine::GameObject& closeUp = *shop.CamTarget[0];
    engine::GameObject& battleView = *shop.CamTarget[1];
    EXPECT_FALSE(closeUp.activeSelf());
    EXPECT_TRUE(battleView.activeSelf());
    EXPECT_EQ(engine::Camera::main(battle.scene())->gameObject().name(), "Main Camera");

    battle.game->tapOn(*battle.game->find<engine::ui::Button>("SkinButton"));
    EXPECT_TRUE(shop.gameObject().activeSelf());
    EXPECT_TRUE(closeUp.activeSelf());
    EXPECT_FALSE(battleView.activeSelf());
    EXPECT_EQ(engine::Camera::main(battle.scene())->gameObject().name(), "SkinCamera");

    // Two taps browse from skin 0 to skin 2. Leaving with the back key does not confirm, so the
    // stored index stays 0 while the hero's model and the shop's selectindex stay at 2.
    battle.game->tapOn(*battle.game->find<engine::ui::Button>("NextBtn"));
    battle.game->tapOn(*battle.game->find<engine::ui::Button>("NextBtn"));
    battle.game->backKey();
    EXPECT_FALSE(shop.gameObject().activeSelf()) << "the back key closes the shop";
    EXPECT_FALSE(closeUp.activeSelf());
    EXPECT_TRUE(battleView.activeSelf());
    EXPECT_EQ(battle.data().GetSkinIndex(), 0);
    EXPECT_EQ(ShownSkin(battle), 2) << "the preview keeps the browsed look";

    battle.game->tapOn(*battle.game->find<engine::ui::Button>("SkinButton"));
    EXPECT_EQ(shop.selectindex, 2) << "a reopened shop starts where browsing stopped";
}

TEST(SkinShop, SelectingStoresAChangedSkinWritesNothingForTheSameAndClosesTheShop) {
    Battle battle;
    ASSERT_TRUE(battle.enter());
    SkinShop& shop = Shop(battle);
    // Shown directly, without its button, with selectindex still at the skin in use. Confirming
    // then changes nothing.
    shop.gameObject().show();
    shop.OnSelectSkin();
    EXPECT_FALSE(shop.gameObject().activeSelf());
    // The key itself is looked up because the value could not tell: with nothing stored
    // GetSkinIndex() gives 0, the same as a written 0.
    EXPECT_FALSE(battle.stores.secure.hasKey(ProgressKeys::SkinIndex)) << "the same skin writes nothing";

    // The first confirmation closed the shop, so it is shown again before browsing from 0 to 3.
    shop.gameObject().show();
    shop.OnNext();
    shop.OnNext();
    shop.OnNext();
    shop.OnSelectSkin();
    EXPECT_EQ(battle.data().GetSkinIndex(), 3);
    EXPECT_FALSE(shop.gameObject().activeSelf());
}

TEST(SkinShop, AStoredFirstOrLastSkinOpensTheShopAtThatSkin) {
    // Both ends of the valid range. Each pass builds a new battle, because the stored skin is read
    // on entering.
    for (int stored : {0, SkinShop::kLastSkin}) {
        SCOPED_TRACE(stored);
        Battle battle;
        battle.stores.secure.setInt(ProgressKeys::SkinIndex, stored);
        ASSERT_TRUE(battle.enter());
        battle.game->tapOn(*battle.game->find<engine::ui::Button>("SkinButton"));
        SkinShop& shop = Shop(battle);
        ASSERT_TRUE(shop.gameObject().activeSelf());
        EXPECT_EQ(shop.selectindex, stored);
        EXPECT_EQ(ShownSkin(battle), stored);
    }
}

// A stored skin without a model used to leave every model hidden and the hero without an animator.
TEST(SkinShop, AStoredSkinOutsideZeroToSeventeenShowsSkinZero) {
    // -1 and 18 lie just outside the range on either side, and the last value lies far beyond it.
    // In each case the hero's model and the shop's selection must agree on 0.
    for (int stored : {-1, 18, 2000000000}) {
        SCOPED_TRACE(stored);
        Battle battle;
        battle.stores.secure.setInt(ProgressKeys::SkinIndex, stored);
        ASSERT_TRUE(battle.enter());
        EXPECT_EQ(ShownSkin(battle), 0);
        const Playermovement& hero = *battle.scene().findComponents<Playermovement>(true).at(0);
        EXPECT_TRUE(hero.animator.exists());
        EXPECT_EQ(Shop(battle).selectindex, 0);
    }
}

}  // namespace
