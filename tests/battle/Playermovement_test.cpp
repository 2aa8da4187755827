/*
 * Tests the hero's fighting and steering: finding a target, walking up or standing to attack,
 * throwing balls from eight timed slots, and what the gauges, potion effects, joystick and skins
 * do meanwhile. Each test builds its own HeroScene, so timers and targets start fresh. Rules that
 * need no time are checked by calling FindEnemy, OnAttack or ChangeTime directly; those that
 * depend on timers or the per-frame update step the scene. A thrown missile carries its ball's
 * level as DefaultDamage, which tells the slot it came from.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle/HeroTestScene.h"
#include "battle/Playermovement.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/particles/particle_effect.h"
#include "engine/ui/image.h"

namespace {

using hero_test::HeroScene;

struct SearchCase {
    const char* name;
    std::vector<glm::vec3> enemies;
    int expected;  // index into enemies, -1 for none
};

// Reach is 10 and exactly 10 is outside. The height case is 8 away on the ground but sqrt(64 +
// 64), about 11.3, in space, so it is out of reach.
TEST(Playermovement, SearchTakesTheNearestEnemyStrictlyInsideReach) {
    const std::vector<SearchCase> cases = {
        {"9.9 away is found", {{0.0f, 0.0f, 9.9f}}, 0},
        {"10.0 away is not", {{0.0f, 0.0f, 10.0f}}, -1},
        {"4 beats 6 listed first", {{6.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 4.0f}}, 1},
        {"a tie goes to the first listed", {{-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}}, 0},
        {"height counts in the distance", {{0.0f, 8.0f, 8.0f}}, -1},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeroScene world;
        std::vector<engine::GameObject*> enemies;
        // Enemies are created in the listed order, which the tie case relies on.
        for (glm::vec3 at : c.enemies) {
            enemies.push_back(&world.enemyAt(at));
        }
        world.movement->FindEnemy();
        engine::GameObject* expected =
            c.expected < 0 ? nullptr : enemies[static_cast<std::size_t>(c.expected)];
        EXPECT_EQ(world.movement->target.get(), expected);
    }
}

// A target once chosen stays, even when a closer enemy turns up: the one 8 away is kept over the
// one 1 away.
TEST(Playermovement, SearchKeepsAnExistingTarget) {
    HeroScene world;
    engine::GameObject& far = world.enemyAt({0.0f, 0.0f, 8.0f});
    world.movement->FindEnemy();
    world.enemyAt({0.0f, 0.0f, 1.0f});
    world.movement->FindEnemy();
    EXPECT_EQ(world.movement->target.get(), &far);
}

TEST(Playermovement, AutomaticSearchOncePerSecondAndSpaceKeyOnDemand) {
    HeroScene world;
    engine::GameObject& enemy = world.enemyAt({0.0f, 0.0f, 9.0f});
    // One frame short of the first automatic search; the two frames after it step past the full
    // second.
    world.step(59);
    EXPECT_FALSE(world.movement->target.exists());
    world.step(2);
    EXPECT_EQ(world.movement->target.get(), &enemy);

    HeroScene manual;
    manual.movement->AutoToggle(false);
    engine::GameObject& other = manual.enemyAt({0.0f, 0.0f, 9.0f});
    // Two seconds would hold two automatic searches, so finding nothing shows the toggle stops
    // them. The key then works within a single frame.
    manual.step(120);
    EXPECT_FALSE(manual.movement->target.exists());
    manual.runtime.input().pressKey(engine::Key::Space);
    manual.step();
    EXPECT_EQ(manual.movement->target.get(), &other);
}

// Both distances lie inside the search reach, so the enemy is found either way and just the attack
// limit decides. At 5.0 the hero runs with the enemy's position as destination; at 4.99 the agent
// stops and Atk replaces Run.
TEST(Playermovement, WalksAtFiveAndStandsToAttackBelowFive) {
    for (float distance : {5.0f, 4.99f}) {
        SCOPED_TRACE(distance);
        HeroScene world;
        const glm::vec3 enemyAt{distance, 0.0f, 0.0f};
        world.enemyAt(enemyAt);
        world.movement->FindEnemy();
        world.step();
        const bool attacking = distance < 5.0f;
        EXPECT_EQ(world.nav->isStopped(), attacking);
        EXPECT_EQ(world.animator()->getBool("Atk"), attacking);
        EXPECT_EQ(world.animator()->getBool("Run"), !attacking);
        if (!attacking) {
            EXPECT_EQ(world.nav->destination(), enemyAt);
        }
        // Facing the enemy about the vertical axis: it stands at +X.
        EXPECT_NEAR(engine::yawDegrees(world.hero->transform().rotation()), 90.0f, 1e-3f);
    }
}

TEST(Playermovement, LosesTheTargetWhenTheEnemyIsGone) {
    HeroScene world;
    engine::GameObject& enemy = world.enemyAt({0.0f, 0.0f, 3.0f});
    world.movement->FindEnemy();
    world.step();
    // Without Atk being on here, finding it off at the end would prove nothing.
    ASSERT_TRUE(world.animator()->getBool("Atk"));
    world.scene().destroy(enemy);
    world.step(2);
    EXPECT_FALSE(world.movement->target.exists());
    EXPECT_FALSE(world.animator()->getBool("Atk"));
}

// Every slot holds a ball of level slot + 1, so a missile's damage names its slot.
TEST(Playermovement, FreshTimersThrowFromSlotZeroThenOneAndSoOn) {
    HeroScene world;
    world.ballsIn({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}});
    world.enemyAt({0.0f, 0.0f, 3.0f});
    world.movement->FindEnemy();
    // Timers count up and a slot is ready after 5 seconds, so starting at 6 makes all eight ready
    // at once.
    for (float timer : world.movement->ArrayAttackTimer) {
        EXPECT_EQ(timer, 6.0f);
    }
    // Each call throws one ball, from the lowest ready slot, and sets that slot's timer to 0. No
    // frame passes in between, so the used slots stay unready and the next call moves on.
    for (int slot = 0; slot < Playermovement::kAttackSlots; ++slot) {
        world.movement->OnAttack();
        ASSERT_EQ(world.missiles.made.size(), static_cast<std::size_t>(slot + 1));
        EXPECT_EQ(world.missiles.made.back()->DefaultDamage, static_cast<float>(slot + 1));
        EXPECT_EQ(world.movement->ArrayAttackTimer[static_cast<std::size_t>(slot)], 0.0f);
    }
    // With all timers at 0 the ninth call finds no ready slot and throws nothing.
    world.movement->OnAttack();
    EXPECT_EQ(world.missiles.made.size(), 8u);
    EXPECT_EQ(world.lastSound(), "SHOOT");
}

TEST(Playermovement, BallsOnlyInTwoAndFiveThrowInTurnThenWaitForTheTimer) {
    HeroScene world;
    world.ballsIn({{2, 3}, {5, 6}});
    world.enemyAt({0.0f, 0.0f, 3.0f});
    world.movement->FindEnemy();
    world.movement->OnAttack();
    world.movement->OnAttack();
    // The third call comes up empty: slots 2 and 5 have just been used, and the other ready slots
    // hold no ball.
    world.movement->OnAttack();
    ASSERT_EQ(world.missiles.made.size(), 2u);
    EXPECT_EQ(world.missiles.made[0]->DefaultDamage, 3.0f);
    EXPECT_EQ(world.missiles.made[1]->DefaultDamage, 6.0f);
    // Empty ready slots are passed over and keep their timers running.
    EXPECT_EQ(world.movement->ArrayAttackTimer[0], 6.0f);

    // 299 frames make about 4.98 seconds, just short of 5. Two more pass it for both slots, and
    // the lower one, slot 2, throws first with damage 3.
    world.step(299);
    world.movement->OnAttack();
    EXPECT_EQ(world.missiles.made.size(), 2u);
    world.step(2);
    world.movement->OnAttack();
    ASSERT_EQ(world.missiles.made.size(), 3u);
    EXPECT_EQ(world.missiles.made[2]->DefaultDamage, 3.0f);
}

TEST(Playermovement, NothingIsThrownWithoutTargetHealthOrMissile) {
    HeroScene world;
    world.ballsIn({{0, 1}, {1, 2}});
    world.movement->OnAttack();
    EXPECT_TRUE(world.missiles.made.empty());

    // Tagged as an enemy but without a HealthObject: the search accepts it, yet OnAttack must
    // leave it alone and not spend slot 0's timer.
    engine::GameObject& dummy = world.scene().createObject("Dummy");
    dummy.setTag("Enemy");
    dummy.transform().setPosition({0.0f, 0.0f, 2.0f});
    world.movement->FindEnemy();
    ASSERT_EQ(world.movement->target.get(), &dummy);
    world.movement->OnAttack();
    EXPECT_TRUE(world.missiles.made.empty());
    EXPECT_EQ(world.movement->ArrayAttackTimer[0], 6.0f);
}

// Its fall reloads the battle two seconds later; a throw in between could fell the enemy.
TEST(Playermovement, AFallenHeroThrowsNothingMore) {
    HeroScene world;
    world.ballsIn({{0, 1}});
    world.enemyAt({0.0f, 0.0f, 3.0f});
    world.movement->FindEnemy();
    // Sets the flag alone, so it is m_Die that must hold the throw back, before any timer is
    // reset.
    world.movement->getComponent<HealthObject>()->m_Die = true;
    world.movement->OnAttack();
    EXPECT_TRUE(world.missiles.made.empty());
    EXPECT_EQ(world.movement->ArrayAttackTimer[0], 6.0f);
}

TEST(Playermovement, ALevelWithoutMissileIsPassedOverLikeAnEmptySlot) {
    HeroScene world;
    // With no function to ask, templates come from this list, indexed by level: entry 1 serves
    // level 1, while level 7 lies past its end. Slot 0 is then skipped with its timer still at 6
    // and slot 1 throws in the same call.
    world.movement->FxTest = {nullptr, world.missiles.make(1)};
    world.movement->MissileTemplateForLevel = nullptr;
    world.ballsIn({{0, 7}, {1, 1}});
    world.enemyAt({0.0f, 0.0f, 3.0f});
    world.movement->FindEnemy();
    world.movement->OnAttack();
    ASSERT_EQ(world.missiles.made.size(), 1u);
    EXPECT_EQ(world.missiles.made[0]->DefaultDamage, 1.0f);
    EXPECT_EQ(world.movement->ArrayAttackTimer[0], 6.0f);
    EXPECT_EQ(world.movement->ArrayAttackTimer[1], 0.0f);
}

TEST(Playermovement, MissileStartsAboveAndAheadOfTheHeroWithItsRotation) {
    HeroScene world;
    // Turned by hand, and no frame is stepped before the throw, so the missile must take this
    // rotation. Yaw 90 faces +X, so a quarter unit ahead and a quarter up is (0.25, 0.25, 0).
    world.hero->transform().setRotation(engine::yawRotation(90.0f));
    world.ballsIn({{0, 4}});
    world.enemyAt({3.0f, 0.0f, 0.0f});
    world.movement->FindEnemy();
    world.movement->OnAttack();
    ASSERT_EQ(world.missiles.made.size(), 1u);
    ThrowMissile& missile = *world.missiles.made[0];
    const glm::vec3 start = missile.m_SpawnPos;
    EXPECT_NEAR(start.x, 0.25f, 1e-6f);
    EXPECT_NEAR(start.y, 0.25f, 1e-6f);
    EXPECT_NEAR(start.z, 0.0f, 1e-6f);
    EXPECT_NEAR(engine::yawDegrees(missile.transform().rotation()), 90.0f, 1e-3f);
}

TEST(Playermovement, DoublePotionThrowsASecondHeldMissileOfTheSameLevel) {
    HeroScene world;
    world.store->SetDoubleBall();
    world.ballsIn({{0, 5}});
    world.enemyAt({0.0f, 0.0f, 3.0f});
    world.movement->FindEnemy();
    world.movement->OnAttack();
    ASSERT_EQ(world.missiles.made.size(), 2u);
    ThrowMissile& first = *world.missiles.made[0];
    ThrowMissile& second = *world.missiles.made[1];
    EXPECT_EQ(first.DefaultDamage, 5.0f);
    EXPECT_EQ(second.DefaultDamage, 5.0f);
    EXPECT_EQ(first.m_SpawnPos, second.m_SpawnPos);
    EXPECT_EQ(first.m_Targethero.get(), second.m_Targethero.get());
    // The first ball flies at once; the second starts from the same place with the same target but
    // with speed 0, which holds it back.
    EXPECT_EQ(first.MoveSpeed, 2.0f);
    EXPECT_EQ(second.MoveSpeed, 0.0f);
    // One slot only: the second ball does not use a timer of its own.
    EXPECT_EQ(world.movement->ArrayAttackTimer[1], 6.0f);
}

// Arguments for one ChangeTime call and the eight timers expected after it.
struct ChangeTimeCase {
    int start;
    int target;
    std::array<float, 8> timers;
};

// Two slots within 0 to 7 swap timers: moving 2 to 6 puts 0.2 in slot 2 and 2.5 in slot 6, and the
// order of the two does not matter. A move from slot 3 to 9 or 12 sets timer 3 to 0, so that slot
// waits the full 5 seconds again. The remaining cases, with a start of 12, a target of 8 or a
// negative index, change nothing.
TEST(Playermovement, ChangeTimeKeepsTimersWithTheirBalls) {
    constexpr std::array<float, 8> before{0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 0.1f, 0.2f, 0.3f};
    const std::vector<ChangeTimeCase> cases = {
        {2, 6, {0.5f, 1.5f, 0.2f, 3.5f, 4.5f, 0.1f, 2.5f, 0.3f}},
        {7, 0, {0.3f, 1.5f, 2.5f, 3.5f, 4.5f, 0.1f, 0.2f, 0.5f}},
        {3, 12, {0.5f, 1.5f, 2.5f, 0.0f, 4.5f, 0.1f, 0.2f, 0.3f}},
        {3, 9, {0.5f, 1.5f, 2.5f, 0.0f, 4.5f, 0.1f, 0.2f, 0.3f}},
        {12, 3, before},
        {3, 8, before},
        {12, 20, before},
        {-1, 3, before},
        {3, -1, before},
    };
    for (const ChangeTimeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "ChangeTime(" << c.start << ", " << c.target << ")");
        HeroScene world;
        std::vector<engine::ui::Image*> gauges;
        for (int i = 0; i < Playermovement::kAttackSlots; ++i) {
            auto& gauge = world.scene().createObject("Gauge").addComponent<engine::ui::Image>();
            // No frame is stepped here, so no update redraws the gauges. Each gets a fill that
            // matches its own timer, and ChangeTime itself has to move the fills along with the
            // timers.
            gauge.setFillAmount(before[static_cast<std::size_t>(i)] / 5.0f);
            world.movement->TimeImage.emplace_back(gauge);
            gauges.push_back(&gauge);
        }
        world.movement->ArrayAttackTimer = before;
        world.movement->ChangeTime(c.start, c.target);
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(world.movement->ArrayAttackTimer[i], c.timers[i]) << "slot " << i;
            EXPECT_FLOAT_EQ(gauges[i]->fillAmount(), c.timers[i] / 5.0f) << "gauge " << i;
        }
    }
}

TEST(Playermovement, GaugesShrinkFromFullAfterAThrowAndShowEmptyWhenReady) {
    HeroScene world;
    std::vector<engine::ui::Image*> gauges;
    for (int i = 0; i < Playermovement::kAttackSlots; ++i) {
        auto& gauge = world.scene().createObject("Gauge").addComponent<engine::ui::Image>();
        world.movement->TimeImage.emplace_back(gauge);
        gauges.push_back(&gauge);
    }
    world.ballsIn({{0, 1}});
    world.enemyAt({0.0f, 0.0f, 3.0f});
    world.movement->FindEnemy();
    world.movement->OnAttack();
    // The throw sets the timer to 0 and this frame adds dt, so the gauge shows 1 - dt / 5. Slot 1,
    // at more than 6 seconds, would come out below zero and shows 0.
    world.step();
    const float dt = static_cast<float>(hero_test::kFrame);
    EXPECT_FLOAT_EQ(gauges[0]->fillAmount(), dt / -5.0f + 1.0f);
    EXPECT_EQ(gauges[1]->fillAmount(), 0.0f);
    // 151 frames after the throw make 2.5 seconds plus one frame, half of the 5 second wait.
    world.step(150);
    EXPECT_NEAR(gauges[0]->fillAmount(), 0.5f - dt / 5.0f, 1e-5f);
    // Nothing caps a waiting slot's timer.
    EXPECT_GT(world.movement->ArrayAttackTimer[1], 8.5f);
}

TEST(Playermovement, PotionEffectsFollowThePotionsWithoutRestarting) {
    HeroScene world;
    auto& doubleFx = world.scene()
                         .createObject("DoubleFx", &world.hero->transform())
                         .addComponent<engine::ParticleEffect>();
    auto& criFx =
        world.scene().createObject("CriFx", &world.hero->transform()).addComponent<engine::ParticleEffect>();
    // The order matters: entry 0 follows the double potion and entry 1 the critical one.
    world.movement->PotionFx = {engine::Handle<engine::ParticleEffect>(doubleFx),
                                engine::Handle<engine::ParticleEffect>(criFx)};
    world.step();
    EXPECT_FALSE(doubleFx.isPlaying());
    EXPECT_FALSE(criFx.isPlaying());

    world.store->SetDoubleBall();
    world.step(30);
    EXPECT_TRUE(doubleFx.isPlaying());
    EXPECT_FALSE(criFx.isPlaying());
    // After 30 frames, half a second, the effect's clock must have run through. Starting it anew
    // each frame would keep the time near zero.
    EXPECT_GT(doubleFx.time(), 0.4f);

    // Both changes fall before the same frame, so one update has to stop the first effect and
    // start the second.
    world.store->SetDisableDoubleBall();
    world.store->SetCriBall();
    world.step();
    EXPECT_FALSE(doubleFx.isPlaying());
    EXPECT_TRUE(criFx.isPlaying());
}

TEST(Playermovement, JoystickSteersRelativeToTheCameraWhileThereIsNoTarget) {
    HeroScene world;
    engine::GameObject& camera = world.scene().createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>();
    camera.transform().setRotation(engine::yawRotation(90.0f));
    world.step();
    world.movement->MoveBegin();
    // With the camera turned to +X, pushing up means +X in the world. The hero stands at the
    // origin, so the destination one step along MoveDir is x = 1.
    world.movement->JoyStickMove({0.0f, 1.0f});
    world.step();
    EXPECT_NEAR(world.movement->MoveDir.x, 1.0f, 1e-5f);
    EXPECT_NEAR(world.movement->MoveDir.z, 0.0f, 1e-5f);
    EXPECT_NEAR(world.nav->destination().x, 1.0f, 1e-4f);
    EXPECT_TRUE(world.animator()->getBool("Run"));
    // The hero turns a frame time × 11 of the way toward the stick's direction.
    const float turned = engine::yawDegrees(world.hero->transform().rotation());
    // One frame covers 11 / 60 of the quarter turn, roughly 16 degrees, so the hero has begun to
    // turn but is far from done.
    EXPECT_GT(turned, 1.0f);
    EXPECT_LT(turned, 90.0f);

    world.movement->MoveEnd();
    // No frame is stepped after MoveEnd, so it must clear Run and stop the agent by itself.
    EXPECT_FALSE(world.animator()->getBool("Run"));
    EXPECT_TRUE(world.nav->isStopped());
}

TEST(Playermovement, DragStartDropsTheTargetUntilTheNextSearch) {
    HeroScene world;
    engine::GameObject& enemy = world.enemyAt({0.0f, 0.0f, 3.0f});
    world.movement->FindEnemy();
    world.step();
    // Drops the target and clears Atk at once, without waiting for a frame. The automatic search
    // goes on during the drag, so the same enemy is found again within about a second.
    world.movement->MoveBegin();
    EXPECT_FALSE(world.movement->target.exists());
    EXPECT_FALSE(world.animator()->getBool("Atk"));
    world.step(61);
    EXPECT_EQ(world.movement->target.get(), &enemy);
}

TEST(Playermovement, SkinComesFromTheProgressStoreAtStart) {
    HeroScene world;
    // Must come before the first step, since the stored skin is put on when the hero starts.
    world.store->SetSkinIndex(2);
    world.step();
    EXPECT_EQ(world.animator(), world.skins->obj[2]->getComponent<engine::Animator>());
    EXPECT_FALSE(world.skins->obj[0]->activeSelf());
    EXPECT_TRUE(world.skins->obj[2]->activeSelf());

    // Switches at once: the movement must now drive the animator of model 1, or the visible model
    // would stand still.
    world.movement->ChangeSkin(1);
    EXPECT_EQ(world.animator(), world.skins->obj[1]->getComponent<engine::Animator>());
    // A skin without a model keeps the hero as it is.
    world.movement->ChangeSkin(40);
    EXPECT_EQ(world.animator(), world.skins->obj[1]->getComponent<engine::Animator>());
    EXPECT_TRUE(world.skins->obj[1]->activeSelf());
}

}  // namespace
