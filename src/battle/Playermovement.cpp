/*
 * Each frame runs in a fixed order: potion effects and reload timers first, then joystick steering
 * if there is no target, then the search, then the approach to whatever target is now held. The
 * target handle is the switch between the two ways of moving: while it resolves to an object the
 * joystick is passed over, and MoveBegin clears it to give control back. Throwing is not part of
 * the frame update: OnAttack is called from outside and relies on the timers and the target that
 * the frames have left. Each attack slot has its own timer, shared by the reload, the gauges and
 * ChangeTime.
 */
#include "battle/Playermovement.h"

#include <cstddef>
#include <glm/geometric.hpp>
#include <limits>
#include <utility>

#include "audio/ObjSoundPlayer.h"
#include "battle/CatEquip.h"
#include "battle/HealthObject.h"
#include "battle/JoystickToEvents.h"
#include "battle/Pursuit.h"
#include "battle/ThrowMissile.h"
#include "engine/camera.h"
#include "engine/game_clock.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "game_data/GameDataManager.h"
#include "game_data/PlayDataManager.h"

namespace {

// Positions in PotionFx, so the scene must fill that list in this order.
constexpr std::size_t kDoubleBallFx = 0;
constexpr std::size_t kCriBallFx = 1;

void SetEffectPlaying(const std::vector<engine::Handle<engine::ParticleEffect>>& effects, std::size_t index,
                      bool playing) {
    if (index >= effects.size()) {
        return;
    }
    engine::ParticleEffect* effect = effects[index].get();
    if (effect == nullptr) {
        return;
    }
    // Both calls leave an effect already in the wanted state undisturbed.
    if (playing) {
        effect->play();
    } else {
        effect->stop();
    }
}

}  // namespace

Playermovement::Playermovement(const BattleContext& context) : context_(context) {
    // Both pieces are demanded here because later methods dereference them without a check.
    RequirePiece(context.Store.exists(), "Playermovement", "the progress store (PlayDataManager)");
    RequirePiece(context.Rules.exists(), "Playermovement", "the rules (GameDataManager)");
}

void Playermovement::awake() {
    m_Nav = engine::Handle<engine::NavAgent>(getComponent<engine::NavAgent>());
    if (!catmodel.exists()) {
        catmodel = engine::Handle<CatEquip>(gameObject().getComponentInChildren<CatEquip>(true));
    }
    // The start value of 6 is already past the 5-second ShootDelay, so every slot holding a ball
    // can throw at once instead of waiting out a first reload.
    ArrayAttackTimer.fill(kStartTimer);
}

// The skin is read at start, not awake: the progress store of the same scene
// may wake after the hero. A stored skin without a model (a damaged or
// restored value) shows skin 0: left as it is, every model would stay hidden
// and the hero, without an animator, would never throw.
void Playermovement::start() {
    const int stored = context_.Store->GetSkinIndex();
    const CatEquip* cat = catmodel.get();
    ChangeSkin(cat != nullptr && cat->HasModel(stored) ? stored : 0);
}

void Playermovement::update() {
    UpdatePotionFx();
    UpdateTimers();
    if (!target.exists()) {
        JoystickMovement();
    }
    if (m_Auto) {
        AutoTimer += clock().deltaTime();
        // The timer restarts from zero even when FindEnemy keeps the present target, so after a
        // target is lost the next automatic search comes up to a second later.
        if (AutoTimer >= kSearchPeriod) {
            FindEnemy();
            AutoTimer = 0.0f;
        }
    }
    if (runtime().input().keyPressedThisFrame(engine::Key::Space)) {
        FindEnemy();
    }
    FollowTarget();
}

void Playermovement::JoyStickMove(glm::vec2 _direction) { m_vJoyDir = _direction; }

void Playermovement::MoveBegin() {
    if (auto* nav = m_Nav.get()) {
        nav->setStopped(false);
    }
    SetAnimBool(HeldBools::Name::Run, true);
    // Without this the target would still exist at the next update and the joystick would be
    // ignored.
    target.reset();
    SetAnimBool(HeldBools::Name::Atk, false);
}

