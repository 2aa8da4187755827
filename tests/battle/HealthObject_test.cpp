/*
 * Strikes single fighters in a small battle and checks everything a hit leads to: hit points,
 * sound, floating number, damage meter, enemy bar, and on a fall the rewards or the scene reload.
 * Damage and rewards depend on random rolls, so the tests pick a seed whose coming draws are
 * known. Many then compare the generator's state after the hit with a copy that made just the
 * expected draws, which catches a roll that is added or left out. Enemies and heroes go through
 * the same damage call but follow different rules, chosen by tag.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/BattleTestScene.h"
#include "battle/FPSDisplay.h"
#include "battle/HealthObject.h"
#include "battle/ObjectSpawner.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game_data/GameDataManager.h"
#include "screens/DamageText.h"
#include "screens/SceneLoader.h"
#include "screens/TopUI.h"

namespace {

// A battle with the damage meter, the floating numbers, the enemy bar, the
// scene loader and one fighter.
struct HealthScene : BattleTestScene {
    FPSDisplay* meter = nullptr;
    engine::GameObject* canvas = nullptr;
    TopUI* top = nullptr;
    SceneLoader* loader = nullptr;

    // The meter, rules and top bar are made here before context() is first called, so that call
    // finds these instead of making bare ones. The tests can then read what the fighter wrote to
    // them.
    explicit HealthScene(int stage = 11) : BattleTestScene(stage) {
        scene().beginConstruction();
        meter = &scene().createObject("FPSDisplay").addComponent<FPSDisplay>();
        canvas = &scene().createObject("Canvas");
        auto& rules = scene().createObject("GameDataManager").addComponent<GameDataManager>();
        rules.DamageMsg = engine::makeTemplate("DamageMsg", [](engine::GameObject& root) {
            auto& number = root.addComponent<engine::ui::Text>();
            root.addComponent<DamageText>().txt = &number;
        });
        rules.CanvasTrans = canvas;
        engine::GameObject& bar = scene().createObject("TopUI");
        top = &bar.addComponent<TopUI>();
        top->HpText = &scene().createObject("Hp", &bar.transform()).addComponent<engine::ui::Text>();
        loader = &scene().createObject("SceneLoader").addComponent<SceneLoader>();
        scene().endConstruction();
    }

    // Sets the hit points first and then runs one frame, because a fighter fills its current hit
    // points and an enemy shows its bar when it starts.
    HealthObject& fighter(const std::string& tag, int hp) {
        engine::GameObject& object = scene().createObject(tag);
        object.setTag(tag);
        auto& health = object.addComponent<HealthObject>(context());
        health.InitHp(hp);
        runtime.stepSeconds(1.0 / 60);
        return health;
    }

    // Slots 0 to 3 hold head, weapon, armor and assistance in that order.
    void equip(int head, int weapon, int armor, int assistance) {
        store->SetEquipSlot(0, head);
        store->SetEquipSlot(1, weapon);
        store->SetEquipSlot(2, armor);
        store->SetEquipSlot(3, assistance);
    }
    // Levels are bought one call at a time. The second argument selects the upgrade, 1 for damage
    // and 2 for critical.
    void upgrade(int damage, int critical) {
        for (int i = 0; i < damage; ++i) store->AddUpgradeLevel(1, 1);
        for (int i = 0; i < critical; ++i) store->AddUpgradeLevel(1, 2);
    }

    // Floating numbers are copied under the canvas, which starts without children, so the child
    // count is the count of numbers.
    std::size_t numbersShown() const { return canvas->transform().childCount(); }
    std::string lastNumber() const {
        const auto& shown = canvas->transform().children();
        return shown.empty() ? std::string()
                             : shown.back()->gameObject().getComponent<engine::ui::Text>()->text();
    }
    std::string enemyBar() const { return top->HpText->text(); }
};

// kNoRoll means the draw isn't made at all, while kAny means it is made and its value ignored.
// Both are negative, so neither can equal a real roll of 0 to 99 or 1 to 5.
constexpr int kNoRoll = -1;
constexpr int kAny = -2;

// The draws one hit makes, in order: the ball drop, the critical test (unless
// it is not made), and on a fall the gem roll and the gem count. Without a
// spawner in the scene the ball roll changes nothing, so most tests take any.
struct Draws {
    int ball = kAny;
    int critical = kNoRoll;
    int gem = kNoRoll;
    int gemCount = kNoRoll;

    static bool matches(int drawn, int wanted) { return wanted == kAny || drawn == wanted; }
    // Makes the draws in the order a hit makes them. On success the generator handed in has moved
    // on by exactly those draws, which is what lets a copy serve as the expected state afterwards.
    bool comeFrom(engine::Random& random) const {
        if (!matches(random.rangeInclusive(0, 99), ball)) return false;
        if (critical != kNoRoll && !matches(random.rangeInclusive(0, 99), critical)) return false;
        if (gem != kNoRoll && !matches(random.rangeInclusive(0, 99), gem)) return false;
        return gemCount == kNoRoll || matches(random.rangeInclusive(1, 5), gemCount);
    }
};

struct DamageCase {
    const char* name;
    int head, weapon, armor, damageUpgrade, criticalUpgrade;
    bool potion;
    int criticalRoll;
    float base;
    float taken;
    const char* sound;
};

class HealthObjectDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(HealthObjectDamage, EnemyTakesBoostedAndCriticalDamage) {
    const DamageCase& c = GetParam();
    HealthScene battle;
    HealthObject& enemy = battle.fighter("Enemy", 1000);
    battle.equip(c.head, c.weapon, c.armor, 0);
    battle.upgrade(c.damageUpgrade, c.criticalUpgrade);
    if (c.potion) battle.store->SetCriBall();
    const Draws draws{.critical = c.criticalRoll};
    battle.arrangeDraws([&](engine::Random& r) { return draws.comeFrom(r); });
    // A copy of the seeded generator. The assertion below is needed for its effect as well as its
    // check, since it moves the copy past the expected draws.
    engine::Random expected = battle.runtime.random();
    ASSERT_TRUE(draws.comeFrom(expected));

    EXPECT_FALSE(enemy.OnDamage(c.base));

    EXPECT_NEAR(1000.0f - enemy.GetCurrentHp(), c.taken, 1e-3f);
    EXPECT_EQ(battle.lastSound(), c.sound);
    EXPECT_FLOAT_EQ(battle.lastSoundVolume(), 0.6f);
    EXPECT_NEAR(battle.meter->totaldamage, c.taken, 1e-3f);
    EXPECT_EQ(battle.numbersShown(), 1u);
    // The number shown is cut, not rounded: 22.95 damage reads "22" and 13.5 reads "13".
    EXPECT_EQ(battle.lastNumber(), std::to_string(static_cast<int>(c.taken)));
    // With the potion no critical roll is drawn at all.
    EXPECT_EQ(battle.runtime.random(), expected);
}

// Weapon 2 with five damage upgrades turns 10 into 13.5, and a critical multiplies by 1.7, so both
// together give 13.5 × 1.7 = 22.95. A critical needs a roll below 10, and armor 5 raises that
// limit to 20, so 19 passes and 20 does not. Head 2 and three critical upgrades raise the
// multiplier to 1.83.
INSTANTIATE_TEST_SUITE_P(
    Cases, HealthObjectDamage,
    testing::Values(DamageCase{"Plain", 0, 0, 0, 0, 0, false, 10, 10.0f, 10.0f, "HIT2"},
                    DamageCase{"WeaponTwoUpgradeFive", 0, 2, 0, 5, 0, false, 50, 10.0f, 13.5f, "HIT2"},
                    DamageCase{"CriticalBelowTen", 0, 0, 0, 0, 0, false, 9, 10.0f, 17.0f, "HIT1"},
                    DamageCase{"HeadTwoCriticalUpgradeThree", 2, 0, 0, 0, 3, false, 0, 10.0f, 18.3f, "HIT1"},
                    DamageCase{"WeaponAndCritical", 0, 2, 0, 5, 0, false, 0, 10.0f, 22.95f, "HIT1"},
                    DamageCase{"ArmorFiveRollNineteen", 0, 0, 5, 0, 0, false, 19, 10.0f, 17.0f, "HIT1"},
                    DamageCase{"ArmorFiveRollTwenty", 0, 0, 5, 0, 0, false, 20, 10.0f, 10.0f, "HIT2"},
                    DamageCase{"PotionDrawsNoRoll", 0, 0, 0, 0, 0, true, kNoRoll, 10.0f, 17.0f, "HIT1"}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(HealthObject, EnemyBarFollowsEnemyHitsOnly) {
    HealthScene battle;
    HealthObject& enemy = battle.fighter("Enemy", 1000);
    EXPECT_EQ(battle.enemyBar(), "1000/1000") << "shown when the enemy starts";
    // A roll of 50 is no critical, so the bar drops by exactly 10.
    battle.arrangeDraws([](engine::Random& r) { return Draws{.critical = 50}.comeFrom(r); });
    enemy.OnDamage(10.0f);
    EXPECT_EQ(battle.enemyBar(), "990/1000");
    HealthObject& hero = battle.fighter("Player", 10);
    hero.OnDamage(1.0f);
    EXPECT_EQ(battle.enemyBar(), "990/1000");
}

TEST(HealthObject, HeroTakesEnemyDamageAsItIs) {
    HealthScene battle;
    HealthObject& hero = battle.fighter("Player", 10);
    // Gear, upgrades and the potion are all set high here to show that none of them changes a hit
    // on the hero: 10 - 1.5 = 8.5.
    battle.equip(4, 17, 17, 3);
    battle.upgrade(20, 20);
    battle.store->SetCriBall();
    battle.arrangeDraws([](engine::Random& r) { return Draws{}.comeFrom(r); });
    engine::Random expected = battle.runtime.random();
    ASSERT_TRUE(Draws{}.comeFrom(expected));

    EXPECT_FALSE(hero.OnDamage(1.5f));

    EXPECT_FLOAT_EQ(hero.GetCurrentHp(), 8.5f);
    EXPECT_EQ(battle.lastSound(), "HIT2");
    EXPECT_EQ(battle.numbersShown(), 1u);
    EXPECT_FLOAT_EQ(battle.meter->totaldamage, 1.5f);
    // The hit itself starts the meter's clock, which is stopped until then.
    EXPECT_FALSE(battle.meter->StopDps);
    EXPECT_EQ(battle.runtime.random(), expected) << "a hit on the hero draws no critical roll";
}

struct BallDropCase {
    const char* tag;
    int roll;
    bool drops;
};

class HealthObjectBallDrop : public testing::TestWithParam<BallDropCase> {};

TEST_P(HealthObjectBallDrop, RollsUpToTwentyDropABallOnEveryFighter) {
    const BallDropCase& c = GetParam();
    HealthScene battle(150);
    // The stage panel has to exist before the spawner is made, because context() passes on a panel
    // only if it finds one in the scene.
    battle.scene().createObject("StageUIInfo").addComponent<StageUIInfo>(battle.context());
    auto& spawner =
        battle.scene().createObject("ObjectSpawner").addComponent<ObjectSpawner>(battle.context());
    HealthObject& fighter = battle.fighter(c.tag, 1000);
    // Connects the spawner to this fighter; without a listening spawner the ball roll has no
    // effect.
    spawner.Listen(fighter);
    const bool hero = std::string(c.tag) == "Player";
    // At stage 150 a drop draws its ball level from 1 to 2, between the ball roll and the critical roll.
    const auto draws = [&](engine::Random& r) {
        if (r.rangeInclusive(0, 99) != c.roll) return false;
        // The drawn level doesn't matter, but the draw must be made here, or every later roll
        // would be off by one.
        if (c.drops) r.rangeExclusive(1, 3);
        return hero || r.rangeInclusive(0, 99) == 50;
    };
    battle.arrangeDraws(draws);
    engine::Random expected = battle.runtime.random();
    ASSERT_TRUE(draws(expected));

    fighter.OnDamage(1.0f);

    // The generator's state alone shows whether a ball dropped, since a drop uses one more draw.
    EXPECT_EQ(battle.runtime.random(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HealthObjectBallDrop,
                         testing::Values(BallDropCase{"Enemy", 20, true}, BallDropCase{"Enemy", 21, false},
                                         BallDropCase{"Player", 0, true}, BallDropCase{"Player", 21, false}),
                         [](const testing::TestParamInfo<BallDropCase>& info) {
                             // Gives names such as EnemyRoll20. Test names must be unique, so no
                             // two cases may share both tag and roll.
                             return std::string(info.param.tag) + "Roll" + std::to_string(info.param.roll);
                         });

struct RewardCase {
    const char* name;
    int stage;
    int maxHp;
    int assistance;
    int gemRoll;
    int gemCount;
    std::int64_t gold;
    int gems;
};

class HealthObjectReward : public testing::TestWithParam<RewardCase> {};

TEST_P(HealthObjectReward, FallenEnemyPaysAndDisappears) {
    const RewardCase& c = GetParam();
    HealthScene battle(c.stage);
    HealthObject& enemy = battle.fighter("Enemy", c.maxHp);
    // The handle is taken while the enemy still exists, so the test can ask about it after the
    // object is gone.
    engine::Handle<engine::GameObject> body(enemy.gameObject());
    battle.equip(0, 0, 0, c.assistance);
    // The damage fells the enemy with or without a critical, so that roll may be anything, but it
    // is still drawn.
    const Draws draws{.critical = kAny, .gem = c.gemRoll, .gemCount = c.gemCount};
    battle.arrangeDraws([&](engine::Random& r) { return draws.comeFrom(r); });
    engine::Random expected = battle.runtime.random();
    ASSERT_TRUE(draws.comeFrom(expected));

    EXPECT_TRUE(enemy.OnDamage(100000.0f));

    EXPECT_EQ(battle.store->GetGold(), c.gold);
    EXPECT_EQ(battle.store->GetGem(), c.gems);
    EXPECT_EQ(battle.runtime.random(), expected);
    EXPECT_TRUE(enemy.m_Die);
    EXPECT_TRUE(battle.meter->StopDps);
    EXPECT_EQ(battle.numbersShown(), 0u) << "a felling hit shows no number";
    battle.runtime.stepSeconds(1.0 / 60);
    EXPECT_FALSE(body.exists());
}

// Gold is a fifth of the maximum hit points, cut to a whole number, plus 2 percent for each
// assistance level: 200 gives 40, and level 5 adds 4. Gem rolls below 50 pay two gems for each one
// counted. Stage 10 pays 140 gems on top, so a count of 5 gives 150.
INSTANTIATE_TEST_SUITE_P(
    Cases, HealthObjectReward,
    testing::Values(RewardCase{"BossWithAssistanceFiveNoGemRoll", 10, 200, 5, 50, kNoRoll, 44, 140},
                    RewardCase{"BossLowestGemRoll", 10, 200, 5, 0, 1, 44, 142},
                    RewardCase{"BossHighestGems", 10, 200, 0, 49, 5, 40, 150},
                    RewardCase{"MaxHpTwo", 2, 2, 5, 10, 3, 0, 6},
                    // 16.8 gold truncated to 16, and its 0.96 bonus rounded to 1.
                    RewardCase{"FifthAndBonusNotWhole", 13, 84, 3, 60, kNoRoll, 17, 0},
                    RewardCase{"MaxHpZero", 1, 0, 5, 99, kNoRoll, 0, 0}),
    [](const testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

TEST(HealthObject, TopBarShowsTheRewardAtOnce) {
    HealthScene battle(10);
    battle.top->GoldText = &battle.scene().createObject("Gold").addComponent<engine::ui::Text>();
    battle.top->GemText = &battle.scene().createObject("Gems").addComponent<engine::ui::Text>();
    HealthObject& enemy = battle.fighter("Enemy", 200);
    ASSERT_EQ(battle.top->GoldText->text(), "0");

    ASSERT_TRUE(enemy.OnDamage(100000.0f));

    // The gem draws aren't arranged in this test, so the texts are compared with the store instead
    // of with fixed amounts.
    EXPECT_EQ(battle.top->GoldText->text(), std::to_string(battle.store->GetGold()));
    EXPECT_EQ(battle.top->GemText->text(), std::to_string(battle.store->GetGem()));
    EXPECT_EQ(battle.store->GetGold(), 40);
}

TEST(HealthObject, HitOnFallenFighterIsIgnored) {
    HealthScene battle;
    HealthObject& enemy = battle.fighter("Enemy", 1);
    battle.arrangeDraws([](engine::Random& r) { return Draws{.critical = 50}.comeFrom(r); });
    ASSERT_TRUE(enemy.OnDamage(2.0f)) << "one hit point left and struck for two";
    const std::int64_t gold = battle.store->GetGold();
    const int gems = battle.store->GetGem();
    const float hp = enemy.GetCurrentHp();
    const float metered = battle.meter->totaldamage;
    // Taken after the fall, so it already includes the rolls of the felling hit; the second hit
    // must not draw at all.
    const engine::Random before = battle.runtime.random();

    // Still answers true, since the fighter is down. No frame runs between the two hits, because
    // the enemy disappears in the next one.
    EXPECT_TRUE(enemy.OnDamage(5.0f));

    EXPECT_FLOAT_EQ(enemy.GetCurrentHp(), hp);
    EXPECT_FLOAT_EQ(battle.meter->totaldamage, metered);
    EXPECT_TRUE(battle.meter->StopDps);
    EXPECT_EQ(battle.store->GetGold(), gold);
    EXPECT_EQ(battle.store->GetGem(), gems);
    EXPECT_EQ(battle.runtime.random(), before);
}

TEST(HealthObject, HeroFallsToTheTenthHitOfOneWhateverThePlayerWears) {
    HealthScene battle;
    HealthObject& hero = battle.fighter("Player", 10);
    battle.equip(17, 17, 17, 17);
    battle.upgrade(50, 50);
    battle.store->SetCriBall();
    for (int hit = 1; hit <= 9; ++hit) {
        ASSERT_FALSE(hero.OnDamage(1.0f)) << "hit " << hit;
    }
    EXPECT_FLOAT_EQ(hero.GetCurrentHp(), 1.0f);
    EXPECT_FALSE(battle.loader->loadScene);

    EXPECT_TRUE(hero.OnDamage(1.0f));
    EXPECT_TRUE(hero.m_Die);
    // The first nine hits each show a number; the tenth, which fells the hero, shows none.
    EXPECT_EQ(battle.numbersShown(), 9u);
    EXPECT_FALSE(battle.loader->loadScene) << "the fall is seen first, for a beat";
    // Stops a tenth of a second before the beat ends, and the next run goes a tenth beyond it, so
    // the reload is pinned to that moment without depending on exact frame sums.
    battle.runtime.run(HealthObject::kDefeatedBeatSeconds - 0.1);
    EXPECT_FALSE(battle.loader->loadScene);
    battle.runtime.run(0.2);
    EXPECT_TRUE(battle.loader->loadScene);
    EXPECT_EQ(battle.loader->scene, "1.InGame");
    EXPECT_EQ(battle.store->GetGold(), 0) << "the hero pays no reward";

    // The scene reload is asked for once: later hits stop before anything else happens.
    const engine::Random before = battle.runtime.random();
    EXPECT_TRUE(hero.OnDamage(1.0f));
    EXPECT_EQ(battle.runtime.random(), before);
    EXPECT_FLOAT_EQ(hero.GetCurrentHp(), 0.0f);
    battle.runtime.stepSeconds(1.0 / 60);
    EXPECT_TRUE(engine::Handle<HealthObject>(hero).exists()) << "a fallen hero stays until the reload";
}

TEST(HealthObject, NotANumberCountsAsAlive) {
    HealthScene battle;
    HealthObject& enemy = battle.fighter("Enemy", 10);
    // Hit points become NaN, and a comparison such as "zero or less" is false for NaN, so the
    // enemy stays up. Turning the condition round to "not above zero" would fell it.
    EXPECT_FALSE(enemy.OnDamage(std::nanf("")));
    EXPECT_FALSE(enemy.m_Die);
}

TEST(HealthObject, EnemyStartsFullAndItsModelIsHitOnEveryHit) {
    HealthScene battle;
    auto controller = std::make_shared<engine::AnimatorController>();
    // The model needs a controller that declares the "Hit" trigger, so that the test can ask
    // whether it was set.
    controller->parameters = {engine::AnimatorParameter::trigger("Hit")};
    controller->states = {{"Idle", std::make_shared<engine::AnimationClip>(), 1.0f}};
    engine::GameObject& enemy = battle.scene().createObject("Enemy");
    enemy.setTag("Enemy");
    engine::GameObject& model = battle.scene().createObject("Model", &enemy.transform());
    auto& animator = model.addComponent<engine::Animator>();
    animator.setController(controller);
    auto& health = enemy.addComponent<HealthObject>(battle.context());
    health.InitHp(60);
    // Spoils the current hit points before the first frame; the start has to fill them again from
    // the maximum of 60.
    health.Hp = 3.0f;
    battle.runtime.stepSeconds(1.0 / 60);
    EXPECT_FLOAT_EQ(health.GetCurrentHp(), 60.0f);
    EXPECT_FLOAT_EQ(health.GetMaxHp(), 60.0f);
    ASSERT_EQ(health.anim.get(), &animator);

    health.OnDamage(1.0f);

    // Read straight after the hit, with no frame in between that could use the trigger up.
    EXPECT_TRUE(animator.isTriggerSet("Hit"));
}

TEST(HealthObject, HeroKeepsTenHitPointsAndNoModelLookUp) {
    HealthScene battle;
    engine::GameObject& hero = battle.scene().createObject("Hero");
    hero.setTag("Player");
    battle.scene().createObject("Model", &hero.transform()).addComponent<engine::Animator>();
    // InitHp isn't called here, so the hero stands on the default of 10.
    auto& health = hero.addComponent<HealthObject>(battle.context());
    battle.runtime.stepSeconds(1.0 / 60);
    EXPECT_FLOAT_EQ(health.GetMaxHp(), 10.0f);
    EXPECT_FLOAT_EQ(health.GetCurrentHp(), 10.0f);
    // The hero does have an animator below it, so an empty handle shows that the look-up was not
    // made rather than that it failed.
    EXPECT_FALSE(health.anim.exists());
}

}  // namespace
