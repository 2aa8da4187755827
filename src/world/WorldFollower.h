#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "world/ScreenFollow.h"

// A widget that stands over an object of the world (the hero's hit-point bar), `Lift` units
// above it as the main camera sees it; `Body`, what it draws, hides while the point is behind
// the camera.
class WorldFollower : public engine::Component {
  public:
    engine::Handle<engine::GameObject> Anchor;
    engine::Handle<engine::GameObject> Body;
    float Lift = 1.0f;

    void lateUpdate() override;

  private:
    FollowedView followed_;
};
