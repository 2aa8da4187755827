#include "battle/CamFollow.h"

#include <algorithm>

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
    const engine::Transform& aim = followed->transform();
    const float dt = clock().deltaTime();
    const glm::vec3 aimPosition = aim.position();

    // The damped heading is for this frame only: the player's lookAtAngle stays as dragged.
    const float yaw =
        engine::lerpAngle(lookAtAngle, engine::yawDegrees(aim.rotation()), rotationDamping * dt);
    const float h = engine::lerpClamped(transform().position().y, aimPosition.y + height, heightDamping * dt);

    glm::vec3 placed = aimPosition - engine::yawRotation(yaw) * engine::kWorldForward * distance;
    placed.y = h;
    transform().setPosition(placed);

    const glm::vec3 view = aimPosition - placed;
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
