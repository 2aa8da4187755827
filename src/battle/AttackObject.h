#pragma once

#include <string_view>

#include "engine/component.h"

// Sits on a fighter's model, beside its animator, and turns the attack clip's
// event into the fighter's attack. The same hook serves the hero and the enemies.
class AttackObject : public engine::Component {
  public:
    // The event name the attack clips raise at their throwing or striking moment.
    static constexpr std::string_view kAttackEvent = "OnAttack";

    void awake() override;

    void OnAttack();
};
