/*
 * Runs the potion panel through its whole cycle: a gauge earns potions over time, a tap uses one
 * for a limited time, gems buy packs of five, and buff upgrades change the timings. Potions are
 * numbered 0 and 1, so 1 - potion names the other one. Counts and running flags live in the store,
 * while the panel keeps the timers and draws the gauges, fills and count texts. Preferences and
 * upgrade levels are mostly set before build(), so that the panel starts from them, and time is
 * then moved on by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "UpgradeTestScene.h"
#include "engine/log.h"

namespace {

using upgrade_test::UpgradeScene;

// The spelling is part of the stored key and has to stay: potion 0 is counted under "Posion0".
std::string CountKey(int potion) { return "Posion" + std::to_string(potion); }

// In this helper and the two after it, an index other than kCriPotion falls through to the
// double-ball potion, so callers pass only 0 or 1.
engine::ui::Button& PotionButton(UpgradeScene& world, int potion) {
    return potion == PositonBtn::kCriPotion ? *world.potions().CriBtn : *world.potions().DoubleBtn;
}
engine::ui::Image& RunningImage(UpgradeScene& world, int potion) {
    return potion == PositonBtn::kCriPotion ? *world.potions().CriImage : *world.potions().DoubleImage;
}
bool Running(UpgradeScene& world, int potion) {
    return potion == PositonBtn::kCriPotion ? world.store->GetCriBall() : world.store->GetDoubleBall();
}

// The refillBuff is the upgrade index that shortens this potion's interval, 3 for potion 0 and 5
// for potion 1. The interval is in seconds.
struct RefillCase {
    int potion;
    int refillBuff;
    int buffLevel;
    double interval;
};

TEST(PositonBtn, GaugeGivesOnePotionPerIntervalUpToTen) {
    // A buff level takes off half a second: 60 - 30 * 0.5 = 45 for potion 0, and 40 - 10 * 0.5 =
    // 35 for potion 1.
    const RefillCase cases[] = {{0, 3, 0, 60.0}, {1, 5, 0, 40.0}, {0, 3, 30, 45.0}, {1, 5, 10, 35.0}};
    for (const RefillCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "potion " << c.potion << " buff level " << c.buffLevel);
        UpgradeScene world;
        world.setUpgradeLevel(1, c.refillBuff, c.buffLevel);
        world.prefs.setInt(CountKey(c.potion), 8);
        world.build();
        engine::ui::Slider& gauge = *world.potions().GetPotionSlider[static_cast<std::size_t>(c.potion)];
        EXPECT_FLOAT_EQ(gauge.maxValue(), static_cast<float>(c.interval));

        // Stopping 0.1 seconds short shows that no potion comes early. The next 0.2 seconds cross
        // the boundary, which adds one potion and leaves the gauge about 0.1 into its new cycle.
        world.runtime.run(c.interval - 0.1, 60);
        EXPECT_EQ(world.store->GetPosionCount(c.potion), 8);
        EXPECT_NEAR(gauge.value(), c.interval - 0.1, 0.05);
        world.runtime.run(0.2, 60);
        EXPECT_EQ(world.store->GetPosionCount(c.potion), 9);
        EXPECT_EQ(world.potions().PotionCountText[static_cast<std::size_t>(c.potion)]->text(), "9/10");
        EXPECT_LT(gauge.value(), 0.2f);

        // A full count does not stop the gauge; its cycles add nothing.
        world.runtime.run(2 * c.interval, 60);
        EXPECT_EQ(world.store->GetPosionCount(c.potion), 10);
        EXPECT_LT(gauge.value(), 0.2f);
    }
}

struct RunCase {
    int potion;
    int durationBuff;
    int buffLevel;
    double duration;
};

TEST(PositonBtn, TappedPotionRunsForItsDurationWithTheButtonDisabled) {
    // The duration grows by half a second for a buff level: 5 + 30 * 0.5 = 20 and 5 + 2 * 0.5 = 6.
    // Index 4 lengthens potion 0 and index 6 potion 1.
    const RunCase cases[] = {{0, 4, 0, 5.0}, {1, 6, 0, 5.0}, {0, 4, 30, 20.0}, {1, 6, 2, 6.0}};
    for (const RunCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "potion " << c.potion << " buff level " << c.buffLevel);
        UpgradeScene world;
        world.setUpgradeLevel(1, c.durationBuff, c.buffLevel);
        world.prefs.setInt(CountKey(c.potion), 2);
        world.build();
        world.tap(PotionButton(world, c.potion));

        EXPECT_EQ(world.lastSound(), "POTION");
        EXPECT_EQ(world.store->GetPosionCount(c.potion), 1);
        EXPECT_EQ(world.potions().PotionCountText[static_cast<std::size_t>(c.potion)]->text(), "1/10");
        EXPECT_EQ(world.prefs.getInt("TotalPotionCount", 0), 1);
        EXPECT_TRUE(Running(world, c.potion));
        // The potions run independently, so starting one must not set the other's flag.
        EXPECT_FALSE(Running(world, 1 - c.potion));
        EXPECT_FALSE(PotionButton(world, c.potion).interactable());

        world.runtime.run(c.duration / 2, 60);
        EXPECT_NEAR(RunningImage(world, c.potion).fillAmount(), 0.5f, 0.02f);
        // The disabled button takes no second potion.
        world.tap(PotionButton(world, c.potion));
        // One potion is still left at this point, so it is the disabled button and not an empty
        // stock that refuses the tap.
        EXPECT_EQ(world.store->GetPosionCount(c.potion), 1);
        EXPECT_TRUE(Running(world, c.potion));

        // The first run stops 0.1 seconds before the end with the potion still active, and the
        // second reaches the end, so the duration is pinned from both sides.
        world.runtime.run(c.duration / 2 - 0.1, 60);
        EXPECT_TRUE(Running(world, c.potion));
        world.runtime.run(0.1, 60);
        EXPECT_FALSE(Running(world, c.potion));
        EXPECT_TRUE(PotionButton(world, c.potion).interactable());
        // An idle potion shows a full image, not an empty one.
        EXPECT_FLOAT_EQ(RunningImage(world, c.potion).fillAmount(), 1.0f);
    }
}

TEST(PositonBtn, TapWithoutPotionsDoesNothingButSoundTheRefusal) {
    for (int potion : {0, 1}) {
        SCOPED_TRACE(potion);
        UpgradeScene world;
        world.build();
        const std::uint64_t sounds = world.soundsPlayed();
        world.tap(PotionButton(world, potion));
        // Counting the sounds as well as naming the last one rules out a potion sound played just
        // before the refusal.
        EXPECT_EQ(world.soundsPlayed(), sounds + 1);
        EXPECT_EQ(world.lastSound(), "BUTTON3") << "the refusal's, not the potion's";
        EXPECT_EQ(world.store->GetPosionCount(potion), 0);
        EXPECT_FALSE(Running(world, potion));
        EXPECT_TRUE(PotionButton(world, potion).interactable());
    }
}

TEST(PositonBtn, PauseHoldsGaugesAndTimersAndResumeContinues) {
    UpgradeScene world;
    world.prefs.setInt(CountKey(0), 1);
    world.build();
    world.tap(PotionButton(world, 0));
    world.runtime.run(2.0, 60);
    PositonBtn& potions = world.potions();
    const float gauge = potions.GetPotionSlider[1]->value();
    const float timer = potions.Critimer;
    const float fill = potions.CriImage->fillAmount();

    potions.SetStop(true);
    // A hundred seconds would outlast both the 5 second potion and the 40 second gauge of potion
    // 1, so any time leaking through the pause would show.
    world.runtime.run(100.0, 60);
    EXPECT_FLOAT_EQ(potions.GetPotionSlider[1]->value(), gauge);
    EXPECT_FLOAT_EQ(potions.Critimer, timer);
    EXPECT_FLOAT_EQ(potions.CriImage->fillAmount(), fill);
    EXPECT_EQ(world.store->GetPosionCount(1), 0);
    EXPECT_TRUE(world.store->GetCriBall());

    potions.SetStop(false);
    world.runtime.run(2.0, 60);
    EXPECT_NEAR(potions.Critimer, timer + 2.0f, 0.05f);
    EXPECT_NEAR(potions.GetPotionSlider[1]->value(), gauge + 2.0f, 0.05f);
    // About 2 + 2 + 1.1 = 5.1 seconds have now been counted outside the pause, just past the 5
    // second duration.
    world.runtime.run(1.1, 60);
    EXPECT_FALSE(world.store->GetCriBall());
}

struct BuyCase {
    int potion;
    int gems;
    int count;
    int gemsAfter;
    int countAfter;
    const char* countText;
};

TEST(PositonBtn, BuyButtonSellsFivePotionsForTwentyGems) {
    // A pack may take the count beyond ten: 9 + 5 = 14, shown as "14/10". The limit of ten holds
    // back the gauge, not a purchase. With 19 gems nothing is sold and nothing is taken.
    const BuyCase cases[] = {
        {0, 20, 9, 0, 14, "14/10"},
        {1, 25, 0, 5, 5, "5/10"},
        {0, 19, 9, 19, 9, "9/10"},
        {1, 0, 3, 0, 3, "3/10"},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "potion " << c.potion << " gems " << c.gems);
        UpgradeScene world;
        world.prefs.setInt("Gem", c.gems);
        world.prefs.setInt(CountKey(c.potion), c.count);
        world.build();
        world.tap(*world.built.buyPotion[static_cast<std::size_t>(c.potion)]);

        EXPECT_EQ(world.store->GetGem(), c.gemsAfter);
        EXPECT_EQ(world.store->GetPosionCount(c.potion), c.countAfter);
        // A pack goes to one potion only, so the other count stays at its starting 0.
        EXPECT_EQ(world.store->GetPosionCount(1 - c.potion), 0);
        EXPECT_EQ(world.potions().PotionCountText[static_cast<std::size_t>(c.potion)]->text(), c.countText);
        EXPECT_EQ(world.gemText->text(), std::to_string(c.gemsAfter));
    }
}

// Only the two potions are sold: a pack of any other index would take the
// gems and put five potions where no button can use them.
TEST(PositonBtn, PackOfNoPotionIsNotSold) {
    for (int index : {2, -1}) {
        SCOPED_TRACE(index);
        UpgradeScene world;
        world.prefs.setInt("Gem", 40);
        world.build();
        world.potions().BuyPotion(index);
        EXPECT_EQ(world.store->GetGem(), 40);
        // The key itself must be absent, which shows that not even a zero was written for the
        // unknown potion.
        EXPECT_FALSE(world.prefs.hasKey(CountKey(index)));
    }
}

// The fill is worked out against the duration in force, so a longer potion bought mid-run shows at once.
TEST(PositonBtn, DurationUpgradeBoughtWhileRunningTakesEffectAtOnce) {
    UpgradeScene world;
    world.prefs.setInt(CountKey(0), 1);
    // Five gold is exactly the price of the first level of a buff, bought below by tapping row 4
    // of type 1.
    world.prefs.setLong("Gold", 5);
    world.build();
    world.tap(PotionButton(world, 0));
    world.runtime.run(2.5, 60);
    world.tapRow(1, 4);

    PositonBtn& potions = world.potions();
    EXPECT_FLOAT_EQ(potions.CriDelay, 5.5f);
    // The fill is redrawn in a frame, so one step is needed before it can reflect the new duration
    // of 5.5.
    world.runtime.stepSeconds(upgrade_test::kFrame);
    EXPECT_FLOAT_EQ(potions.CriImage->fillAmount(), potions.Critimer / 5.5f);
    // The rest is worked out from the timer itself because tapping the row may also have used up
    // some time.
    const double left = 5.5 - potions.Critimer;
    world.runtime.run(left - 0.1, 60);
    EXPECT_TRUE(world.store->GetCriBall());
    world.runtime.run(0.15, 60);
    EXPECT_FALSE(world.store->GetCriBall());
}

// Without its button a potion has no running state to end it, so none is used.
TEST(PositonBtn, PanelWithoutWidgetsUsesNothing) {
    engine::Runtime runtime;
    MemoryPreferences prefs;
    prefs.setInt("FirstCheck", 1);
    prefs.setInt("Posion0", 3);
    prefs.setInt("Gem", 20);
    engine::Scene& scene = runtime.scene();
    scene.beginConstruction();
    scene.createObject("PlayDataManager").addComponent<PlayDataManager>().Prefs = &prefs;
    auto& potions = scene.createObject("PositonBtn").addComponent<PositonBtn>();
    scene.endConstruction();
    // This is longer than the 60 second refill interval, yet the count read below is still 3:
    // without its gauge the panel earns no potion.
    runtime.run(61.0, 60);

    potions.OnCriClick();
    EXPECT_EQ(prefs.getInt("Posion0", 0), 3);
    EXPECT_FALSE(PlayDataManager::current->GetCriBall());
    // Buying needs no widgets, unlike using: the count goes from 3 to 8 and the 20 gems are spent.
    potions.BuyPotion(0);
    EXPECT_EQ(prefs.getInt("Posion0", 0), 8);
    EXPECT_EQ(prefs.getInt("Gem", 0), 0);
}

TEST(PositonBtn, SecondPanelLogsAndDoesNotRegister) {
    engine::Runtime runtime;
    auto& first = runtime.scene().createObject("First").addComponent<PositonBtn>();
    // Capturing starts after the first panel exists, so the logged error can only come from the
    // second one.
    engine::LogCapture log;
    runtime.scene().createObject("Second").addComponent<PositonBtn>();
    EXPECT_TRUE(log.contains(spdlog::level::err, "Not Single PositonBtn"));
    EXPECT_EQ(PositonBtn::current.get(), &first);
}

}  // namespace
