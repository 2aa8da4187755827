#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/component.h"
#include "engine/picture.h"
#include "engine/scene.h"

namespace engine {

// How the window draws a world object, set by the scenes. A billboard is a
// picture (or, without one, a plain round token) that always faces the camera,
// standing on the object's place; a mesh draws the object's Shape components
// as solids. An object with neither a Look nor a Shape is not drawn.
class Look final : public Component {
  public:
    enum class Form { Billboard, Mesh };

    Form form = Form::Billboard;
    PictureRef picture;
    glm::vec4 colour{1.0f};
    // Width and height in world units, before the object's scale.
    glm::vec2 size{1.0f};
    // From the object's place to the middle of the bottom edge, in world units.
    glm::vec3 offset{0.0f};

    void onEnable() override { scene().enrol(*this); }
    void onDisable() override { scene().withdraw(*this); }
};

}  // namespace engine
