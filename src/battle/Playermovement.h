#pragma once

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "battle/BattleContext.h"
#include "battle/HeldBools.h"
#include "battle/Pursuit.h"
#include "engine/animation/animator.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/nav/nav_agent.h"
#include "engine/object_template.h"
#include "engine/particles/particle_effect.h"
#include "engine/ui/image.h"

class CatEquip;
class HealthObject;

// The hero: searches once a second for the nearest enemy in reach, walks up
// to it and, on each throwing moment of its attack clip, throws one ball from
// the first ready attack slot. Without a target the joystick steers it.
class Playermovement : public engine::Component {
  public:
    static constexpr int kAttackSlots = 8;
    static constexpr float kStartTimer = 6.0f;
    static constexpr float ShootDelay = 5.0f;
    static constexpr float kReach = 10.0f;
    static constexpr float kAttackRange = 5.0f;
    static constexpr float kSearchPeriod = 1.0f;
    static constexpr float kTurnRate = 11.0f;
    static constexpr float kThrowOffset = 0.25f;

    engine::Handle<engine::Animator> animator;
    glm::vec2 m_vJoyDir{0.0f};
    glm::vec3 MoveDir{0.0f};
    engine::Handle<engine::NavAgent> m_Nav;
    // Set by the scene; found on the hero or below it when left empty.
    engine::Handle<CatEquip> catmodel;
    std::array<float, kAttackSlots> ArrayAttackTimer{};
    std::vector<engine::Handle<engine::ui::Image>> TimeImage;
    // 0: the double-ball potion, 1: the critical potion.
    std::vector<engine::Handle<engine::ParticleEffect>> PotionFx;
    float AutoTimer = 0.0f;
    bool m_Auto = true;
    // Ball levels grow through merges without a top, so a fixed array always
    // runs out somewhere: FxTest holds the levels the scene made by hand, and
    // MissileTemplateForLevel makes the missile of any level FxTest lacks.
    std::vector<engine::TemplateRef> FxTest;
    std::function<engine::TemplateRef(int level)> MissileTemplateForLevel;
    engine::Handle<engine::GameObject> target;
    float TargetDistance = 0.0f;

    // Needs the progress store and the rules; throws without one.
    explicit Playermovement(const BattleContext& context);

    void awake() override;
    void start() override;
    void update() override;

    void JoyStickMove(glm::vec2 _direction);
    void MoveBegin();
    void MoveEnd();
    void ChangeSkin(int index);
    void ChangeTime(int startindex, int targetindex);
    void AutoToggle(bool Auto);
    void FindEnemy();
    void OnAttack();
    // Throws nothing when no missile exists for the level.
    void ShootMissile(int Ballindex, HealthObject& obj);

    // The missile of a ball level: FxTest first, then the template family; null when neither has one.
    engine::TemplateRef MissileTemplate(int level) const;

  private:
    void UpdatePotionFx();
    void UpdateTimers();
    void JoystickMovement();
    void FollowTarget();
    void ThrowCopy(const engine::ObjectTemplate& missile, HealthObject& obj, float damage, bool slow);
    void SetAnimBool(HeldBools::Name name, bool value);
    void SetGaugeFill(int slot, float fill);
    float GaugeFill(int slot) const;

    Pursuit::Facing facing_;
    HeldBools bools_;
    BattleContext context_;
};
