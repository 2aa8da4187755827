// The automatic player and the world's cats: it buys the cats its gold pays
// for and picks up the coins they bring, through the widgets alone.
#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayPolicy.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "engine/runtime.h"
#include "game_data/ProgressKeys.h"
#include "scenes/scene_catalog.h"
#include "support/game_world.h"

namespace {

TEST(AutoplayPolicy, ACoinIsAlwaysWorthATapARequestOnlyWhenTheStockMeetsIt) {
    EXPECT_TRUE(autoplay::WorthCollecting(-1, 0));
    EXPECT_TRUE(autoplay::WorthCollecting(4, 1));
    EXPECT_FALSE(autoplay::WorthCollecting(4, 0));
    EXPECT_FALSE(autoplay::WorthCollecting(4, -3)) << "a damaged count is no stock";
}

TEST(AutoplayPolicy, ACatIsBoughtWhenItCostsATenthOfTheGoldAtMost) {
    struct Case {
        int price;
        std::int64_t gold;
        bool buy;
    };
    for (const Case& c : {Case{0, 0, true}, Case{10, 99, false}, Case{10, 100, true},
                          Case{10000, 99999, false}, Case{10000, 100000, true}, Case{-5, 1000, false}}) {
        EXPECT_EQ(autoplay::WorthBuyingCat(c.price, c.gold), c.buy) << c.price << " for " << c.gold;
    }
}

TEST(AutoPlayerWorld, BuysTheCatsItsGoldPaysForAndCollectsTheirCoins) {
    GameWorld game({.seed = 1, .autoplay = true});
    // Enough for cats 0 to 5 (0, 0, 0, 10, 20, 30) but not for cat 6 (100) beside the upgrades.
    game.secure.setLong(ProgressKeys::Gold, 400);
    game.runtime.loadScene(scenes::kBattleScene);
    game.runtime.run(5.0 * 60.0);

    int owned = 0;
    for (int cat = 0; cat < 9; ++cat) {
        owned += game.secure.getInt(ProgressKeys::Cat(cat), 0);
    }
    EXPECT_GE(owned, 4);
    EXPECT_EQ(game.tally.CatsBought, owned) << "each purchase counted once";
    EXPECT_EQ(game.secure.getInt(ProgressKeys::Cat(7), 0), 0) << "ten thousand gold is far beyond it";
    EXPECT_GT(game.tally.BubblesCollected, 0);
}

}  // namespace