void Playermovement::MoveEnd() {
    SetAnimBool(HeldBools::Name::Run, false);
    if (auto* nav = m_Nav.get()) {
        nav->setStopped(true);
        // The destination is moved to where the hero stands, so a later setStopped(false) does not
        // resume the walk to the old point.
        nav->setDestination(transform().position());
    }
}

void Playermovement::ChangeSkin(int index) {
    CatEquip* cat = catmodel.get();
    // An index without a model changes nothing: the present model and animator stay in use.
    if (cat == nullptr || !cat->HasModel(index)) {
        return;
    }
    animator = engine::Handle<engine::Animator>(cat->CatSetting(index));
}

void Playermovement::ChangeTime(int startindex, int targetindex) {
    constexpr int kLastAttackSlot = kAttackSlots - 1;
    constexpr int kFirstStorageAfterEight = 9;
    if (startindex < 0 || targetindex < 0) {
        return;
    }
    const auto from = static_cast<std::size_t>(startindex);
    // Two attack slots trade their reloads, so a ball keeps its progress when moved. With 4 s in
    // slot 0 and 1 s in slot 3, slot 3 is ready after one more second and slot 0 after four. The
    // gauges are traded too, to match before the next UpdateTimers.
    if (startindex <= kLastAttackSlot && targetindex <= kLastAttackSlot) {
        const auto to = static_cast<std::size_t>(targetindex);
        std::swap(ArrayAttackTimer[from], ArrayAttackTimer[to]);
        const float fromFill = GaugeFill(startindex);
        SetGaugeFill(startindex, GaugeFill(targetindex));
        SetGaugeFill(targetindex, fromFill);
        return;
    }
    if (startindex <= kLastAttackSlot && targetindex >= kFirstStorageAfterEight) {
        ArrayAttackTimer[from] = 0.0f;
        SetGaugeFill(startindex, 0.0f);
    }
}

void Playermovement::AutoToggle(bool Auto) { m_Auto = Auto; }

void Playermovement::FindEnemy() {
    // A living target is kept even if another enemy has come nearer; a new one is chosen only once
    // it is gone or cleared.
    if (target.exists()) {
        return;
    }
    target = engine::Handle<engine::GameObject>(
        Pursuit::FindNearest(scene(), transform().position(), "Enemy", kReach, TargetDistance));
}

void Playermovement::OnAttack() {
    // A fallen hero waits for the reload behind the loading screen; a throw
    // from it could still fell the enemy and move the stage on.
    if (const auto* own = getComponent<HealthObject>(); own != nullptr && own->m_Die) {
        return;
    }
    // The lowest ready slot wins and the method returns after one throw, so several ready slots
    // empty over successive calls, one ball each.
    for (int i = 0; i < kAttackSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (!(ArrayAttackTimer[slot] >= ShootDelay) || !target.exists()) {
            continue;
        }
        auto* health = target->getComponent<HealthObject>();
        if (health == nullptr) {
            continue;
        }
        const int level = context_.Store->GetItemBallInven(i);
        // A ball without a missile is passed over like an empty slot: its timer
        // keeps running, so it throws as soon as its level gets a missile.
        if (level <= 0 || !MissileTemplate(level)) {
            continue;
        }
        ShootMissile(level, *health);
        ArrayAttackTimer[slot] = 0.0f;
        return;
    }
}

void Playermovement::ShootMissile(int Ballindex, HealthObject& obj) {
    const engine::TemplateRef missile = MissileTemplate(Ballindex);
    if (!missile) {
        return;
    }
    ObjSoundPlayer::PlayOnCurrent(SOUNDNAME::SHOOT, 1.0f);
    // The damage is asked for once, so with the double ball both copies carry the same amount;
    // only the second is slowed.
    const int damage = context_.Rules->GetBallDamage(Ballindex, false);
    ThrowCopy(*missile, obj, static_cast<float>(damage), false);
    if (context_.Store->GetDoubleBall()) {
        ThrowCopy(*missile, obj, static_cast<float>(damage), true);
    }
}

