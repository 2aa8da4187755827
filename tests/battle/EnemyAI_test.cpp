/*
 * Runs one enemy against heroes placed at chosen distances to check its search, its choice between
 * walking and attacking, and its strikes. The search stores a target; each frame then faces it and
 * either walks or attacks, and the attack event takes hit points from the target's health
 * component. Tests that aren't about search timing call the search directly instead of waiting for
 * it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/EnemyAI.h"
#include "battle/HeroTestScene.h"
#include "engine/math.h"

namespace {

using hero_test::kFrame;

// Heroes and one enemy at the origin with a model, a navigation agent and the attack hook.
struct EnemyScene : BattleTestScene {
    engine::GameObject& enemy = scene().createObject("Enemy");
    EnemyAI* ai = nullptr;
    engine::NavAgent* nav = nullptr;
    engine::Animator* animator = nullptr;

    EnemyScene() {
        scene().beginConstruction();
        enemy.setTag("Enemy");
        nav = &enemy.addComponent<engine::NavAgent>();
        enemy.addComponent<HealthObject>(context()).InitHp(50);
        animator = &hero_test::AddModel(scene(), enemy, "Model", false);
        ai = &enemy.addComponent<EnemyAI>();
        scene().endConstruction();
    }

    // Each hero is a new object tagged "Player" with a health component. A test that reads its hit
    // points runs a frame first, so that the component has started.
    HealthObject& heroAt(glm::vec3 position) {
        engine::GameObject& hero = scene().createObject("Hero");
        hero.setTag("Player");
        hero.transform().setPosition(position);
        return hero.addComponent<HealthObject>(context());
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) runtime.stepSeconds(kFrame);
    }
};

TEST(EnemyAI, SearchFindsTheHeroStrictlyInsideReachAtTheNextSearch) {
    struct Case {
        float distance;
        bool found;
    };
    for (Case c : {Case{9.9f, true}, Case{10.0f, false}}) {
        SCOPED_TRACE(c.distance);
        EnemyScene world;
        HealthObject& hero = world.heroAt({0.0f, 0.0f, c.distance});
        // The search comes round about once a second. After 59 frames it has not run yet; two more
        // frames carry it past the second even if the summed frame times fall slightly short of 1
        // at frame 60.
        world.step(59);
        EXPECT_FALSE(world.ai->target.exists());
        world.step(2);
        EXPECT_EQ(world.ai->target.get(), c.found ? &hero.gameObject() : nullptr);
    }
}

TEST(EnemyAI, SearchTieGoesToTheFirstListedHero) {
    EnemyScene world;
    HealthObject& first = world.heroAt({-3.0f, 0.0f, 0.0f});
    world.heroAt({3.0f, 0.0f, 0.0f});
    // Both heroes are 3 away. The first one is kept, so a later hero has to be strictly nearer to
    // replace it.
    world.ai->FindEnemy();
    EXPECT_EQ(world.ai->target.get(), &first.gameObject());
}

TEST(EnemyAI, WithoutTargetItNeitherMovesNorTurns) {
    EnemyScene world;
    world.heroAt({0.0f, 0.0f, 12.0f});
    // Three seconds hold several searches, and each must pass over the hero at 12, beyond the
    // reach of 10.
    world.step(180);
    EXPECT_EQ(world.enemy.transform().position(), glm::vec3(0.0f));
    EXPECT_EQ(world.enemy.transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(world.animator->getBool("Run"));
}

TEST(EnemyAI, AttacksBelowFiveAndWalksAtFive) {
    for (float distance : {4.9f, 5.0f}) {
        SCOPED_TRACE(distance);
        EnemyScene world;
        const glm::vec3 heroAt{-distance, 0.0f, 0.0f};
        world.heroAt(heroAt);
        world.ai->FindEnemy();
        world.step(1);
        const bool attacking = distance < 5.0f;
        EXPECT_EQ(world.nav->isStopped(), attacking);
        EXPECT_EQ(world.animator->getBool("Atk"), attacking);
        EXPECT_EQ(world.animator->getBool("Run"), !attacking);
        // The hero is on the negative x side, which is a yaw of 270 degrees. The enemy turns to it
        // whether it attacks or walks.
        EXPECT_NEAR(engine::yawDegrees(world.enemy.transform().rotation()), 270.0f, 1e-3f);
        if (!attacking) {
            EXPECT_EQ(world.nav->destination(), heroAt);
        }
    }
}

TEST(EnemyAI, TenStrikesOfOneFellTheHero) {
    EnemyScene world;
    HealthObject& hero = world.heroAt({0.0f, 0.0f, 3.0f});
    world.step(1);
    world.ai->FindEnemy();
    for (int strike = 1; strike <= 9; ++strike) {
        // The event is sent to the model's object, where the animator sits, and has to arrive at
        // the enemy above it. Each strike takes the default 1 from the hero's 10.
        world.animator->gameObject().sendMessage(AttackObject::kAttackEvent);
    }
    EXPECT_EQ(hero.GetCurrentHp(), 1.0f);
    EXPECT_FALSE(hero.m_Die);
    world.animator->gameObject().sendMessage(AttackObject::kAttackEvent);
    EXPECT_TRUE(hero.m_Die);
    EXPECT_EQ(hero.GetCurrentHp(), 0.0f);
}

TEST(EnemyAI, StrikeUsesTheTemplateDamageAndNeedsAFighter) {
    EnemyScene world;
    world.ai->EnemyDamage = 2.5f;
    // There is no target yet, so this strike must simply do nothing.
    world.ai->OnAttack();
    HealthObject& hero = world.heroAt({0.0f, 0.0f, 3.0f});
    world.step(1);
    world.ai->FindEnemy();
    world.ai->OnAttack();
    EXPECT_EQ(hero.GetCurrentHp(), 7.5f);

    EnemyScene bare;
    // The search goes by tag, so an object without a health component can become the target. The
    // strike must then hit nothing, which shows as no sound played.
    engine::GameObject& statue = bare.scene().createObject("Statue");
    statue.setTag("Player");
    statue.transform().setPosition({0.0f, 0.0f, 2.0f});
    bare.ai->FindEnemy();
    ASSERT_EQ(bare.ai->target.get(), &statue);
    bare.ai->OnAttack();
    EXPECT_EQ(bare.lastSound(), "");
}

TEST(EnemyAI, KeepsChasingAHeroThatWalksOutOfReach) {
    EnemyScene world;
    HealthObject& hero = world.heroAt({0.0f, 0.0f, 3.0f});
    world.ai->FindEnemy();
    hero.transform().setPosition({0.0f, 0.0f, 30.0f});
    // 70 frames include at least one search after the hero has moved to 30, outside the reach of
    // 10, so a search must not drop a target already held.
    world.step(70);
    EXPECT_EQ(world.ai->target.get(), &hero.gameObject());
    EXPECT_TRUE(world.animator->getBool("Run"));
    EXPECT_GT(world.enemy.transform().position().z, 1.0f);
}

}  // namespace
