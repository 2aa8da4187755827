#pragma once

#include "engine/component.h"

namespace engine {
class Transform;
}

// What the rules tables need of the floating damage number they create. The
// screens supply it (DamageText), so the rules need not reach up to them.
class DamageNumber : public engine::Component {
  public:
    virtual void OnDamageText(int _Damage, engine::Transform& pos, float _UpIndex, bool Cri) = 0;
};
