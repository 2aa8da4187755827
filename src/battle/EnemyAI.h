#pragma once

#include "battle/Pursuit.h"
#include "engine/animation/animator.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/nav/nav_agent.h"

// An enemy fights back: once a second it looks for the hero in reach, walks
// up to it and strikes on each striking moment of its attack clip. Once found,
// the hero is never let go while it exists.
class EnemyAI : public engine::Component {
  public:
    static constexpr float kReach = 10.0f;
    static constexpr float kAttackRange = 5.0f;
    static constexpr float kSearchPeriod = 1.0f;

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::NavAgent> m_Nav;
    float AutoTimer = 0.0f;
    // Template value: the base damage of one strike.
    float EnemyDamage = 1.0f;
    engine::Handle<engine::GameObject> target;
    float TargetDistance = 0.0f;

    void awake() override;
    void update() override;

    void FindEnemy();
    void OnAttack();

  private:
    void FollowTarget();
    void SetAnimBool(const char* name, bool value);

    Pursuit::Facing facing_;
};
