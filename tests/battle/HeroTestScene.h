/*
 * Builds the battle the hero tests run in and gives them short helpers to drive it. The HeroScene
 * constructor sets up the hero with its agent, health, skins and movement; each skin model comes
 * from AddModel, which hangs a FighterController animator on it. The movement asks MissileFactory
 * for a template per ball level, so whatever the hero throws can be read back from missiles.made.
 * A test then places enemies, fills slots with ballsIn, and either calls the movement directly or
 * advances time with step.
 */
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "battle/AttackObject.h"
#include "battle/BattleTestScene.h"
#include "battle/CatEquip.h"
#include "battle/EnemyAI.h"
#include "battle/HealthObject.h"
#include "battle/Playermovement.h"
#include "battle/ThrowMissile.h"
#include "engine/animation/animator.h"
#include "engine/nav/nav_agent.h"
#include "game_data/GameDataManager.h"

namespace hero_test {

// Sixty of these add up to one second only within rounding, so tests waiting on a timer stop a
// frame short of it and then step just past it.
constexpr double kFrame = 1.0 / 60.0;

// The fighters' controller: "Atk" and "Run", and an attack clip of one second
// that raises the attack event half-way, or no event when a test calls OnAttack itself.
inline std::shared_ptr<const engine::AnimatorController> FighterController(bool attackEvent) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {engine::AnimatorParameter::boolean("Atk"),
                              engine::AnimatorParameter::boolean("Run"),
                              engine::AnimatorParameter::trigger("Hit")};
    auto idle = std::make_shared<engine::AnimationClip>(engine::AnimationClip{"idle", 1.0f, true, {}});
    std::vector<engine::AnimationEvent> events;
    if (attackEvent) {
        events.push_back({0.5f, std::string(AttackObject::kAttackEvent)});
    }
    auto attack =
        std::make_shared<engine::AnimationClip>(engine::AnimationClip{"attack", 1.0f, true, events});
    controller->states = {{"idle", idle}, {"attack", attack}};
    // Atk alone moves between the two states; Run and Hit are declared but no transition here
    // reads them.
    controller->transitions = {
        {.from = "idle", .to = "attack", .conditions = {engine::AnimatorCondition::isTrue("Atk")}},
        {.from = "attack", .to = "idle", .conditions = {engine::AnimatorCondition::isFalse("Atk")}},
    };
    return controller;
}

// A model as the templates make them: an animator and the attack hook beside it.
inline engine::Animator& AddModel(engine::Scene& scene, engine::GameObject& owner, const std::string& name,
                                  bool attackEvent) {
    engine::GameObject& model = scene.createObject(name, &owner.transform());
    auto& animator = model.addComponent<engine::Animator>();
    animator.setController(FighterController(attackEvent));
    model.addComponent<AttackObject>();
    return animator;
}

// A missile template with the component's own defaults, recording every copy made.
struct MissileFactory {
    // Kept in the order of creation, so made.back() is the latest throw.
    std::vector<engine::Handle<ThrowMissile>> made;

    // The template keeps a pointer to this factory, which must therefore stay at its address for
    // as long as copies can be made. The level goes into the name alone; tests tell missiles apart
    // by DefaultDamage.
    engine::TemplateRef make(int level) {
        return engine::makeTemplate("Missile" + std::to_string(level), [this](engine::GameObject& root) {
            made.emplace_back(root.addComponent<ThrowMissile>());
        });
    }
};

// A battle with the rules, a hero at the origin facing +Z with three skin
// models, and missiles for every ball level.
struct HeroScene : BattleTestScene {
    engine::GameObject* hero = nullptr;
    Playermovement* movement = nullptr;
    engine::NavAgent* nav = nullptr;
    CatEquip* skins = nullptr;
    MissileFactory missiles;

    explicit HeroScene(bool attackEvents = false) {
        engine::Scene& s = scene();
        s.beginConstruction();
        s.createObject("GameDataManager").addComponent<GameDataManager>();
        hero = &s.createObject("Hero");
        hero->setTag("Player");
        nav = &hero->addComponent<engine::NavAgent>();
        hero->addComponent<HealthObject>(context());
        skins = &hero->addComponent<CatEquip>();
        for (int i = 0; i < 3; ++i) {
            skins->obj.emplace_back(
                AddModel(s, *hero, "Skin" + std::to_string(i), attackEvents).gameObject());
        }
        movement = &hero->addComponent<Playermovement>(context());
        // Captures this scene, so a HeroScene must not be copied or moved once built.
        movement->MissileTemplateForLevel = [this](int level) { return missiles.make(level); };
        s.endConstruction();
    }

    // Read through the movement, so after a skin change it is the animator of the model now worn.
    engine::Animator* animator() const { return movement->animator.get(); }

    engine::GameObject& enemyAt(glm::vec3 position, const std::string& name = "Enemy") {
        engine::GameObject& enemy = scene().createObject(name);
        enemy.setTag("Enemy");
        enemy.transform().setPosition(position);
        // A target without a HealthObject is not shot at, so a tagged object alone would not do
        // for the throwing tests.
        enemy.addComponent<HealthObject>(context()).InitHp(1000);
        return enemy;
    }

    // Clears all slots before filling the listed ones, so the result does not depend on what the
    // store held. With {{2, 3}, {5, 6}}, slot 2 gets level 3, slot 5 gets level 6 and the other
    // six stay at 0.
    void ballsIn(const std::vector<std::pair<int, int>>& slotsAndLevels) {
        for (int slot = 0; slot < Playermovement::kAttackSlots; ++slot) {
            store->SetItemBallInven(slot, 0);
        }
        for (auto [slot, level] : slotsAndLevels) {
            store->SetItemBallInven(slot, level);
        }
    }

    std::vector<ThrowMissile*> flying() { return scene().findComponents<ThrowMissile>(); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime.stepSeconds(kFrame);
        }
    }
};

}  // namespace hero_test
