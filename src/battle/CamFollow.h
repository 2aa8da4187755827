#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/single_instance.h"

// The battle camera: orbits `target` at a fixed distance, its height easing
// towards an offset above it, always looking at it.
class CamFollow : public engine::Component {
  public:
    static inline engine::SingleInstance<CamFollow> current;

    static constexpr float kContactLift = 0.1f;
    static constexpr float kContactMinHeight = 0.6f;
    static constexpr float kContactMaxHeight = 2.0f;

    engine::Handle<engine::GameObject> target;
    float distance = 2.75f;
    float height = 2.5f;
    float heightDamping = 2.0f;
    float rotationDamping = 0.0f;
    float lookAtAngle = 0.0f;

    void awake() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    // Scenery contact: the engine reports every touched body, so one step may call this more than once.
    void onTriggerStay(engine::GameObject& other) override;

  private:
    bool liftedThisStep_ = false;
};
