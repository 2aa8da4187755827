/*
 * Passes the attack event to the hero above this object, or to an enemy only when there is no
 * hero, so one event starts one attack.
 */
#include "battle/AttackObject.h"

#include <string>

#include "battle/EnemyAI.h"
#include "battle/Playermovement.h"

void AttackObject::awake() {
    registerMessage(std::string(kAttackEvent), [this] { OnAttack(); });
}

void AttackObject::OnAttack() {
    if (auto* hero = gameObject().getComponentInParent<Playermovement>()) {
        hero->OnAttack();
        return;
    }
    if (auto* enemy = gameObject().getComponentInParent<EnemyAI>()) {
        enemy->OnAttack();
    }
}
