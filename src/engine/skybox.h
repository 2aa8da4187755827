#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/component.h"

namespace engine {

// What the sky looks like: a gradient from the horizon up, which the window paints behind the world.
struct SkyMaterial {
    std::string name;
    glm::vec4 zenith{0.35f, 0.55f, 0.9f, 1.0f};
    glm::vec4 horizon{0.8f, 0.9f, 1.0f, 1.0f};
};

using SkyMaterialRef = std::shared_ptr<const SkyMaterial>;

// The sky of a camera.
class Skybox final : public Component {
  public:
    SkyMaterialRef material;
};

}  // namespace engine
