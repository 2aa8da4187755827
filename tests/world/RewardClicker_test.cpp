// Reward bubbles: what they hold and what a tap on them does.
#include <gtest/gtest.h>

#include <map>

#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"
#include "game_data/ProgressKeys.h"
#include "world/CanvasManager.h"
#include "world/RewardClicker.h"
#include "world/WorldFixture.h"

namespace {

using world_test::Battle;

// Battle fixture with one cat, number 1, as the owner of the bubbles. cat is null until begin()
// returns true, so bubble() and tap() may run only after it.
struct BubbleBattle : Battle {
    UnitAI* cat = nullptr;
    // A cat not owned stands still, so its bubble stays where a tap finds it.
    bool begin() {
        if (!enter()) return false;
        calm();
        cat = cats().at(1);
        return true;
    }
    // CreateReward gives the bubble a random content, so the wanted index is written over it: -1
    // for gold, 0 and up for an item kind. One frame passes before the caller gets the bubble to
    // tap.
    RewardClicker& bubble(int index) {
        RewardClicker& made = *CanvasManager::current->CreateReward(cat->gameObject());
        made.index = index;
        game->frame();
        return made;
    }
    void tap(RewardClicker& bubble) { game->tapOn(*bubble.Body->getComponent<engine::ui::RectTransform>()); }
};

TEST(RewardClicker, AGoldBubbleTappedGivesExactlyOneGoldAndTheCatCheers) {
    BubbleBattle battle;
    ASSERT_TRUE(battle.begin());
    const auto before = battle.data().GetGold();
    // A handle rather than a reference, because the tap must destroy the bubble and exists() is
    // asked afterwards.
    engine::Handle<RewardClicker> bubble(battle.bubble(-1));
    battle.tap(*bubble);
    EXPECT_EQ(battle.data().GetGold(), before + 1);
    EXPECT_FALSE(bubble.exists());
    EXPECT_TRUE(battle.cat->anim->isTriggerSet("Gold"));
}

TEST(RewardClicker, AnItemBubbleTakesOneItemFromTheStockAndWaitsWhenThereIsNone) {
    BubbleBattle battle;
    // The stock is stored before the battle is entered. One tap then takes it from 2 to 1.
    battle.stores.secure.setInt(ProgressKeys::ItemCount(4), 2);
    ASSERT_TRUE(battle.begin());
    engine::Handle<RewardClicker> asked(battle.bubble(4));
    battle.tap(*asked);
    EXPECT_EQ(battle.data().GetItemCount(4), 1);
    EXPECT_FALSE(asked.exists());
    EXPECT_TRUE(battle.cat->anim->isTriggerSet("Get"));

    const auto gold = battle.data().GetGold();
    // Nothing was stored for kind 7, so its count is 0: the tap may neither take it to -1 nor pay
    // gold instead.
    engine::Handle<RewardClicker> unmet(battle.bubble(7));
    battle.tap(*unmet);
    EXPECT_EQ(battle.data().GetItemCount(7), 0);
    EXPECT_EQ(battle.data().GetGold(), gold);
    EXPECT_TRUE(unmet.exists()) << "a request the stock cannot meet stays until its time is up";
}

TEST(RewardClicker, ABubbleHoldsGoldOnceInThreeAndEachItemKindOnceInFifteen) {
    BubbleBattle battle;
    ASSERT_TRUE(battle.begin());
    std::map<int, int> seen;
    constexpr int kBubbles = 3000;
    for (int made = 0; made < kBubbles; ++made) {
        RewardClicker& bubble = *CanvasManager::current->CreateReward(battle.cat->gameObject());
        ++seen[bubble.index];
        EXPECT_NE(bubble.ItemImage->picture(), nullptr);
        bubble.MyDest();
    }
    // 3000 / 3 = 1000 gold bubbles are expected. The standard deviation is about 26, so 80 leaves
    // room for chance while a clearly different share fails.
    EXPECT_NEAR(seen[-1], kBubbles / 3, 80);
    for (int kind = 0; kind < RewardClicker::kItemKinds; ++kind) {
        // 3000 / 15 = 200 of each kind, with a standard deviation of about 14.
        EXPECT_NEAR(seen[kind], kBubbles / 15, 45) << kind;
    }
    // Gold and ten item kinds make eleven keys, and their shares add up: 1/3 + 10/15 = 1. An index
    // outside -1 to 9 would add a twelfth.
    EXPECT_EQ(seen.size(), 11u);
}

}  // namespace
