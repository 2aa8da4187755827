/*
 * Builds the templates a battle copies while it runs: each pairs a name with a function that fills
 * a root object with components. Values the copies can share, such as an enemy kind's controller
 * or a ball's picture, are worked out once outside that function and captured by it. The attack
 * clip raises the event named by AttackObject, and on an enemy the animator and the AttackObject
 * sit on the same "Model" child. The hero's controller and the fighters' frames are looked up in
 * the runtime's resources first and built on the spot when they are absent there.
 */
#include "scenes/BattleTemplates.h"

#include <string>

#include "battle/AttackObject.h"
#include "battle/BattleContext.h"
#include "battle/EnemyAI.h"
#include "battle/HealthObject.h"
#include "battle/ThrowMissile.h"
#include "engine/animated_look.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/game_object.h"
#include "engine/look.h"
#include "engine/nav/nav_agent.h"
#include "engine/particles/particle_effect.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/shape.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_factory.h"
#include "scenes/FighterLooks.h"
#include "scenes/PlaceholderArt.h"
#include "scenes/Tunables.h"
#include "screens/BillBoard.h"
#include "screens/DamageText.h"
#include "screens/FxAutoDestroy.h"
#include "screens/ParticleScales.h"

namespace scenes::templates {

namespace {

using engine::AnimatorCondition;
using engine::AnimatorParameter;

// The third field makes every clip from here loop, so a clip that plays once, like the enemy's
// flinch, has to be built directly.
std::shared_ptr<const engine::AnimationClip> Clip(std::string name, float length,
                                                  std::vector<engine::AnimationEvent> events = {}) {
    return std::make_shared<const engine::AnimationClip>(
        engine::AnimationClip{std::move(name), length, true, std::move(events)});
}

// Idle, walking and attacking; the attack clip loops while "Atk" holds and
// raises the attack event once per loop, at the throwing or striking moment.
engine::AnimatorController FighterController(std::string name, float attackLength, float attackMoment) {
    engine::AnimatorController controller;
    controller.name = std::move(name);
    // EnemyController's extra transitions rely on the "Hit" trigger declared here, so the two
    // functions must keep the same spelling.
    controller.parameters = {AnimatorParameter::boolean("Atk"), AnimatorParameter::boolean("Run"),
                             AnimatorParameter::trigger("Hit")};
    controller.states = {
        {"Idle", Clip("Idle", 1.2f)},
        {"Run", Clip("Run", 0.6f)},
        {"Attack", Clip("Attack", attackLength, {{attackMoment, std::string(AttackObject::kAttackEvent)}})},
    };
    // Attack can be entered from any state, which for an enemy includes the flinch. A fighter that
    // stops attacking while "Run" holds goes through Idle first and then on to Run. Idle also
    // checks that "Atk" is false before it leaves for Run, so with both set the attack wins.
    controller.transitions = {
        {engine::kAnyState, "Attack", {AnimatorCondition::isTrue("Atk")}},
        {"Attack", "Idle", {AnimatorCondition::isFalse("Atk")}},
        {"Idle", "Run", {AnimatorCondition::isTrue("Run"), AnimatorCondition::isFalse("Atk")}},
        {"Run", "Idle", {AnimatorCondition::isFalse("Run")}},
    };
    controller.entryState = "Idle";
    return controller;
}

// A hit flinches an idle or walking enemy; an attack goes on, so hits never put its strikes off.
std::shared_ptr<const engine::AnimatorController> EnemyController(const EnemyKind& kind) {
    auto controller = FighterController(kind.name, kind.attackClipLength, kind.strikeMoment);
    auto flinch =
        std::make_shared<const engine::AnimationClip>(engine::AnimationClip{"Hit", 0.3f, false, {}});
    controller.states.push_back({"Hit", flinch});
    controller.transitions.push_back({"Idle", "Hit", {AnimatorCondition::triggered("Hit")}});
    controller.transitions.push_back({"Run", "Hit", {AnimatorCondition::triggered("Hit")}});
    // No parameter ends the flinch: the clip does not loop and this transition has no condition. A
    // walking enemy that was hit therefore lands in Idle and takes up Run again if "Run" still
    // holds.
    controller.transitions.push_back({"Hit", "Idle", {}, true});
    return std::make_shared<const engine::AnimatorController>(std::move(controller));
}

void AddShape(engine::GameObject& object, engine::Shape::Kind kind, glm::vec3 size, glm::vec4 colour,
              glm::vec3 offset = glm::vec3(0.0f)) {
    auto& shape = object.addComponent<engine::Shape>();
    shape.kind = kind;
    shape.size = size;
    shape.colour = colour;
    shape.offset = offset;
}

// The runtime's shared frames; a test's scene made without them makes its own.
FighterLooks::Frames FramesOf(engine::Scene& scene, const std::string& fighter,
                              const std::vector<std::string>& states) {
    if (auto looks = scene.runtime().resources().find<FighterLooks>(kFighterLooksPath)) {
        // The shared frames are copied into the return value, so the fighter that gets them holds
        // its own list.
        return *looks->Of(fighter, states);
    }
    return art::FighterFrames(fighter, states);
}

}  // namespace

// The picture rises from the offset point, so a caller that wants it centred there passes minus
// half its height: a ball 0.35 high uses -0.175, and the hit burst, 0.7 high, uses -0.35.
void AddBillboard(engine::GameObject& object, engine::PictureRef picture, glm::vec2 size, glm::vec3 offset) {
    auto& look = object.addComponent<engine::Look>();
    look.picture = std::move(picture);
    look.size = size;
    look.offset = offset;
}

void AddFighterBillboard(engine::GameObject& object, const std::string& fighter,
                         const std::vector<std::string>& states, glm::vec2 size) {
    auto& frames = object.addComponent<engine::AnimatedLook>();
    frames.states = FramesOf(object.scene(), fighter, states);
    // The picture shown at first is the first frame of the first state, so `states` must not be
    // empty and should start with the resting state, as the enemies' list does with "Idle".
    AddBillboard(object, frames.states.front().frames.front(), size);
}

namespace {

// The controller is made once per kind, outside the function, and shared by the copies. The kind
// itself is captured by value, because the reference points into the caller's rules, which the
// template may outlive.
engine::TemplateRef Enemy(const EnemyKind& kind, float speed, float turnSpeed) {
    auto controller = EnemyController(kind);
    return engine::makeTemplate(kind.name, [kind, speed, turnSpeed, controller](engine::GameObject& root) {
        root.setTag("Enemy");
        // The battle context is looked up in the root's own scene when a copy is made, so one
        // template can serve several scenes.
        root.addComponent<HealthObject>(
            BattleContext::Of(root.scene(), "The enemy " + std::string(kind.name)));
        root.addComponent<EnemyAI>().EnemyDamage = kind.damage;
        auto& agent = root.addComponent<engine::NavAgent>();
        agent.setSpeed(speed);
        agent.setAngularSpeed(turnSpeed);
        auto& model = root.scene().createObject("Model", &root.transform());
        model.addComponent<engine::Animator>().setController(controller);
        model.addComponent<AttackObject>();
        // The capsule is centred on its offset: 1.0 high and raised by 0.5, it stands with its
        // foot at the model's origin, where the billboard stands too.
        AddShape(model, engine::Shape::Kind::Capsule, {0.8f, 1.0f, 0.8f}, glm::vec4(kind.colour, 1.0f),
                 {0, 0.5f, 0});
        // These names repeat the controller's four states, "Hit" included, so a state added there
        // needs frames here as well.
        AddFighterBillboard(model, std::string("Enemy/") + kind.name, {"Idle", "Run", "Attack", "Hit"},
                            {1.1f, 1.1f});
    });
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> CatController(const Rules& rules) {
    return std::make_shared<const engine::AnimatorController>(
        FighterController("Cat", rules.heroAttackClipLength, rules.heroThrowMoment));
}

std::shared_ptr<const engine::AnimatorController> SharedCatController(engine::Scene& scene,
                                                                      const Rules& rules) {
    if (auto controller = scene.runtime().resources().find<engine::AnimatorController>(kCatControllerPath)) {
        return controller;
    }
    return CatController(rules);
}

// The result keeps the order of `enemyKinds`, so an index into one fits the other. Speed and
// turning speed are common to all kinds.
std::vector<engine::TemplateRef> Enemies(const Rules& rules) {
    std::vector<engine::TemplateRef> enemies;
    for (const auto& kind : rules.enemyKinds) {
        enemies.push_back(Enemy(kind, rules.enemySpeed, rules.enemyTurnSpeed));
    }
    return enemies;
}

// The lock is held while a missing template is built, so two threads asking for the same new level
// get one template between them. For level 7 the first call stores "Ball7" with the picture
// "Missile/7", and later calls return that entry.
engine::TemplateRef MissileFamily::Missile(int level) const {
    std::lock_guard lock(mutex_);
    auto& missile = made_[level];
    if (!missile) {
        auto picture = engine::Picture::sized("Missile/" + std::to_string(level), 128, 128);
        const glm::vec4 colour = art::BallColour(level);
        auto impact = HitEffect();
        missile = engine::makeTemplate(
            "Ball" + std::to_string(level), [picture, colour, impact](engine::GameObject& root) {
                root.addComponent<ThrowMissile>().HitEffect = impact;
                AddShape(root, engine::Shape::Kind::Sphere, glm::vec3(0.3f), colour);
                // Centred on the ball's place, as its sphere is.
                AddBillboard(root, picture, glm::vec2(0.35f), {0.0f, -0.175f, 0.0f});
            });
    }
    return missile;
}

// The function's static is made on the first call and shared by the whole process; the language
// makes that first call safe between threads, which matters as missile families on different
// threads may reach it.
engine::TemplateRef HitEffect() {
    static const auto effect = engine::makeTemplate("HitEffect", [](engine::GameObject& root) {
        auto& particles = root.addComponent<engine::ParticleEffect>();
        particles.setDuration(0.3f);
        particles.setStartLifetime(0.3f);
        particles.setLooping(false);
        particles.setStartSize(0.4f);
        // Particles are started for 0.3 and live for 0.3, so the last can still be visible at 0.6;
        // a shorter time would cut the burst off.
        root.addComponent<FxAutoDestroy>().DestroyTime = 0.6f;
        root.addComponent<ParticleScales>();
        // Its flat particles are drawn facing the player whichever way the camera has turned.
        root.addComponent<BillBoard>();
        // The burst of the hit, centred where the ball lands.
        AddBillboard(root, engine::Picture::sized("Fx/Hit", 128, 128), glm::vec2(0.7f), {0.0f, -0.35f, 0.0f});
    });
    return effect;
}

engine::TemplateRef DamageNumber() {
    static const auto number = engine::makeTemplate("DamageText", [](engine::GameObject& root) {
        engine::ui::placeWidget(root, engine::ui::WidgetDef::centred("DamageText", {160.0f, 60.0f}));
        auto& text =
            engine::ui::makeText(root.scene(), root.transform(), engine::ui::WidgetDef::stretched("Number"),
                                 "", tunables::kDamageNumberFontSize);
        // Centring keeps the number in the middle of its 160 by 60 box however many digits it has.
        text.setAlignment(engine::ui::TextAlignment::MiddleCenter);
        root.addComponent<DamageText>().txt = engine::Handle<engine::ui::Text>(text);
    });
    return number;
}

}  // namespace scenes::templates
