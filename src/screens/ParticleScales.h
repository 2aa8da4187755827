#pragma once

#include "engine/component.h"

// Scales a particle effect as a whole, children included.
class ParticleScales : public engine::Component {
  public:
    float CustomScale = 1.0f;

    void awake() override;
};
