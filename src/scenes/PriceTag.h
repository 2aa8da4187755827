#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/picture.h"

namespace engine {
class Scene;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace scenes {

// A price as the player reads it everywhere: its currency's picture, then the amount, in the box
// whose lower-left corner is `corner` (parent units). Neither part takes a tap, so a price on a
// button leaves the press to the button. Returns the amount's label, for code that fills it.
engine::ui::Text& MakePriceTag(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                               glm::vec2 corner, glm::vec2 size, engine::PictureRef currency, int fontSize);

}  // namespace scenes
