#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>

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
    // Everything a placement is made from, the camera's own place included: floats only, no padding.
    struct Inputs {
        glm::vec3 aimPosition;
        glm::quat aimRotation;
        float lookAtAngle, height, distance, heightDamping, rotationDamping, frameTime;
        glm::vec3 position;
        glm::quat rotation;
    };
    static_assert(sizeof(Inputs) == 20 * sizeof(float), "compared bit for bit: no padding");

    Inputs InputsNow(const engine::Transform& aim) const;
    void Place(const Inputs& from);

    bool liftedThisStep_ = false;
    // The inputs of the last placement that left the camera where it was: while
    // they stay the same, bit for bit, so would every placement, so it is skipped
    // (the hero stands still through most of a fight).
    std::optional<Inputs> settledOn_;
};
