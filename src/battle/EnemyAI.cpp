/*
 * Drives one fighter against the object tagged "Player". The per-frame update searches on a timer
 * and then closes in through Pursuit, while OnAttack deals the damage separately; the two share
 * only the target handle.
 */
#include "battle/EnemyAI.h"

#include <glm/geometric.hpp>
#include <limits>

#include "battle/HealthObject.h"
#include "battle/Pursuit.h"
#include "engine/game_clock.h"
#include "engine/math.h"
#include "engine/scene.h"
#include "engine/transform.h"

void EnemyAI::awake() {
    animator = engine::Handle<engine::Animator>(gameObject().getComponentInChildren<engine::Animator>(true));
    m_Nav = engine::Handle<engine::NavAgent>(getComponent<engine::NavAgent>());
}

void EnemyAI::update() {
    AutoTimer += clock().deltaTime();
    // The timer starts at 0, so the first search comes a full period after the start. Searching
    // before FollowTarget lets a hero found now be approached in the same frame.
    if (AutoTimer >= kSearchPeriod) {
        FindEnemy();
        AutoTimer = 0.0f;
    }
    FollowTarget();
}

void EnemyAI::FindEnemy() {
    if (target.exists()) {
        return;
    }
    target = engine::Handle<engine::GameObject>(
        Pursuit::FindNearest(scene(), transform().position(), "Player", kReach, TargetDistance));
}

void EnemyAI::OnAttack() {
    // The handle is read anew at each strike, as the hero may have gone since the search.
    engine::GameObject* hero = target.get();
    if (hero == nullptr) {
        return;
    }
    if (auto* health = hero->getComponent<HealthObject>()) {
        health->OnDamage(EnemyDamage);
    }
}

void EnemyAI::FollowTarget() {
    if (engine::GameObject* hero = target.get()) {
        Pursuit::Approach(transform(), hero->transform().position(), kAttackRange, m_Nav.get(),
                          animator.get(), facing_);
    }
}

void EnemyAI::SetAnimBool(const char* name, bool value) {
    if (auto* anim = animator.get()) {
        anim->setBool(name, value);
    }
}