engine::TemplateRef Playermovement::MissileTemplate(int level) const {
    // A level inside the list whose entry is null falls through to MissileTemplateForLevel, just
    // like one beyond its end.
    if (level >= 0 && static_cast<std::size_t>(level) < FxTest.size() &&
        FxTest[static_cast<std::size_t>(level)]) {
        return FxTest[static_cast<std::size_t>(level)];
    }
    return MissileTemplateForLevel ? MissileTemplateForLevel(level) : nullptr;
}

void Playermovement::UpdatePotionFx() {
    PlayDataManager& store = *context_.Store;
    SetEffectPlaying(PotionFx, kDoubleBallFx, store.GetDoubleBall());
    SetEffectPlaying(PotionFx, kCriBallFx, store.GetCriBall());
}

void Playermovement::UpdateTimers() {
    const float dt = clock().deltaTime();
    for (int i = 0; i < kAttackSlots; ++i) {
        float& timer = ArrayAttackTimer[static_cast<std::size_t>(i)];
        timer += dt;
        // The gauge shows the reload still to go: 1 at 0 s, 0.5 at 2.5 s, 0 at 5 s. The timer is
        // not capped, so a waiting slot goes on below zero, as with -0.2 at 6 s.
        SetGaugeFill(i, timer / -ShootDelay + 1.0f);
    }
}

void Playermovement::JoystickMovement() {
    // Also drops a handle whose enemy has been destroyed, and the attack flag with it, so the
    // attack pose does not outlast the target.
    target.reset();
    SetAnimBool(HeldBools::Name::Atk, false);
    const engine::Camera* camera = engine::Camera::main(scene());
    MoveDir = JoystickToEvents::Do(camera != nullptr ? &camera->transform() : nullptr, m_vJoyDir);
    const glm::vec3 heading = engine::normalizedOrZero(MoveDir);
    if (heading == glm::vec3(0.0f)) {
        return;
    }
    if (auto* nav = m_Nav.get()) {
        // The goal is one unit ahead and is moved along every frame, so the agent keeps walking
        // while the stick is held.
        nav->setDestination(transform().position() + heading);
    }
    // A share of the remaining turn, not an angle: a frame of 0.02 s covers 0.22 of it, so the
    // turn slows as it nears the heading.
    const float turn = clock().deltaTime() * kTurnRate;
    transform().setRotation(
        engine::slerpClamped(transform().rotation(), engine::lookRotation(MoveDir), turn));
}

void Playermovement::FollowTarget() {
    if (engine::GameObject* enemy = target.get()) {
        Pursuit::Approach(transform(), enemy->transform().position(), kAttackRange, m_Nav.get(),
                          animator.get(), facing_, bools_);
    }
}

void Playermovement::ThrowCopy(const engine::ObjectTemplate& missile, HealthObject& obj, float damage,
                               bool slow) {
    const engine::Transform& hero = transform();
    // A quarter unit ahead of the hero and a quarter unit up.
    const glm::vec3 from = hero.position() + (hero.forward() + engine::kWorldUp) * kThrowOffset;
    engine::GameObject& copy = scene().instantiate(missile, from, hero.rotation());
    auto* flight = copy.getComponent<ThrowMissile>();
    if (flight == nullptr) {
        return;
    }
    flight->SetMoveTarget(obj);
    flight->DamageSetting(damage);
    if (slow) {
        flight->SetSlow();
    }
}

void Playermovement::SetAnimBool(HeldBools::Name name, bool value) {
    bools_.Set(animator.get(), name, value);
}

void Playermovement::SetGaugeFill(int slot, float fill) {
    // A negative slot becomes a huge index here and fails the bounds test with the rest.
    const auto index = static_cast<std::size_t>(slot);
    if (index >= TimeImage.size()) {
        return;
    }
    if (auto* gauge = TimeImage[index].get()) {
        gauge->setFillAmount(fill);
    }
}

float Playermovement::GaugeFill(int slot) const {
    const auto index = static_cast<std::size_t>(slot);
    if (index >= TimeImage.size()) {
        return 0.0f;
    }
    const auto* gauge = TimeImage[index].get();
    return gauge != nullptr ? gauge->fillAmount() : 0.0f;
}
