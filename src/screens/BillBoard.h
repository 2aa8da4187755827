#pragma once

#include "engine/component.h"

// Keeps an object turned the way the main camera looks, so a flat effect always faces the player.
class BillBoard : public engine::Component {
  public:
    void lateUpdate() override;
};
