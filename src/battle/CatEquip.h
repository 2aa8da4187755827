#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/component.h"
#include "engine/handle.h"

// The hero's skin models, one per skin index; exactly one is shown.
class CatEquip : public engine::Component {
  public:
    std::vector<engine::Handle<engine::GameObject>> obj;

    // Shows model `index` alone and returns its animator. An index without a
    // model changes nothing and returns null, so a bad skin never leaves the hero invisible.
    engine::Animator* CatSetting(int index);
    bool HasModel(int index) const;
};
