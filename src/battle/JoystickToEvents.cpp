#include "battle/JoystickToEvents.h"

#include "engine/math.h"
#include "engine/transform.h"

glm::vec3 JoystickToEvents::Do(const engine::Transform* camera, glm::vec2 joystick) {
    const glm::vec3 v{joystick.x, 0.0f, joystick.y};
    if (camera == nullptr) {
        return v;
    }
    // With the height dropped, the turn from world forward onto the view is a
    // pure yaw, which lookRotation gives (the identity for a camera looking straight down).
    const glm::vec3 f = engine::horizontal(camera->forward());
    return engine::lookRotation(f) * v;
}
