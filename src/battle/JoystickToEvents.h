#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

// Maps the on-screen joystick onto the ground as the player sees it.
class JoystickToEvents {
  public:
    // Pushing up moves away from the camera, whichever way it faces; without a
    // camera the joystick's up is the world's forward.
    static glm::vec3 Do(const engine::Transform* camera, glm::vec2 joystick);
};
