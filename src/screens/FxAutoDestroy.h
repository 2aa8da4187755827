#pragma once

#include "engine/component.h"

// Removes an effect a while after it appears.
class FxAutoDestroy : public engine::Component {
  public:
    float DestroyTime = 1.0f;

    void onEnable() override;

  private:
    engine::Routine RemoveLater();
};
