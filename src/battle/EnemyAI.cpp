#include "battle/EnemyAI.h"

#include <glm/geometric.hpp>
#include <limits>

#include "battle/HealthObject.h"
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
    target.reset();
    TargetDistance = std::numeric_limits<float>::infinity();
    const glm::vec3 here = transform().position();
    for (engine::GameObject* hero : scene().findObjectsWithTag("Player")) {
        const float d = glm::distance(here, hero->transform().position());
        if (d < kReach && d < TargetDistance) {
            target = engine::Handle<engine::GameObject>(hero);
            TargetDistance = d;
        }
    }
}

void EnemyAI::OnAttack() {
    engine::GameObject* hero = target.get();
    if (hero == nullptr) {
        return;
    }
    if (auto* health = hero->getComponent<HealthObject>()) {
        health->OnDamage(EnemyDamage);
    }
}

void EnemyAI::FollowTarget() {
    engine::GameObject* hero = target.get();
    if (hero == nullptr) {
        return;
    }
    const glm::vec3 here = transform().position();
    const glm::vec3 aim = hero->transform().position();
    const glm::vec3 flat{aim.x - here.x, 0.0f, aim.z - here.z};
    if (engine::normalizedOrZero(flat) != glm::vec3(0.0f)) {
        transform().setRotation(engine::lookRotation(flat));
    }
    engine::NavAgent* nav = m_Nav.get();
    if (glm::distance(here, aim) < kAttackRange) {
        if (nav != nullptr) {
            nav->setStopped(true);
        }
        SetAnimBool("Atk", true);
        SetAnimBool("Run", false);
        return;
    }
    SetAnimBool("Run", true);
    if (nav != nullptr) {
        nav->setStopped(false);
        nav->setDestination(aim);
    }
}

void EnemyAI::SetAnimBool(const char* name, bool value) {
    if (auto* anim = animator.get()) {
        anim->setBool(name, value);
    }
}
