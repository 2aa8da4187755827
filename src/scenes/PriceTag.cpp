/*
 * Lays a square currency icon and the label for its amount side by side in one box.
 */
#include "scenes/PriceTag.h"

#include "engine/ui/text.h"
#include "scenes/Labels.h"
#include "scenes/WidgetPlacing.h"

namespace scenes {

engine::ui::Text& MakePriceTag(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                               glm::vec2 corner, glm::vec2 size, engine::PictureRef currency, int fontSize) {
    const float side = size.y;
    MakeIcon(scene, parent, Box(name + "Icon", corner, {side, side}), std::move(currency));
    // In a box of 120 x 40 the icon takes 40, the gap 6 and the label the remaining 74. The width
    // must exceed 1.15 times the height, or nothing is left for the label.
    const float gap = side * 0.15f;
    return Label(scene, parent, Box(name, corner + glm::vec2(side + gap, 0.0f), {size.x - side - gap, side}),
                 fontSize, engine::ui::TextAlignment::MiddleLeft);
}

}  // namespace scenes
