/*
 * Plays the attack clips of the hero and the enemy and checks what their event brings about. The
 * event reaches AttackObject on the model, which passes it up to a hero, who throws a ball, or to
 * an enemy, which strikes. FindEnemy must give the attacker its target first.
 */
#include <gtest/gtest.h>

#include "battle/AttackObject.h"
#include "battle/HeroTestScene.h"

namespace {

using hero_test::HeroScene;

TEST(AttackObject, TheHerosAttackClipThrowsAtItsEvent) {
    HeroScene world(true);
    world.ballsIn({{0, 2}, {1, 3}});
    world.enemyAt({0.0f, 0.0f, 3.0f});
    world.movement->FindEnemy();
    // "Atk" is set in the first frame's update; the clip's event comes half a second into it.
    world.step(29);
    EXPECT_TRUE(world.missiles.made.empty());
    world.step(2);
    ASSERT_EQ(world.missiles.made.size(), 1u);
    EXPECT_EQ(world.missiles.made[0]->DefaultDamage, 2.0f);
    world.step(60);
    ASSERT_EQ(world.missiles.made.size(), 2u);
    // Slots 0 and 1 hold levels 2 and 3, so the second round of the clip throws the next slot's
    // ball.
    EXPECT_EQ(world.missiles.made[1]->DefaultDamage, 3.0f);
}

TEST(AttackObject, TheEnemysAttackClipStrikesTheHero) {
    BattleTestScene world;
    engine::Scene& scene = world.scene();
    engine::GameObject& hero = scene.createObject("Hero");
    hero.setTag("Player");
    hero.transform().setPosition({0.0f, 0.0f, 2.0f});
    auto& health = hero.addComponent<HealthObject>(world.context());
    scene.beginConstruction();
    engine::GameObject& enemy = scene.createObject("Enemy");
    enemy.setTag("Enemy");
    hero_test::AddModel(scene, enemy, "Model", true);
    auto& ai = enemy.addComponent<EnemyAI>();
    scene.endConstruction();
    ai.FindEnemy();
    world.runtime.run(1.0);
    EXPECT_EQ(health.GetCurrentHp(), 9.0f);
}

// The hero object carries both components, and the one missile shows that the hero's was asked.
TEST(AttackObject, AHeroAboveWinsOverAnEnemyAndAModelWithNeitherDoesNothing) {
    HeroScene world;
    world.hero->addComponent<EnemyAI>();
    world.ballsIn({{0, 1}});
    world.enemyAt({0.0f, 0.0f, 3.0f});
    world.movement->FindEnemy();
    world.skins->obj[0]->sendMessage(AttackObject::kAttackEvent);
    EXPECT_EQ(world.missiles.made.size(), 1u);

    engine::GameObject& loose = world.scene().createObject("Loose");
    loose.addComponent<AttackObject>();
    // The message counts as received although nothing above the model can attack; the number of
    // missiles stays at 1.
    EXPECT_TRUE(loose.sendMessage(AttackObject::kAttackEvent));
    EXPECT_EQ(world.missiles.made.size(), 1u);
}

}  // namespace
