#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/component.h"
#include "engine/scene.h"

namespace engine {

// How a world object looks until it has a model: a plain solid the window
// draws at the object's place, turned and scaled with it.
class Shape final : public Component {
  public:
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    glm::vec3 size{1.0f};
    glm::vec3 offset{0.0f};
    glm::vec4 colour{1.0f};

    // Enrolled so the window finds the solids without walking the whole scene each frame.
    void onEnable() override { scene().enrol(*this); }
    void onDisable() override { scene().withdraw(*this); }
};

}  // namespace engine
