// The world's cats: owned ones wander and bring bubbles, the others wait under their price.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/transform.h"
#include "game_data/ProgressKeys.h"
#include "world/CanvasManager.h"
#include "world/RewardClicker.h"
#include "world/WorldBuyBtn.h"
#include "world/WorldFixture.h"

namespace {

using world_test::Battle;

TEST(UnitAI, ACatNotOwnedKeepsItsPriceSitsStillAndBringsNothing) {
    Battle battle;
    ASSERT_TRUE(battle.enter());
    battle.calm();
    UnitAI* cat = battle.cats().at(4);
    const glm::vec3 start = cat->transform().position();
    // An owned cat brings its first bubble after 29 seconds at the latest, so 70 seconds without
    // one cannot be a long wait.
    battle.game->runFor(70.0);
    EXPECT_FALSE(cat->bActiveUnit);
    EXPECT_TRUE(cat->BuyUi.exists());
    EXPECT_EQ(cat->anim->getInteger("State"), 0);
    // Compared without a tolerance: the cat must not move at all, not even drift.
    EXPECT_EQ(cat->transform().position(), start);
    EXPECT_FALSE(cat->RewardObj.exists());
    // No cat is owned in this battle, so the whole scene must be free of bubbles, not just this
    // cat.
    EXPECT_TRUE(battle.scene().findComponents<RewardClicker>(true).empty());
}

TEST(UnitAI, AnOwnedCatWandersAboutItsPlaceAndShowsABubbleAfterFifteenToTwentyNineSeconds) {
    Battle battle;
    // Ownership stored before enter() makes the cat active from the start. Cat 2 below takes the
    // other way, becoming owned in a running scene.
    battle.stores.secure.setInt(ProgressKeys::Cat(5), 1);
    ASSERT_TRUE(battle.enter());
    battle.calm();
    UnitAI* owned = battle.cats().at(5);
    EXPECT_TRUE(owned->bActiveUnit) << "owned when the scene was made";
    EXPECT_FALSE(owned->BuyUi.exists()) << "an owned cat shows no price";
    EXPECT_EQ(owned->anim->getInteger("State"), 1);

    // Owned later: started by ActiveUnit, as a purchase does.
    UnitAI* cat = battle.cats().at(2);
    // The purchase is recorded first, then ActiveUnit() starts the cat, which until now was
    // waiting under its price.
    battle.data().SetCatData(2);
    cat->ActiveUnit();
    EXPECT_TRUE(cat->bActiveUnit);
    EXPECT_FALSE(cat->BuyUi.exists());
    EXPECT_EQ(cat->anim->getInteger("State"), 1);

    const glm::vec3 home = cat->SpawnPos;
    double firstBubble = -1.0;
    bool moved = false;
    bool ran = false;
    const double start = battle.game->now();
    // 40 seconds go past the latest first bubble at 29, so one has to appear within the loop.
    for (int frame = 0; frame < 40 * start_test::kFps; ++frame) {
        battle.game->frame();
        const glm::vec3 at = cat->transform().position();
        // moved and ran stay true once set, since the cat may be standing still in the last frame.
        moved = moved || glm::distance(at, home) > 0.01f;
        ran = ran || cat->anim->getBool("Run");
        // The 4 by 4 grid of points from -2 to +1 about its place, on the ground.
        EXPECT_GE(at.x, home.x - 2.01f);
        EXPECT_LE(at.x, home.x + 1.01f);
        EXPECT_GE(at.z, home.z - 2.01f);
        EXPECT_LE(at.z, home.z + 1.01f);
        // -1 means none seen yet, so only the first bubble's time is kept and later ones do not
        // overwrite it.
        if (firstBubble < 0.0 && cat->RewardObj.exists()) {
            firstBubble = battle.game->now() - start;
        }
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(ran) << "Run holds while the agent still has ground to cover";
    ASSERT_GE(firstBubble, 0.0);
    // The time is read once a frame, so a bubble is noticed slightly off its exact moment. The
    // 0.05 seconds on both bounds allow for that.
    EXPECT_GE(firstBubble, 15.0 - 0.05);
    EXPECT_LE(firstBubble, 29.0 + 0.05);
    // Starting a cat must turn the existing one active, not add another: the world keeps its nine.
    EXPECT_EQ(battle.scene().findComponents<UnitAI>(true).size(), 9u);
}

TEST(UnitAI, ABubbleGoesAfterFiveToFourteenSecondsAndTheCatNeverShowsTwo) {
    Battle battle;
    battle.stores.secure.setInt(ProgressKeys::Cat(0), 1);
    ASSERT_TRUE(battle.enter());
    battle.calm();
    UnitAI* cat = battle.cats().at(0);
    int most = 0;
    double shownSince = -1.0;
    std::vector<double> lifetimes;
    // Taking the middle of each range, a wait of 22 seconds and a life of 9.5 make about 31.5
    // seconds a bubble, so 160 seconds hold about five. At least four complete lives are required
    // below.
    for (int frame = 0; frame < 160 * start_test::kFps; ++frame) {
        battle.game->frame();
        int live = 0;
        for (RewardClicker* bubble : battle.scene().findComponents<RewardClicker>(true)) {
            // Bubbles are counted by the cat that made them, so one from another cat could not be
            // taken for a second one here.
            live += bubble->Createpoint.get() == &cat->gameObject() ? 1 : 0;
        }
        most = std::max(most, live);
        if (live == 1 && shownSince < 0.0) shownSince = battle.game->now();
        // A life runs from the first frame with the bubble to the first frame without it. A bubble
        // still up when the loop ends is not recorded, as its life would be cut short.
        if (live == 0 && shownSince >= 0.0) {
            lifetimes.push_back(battle.game->now() - shownSince);
            shownSince = -1.0;
        }
    }
    // Exactly 1 also proves that a bubble did appear.
    EXPECT_EQ(most, 1);
    ASSERT_GE(lifetimes.size(), 4u);
    for (double lifetime : lifetimes) {
        EXPECT_GE(lifetime, 5.0 - 0.05);
        EXPECT_LE(lifetime, 14.0 + 0.05);
    }
}

}  // namespace
