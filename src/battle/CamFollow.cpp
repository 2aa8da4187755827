#include "battle/CamFollow.h"

#include <algorithm>

#include "battle/SameBits.h"
#include "engine/game_clock.h"
#include "engine/math.h"
#include "engine/transform.h"

void CamFollow::awake() { current.claim(*this, "Not Single camFollow"); }

// Physics steps run the game's fixedUpdate before the bodies report their
// overlaps, so this marks the start of each step for the contact rule.
void CamFollow::fixedUpdate() { liftedThisStep_ = false; }

void CamFollow::lateUpdate() {
    engine::GameObject* followed = target.get();
    if (followed == nullptr) {
        return;
    }
    const Inputs now = InputsNow(followed->transform());
    if (settledOn_ && SameBits(*settledOn_, now)) {
        return;
    }
    Place(now);
    // A placement moves the camera alone: whether it stayed is whether its own place did.
    const glm::vec3 position = transform().position();
    const glm::quat rotation = transform().rotation();
    const bool stayed = SameBits(now.position, position) && SameBits(now.rotation, rotation);
    settledOn_ = stayed ? std::optional<Inputs>(now) : std::nullopt;
}

CamFollow::Inputs CamFollow::InputsNow(const engine::Transform& aim) const {
    return {aim.position(),
            aim.rotation(),
            lookAtAngle,
            height,
            distance,
            heightDamping,
            rotationDamping,
            clock().deltaTime(),
            transform().position(),
            transform().rotation()};
}

void CamFollow::Place(const Inputs& from) {
    const float dt = from.frameTime;
    // The damped heading is for this frame only: the player's lookAtAngle stays as dragged.
    const float yaw =
        engine::lerpAngle(from.lookAtAngle, engine::yawDegrees(from.aimRotation), from.rotationDamping * dt);
    const float h =
        engine::lerpClamped(from.position.y, from.aimPosition.y + from.height, from.heightDamping * dt);

    glm::vec3 placed = from.aimPosition - engine::yawRotation(yaw) * engine::kWorldForward * from.distance;
    placed.y = h;
    transform().setPosition(placed);

    const glm::vec3 view = from.aimPosition - placed;
    if (engine::normalizedOrZero(view) != glm::vec3(0.0f)) {
        transform().setRotation(engine::lookRotation(view));
    }
}

void CamFollow::onTriggerStay(engine::GameObject& /*other*/) {
    if (liftedThisStep_) {
        return;
    }
    liftedThisStep_ = true;
    height = std::clamp(height + kContactLift, kContactMinHeight, kContactMaxHeight);
}
