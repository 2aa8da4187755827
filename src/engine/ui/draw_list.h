#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/rect.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace engine::ui {

class Graphic;

// One graphic to draw this frame. Cast the graphic to Image or Text for what
// to draw; the colour to draw with is graphic->drawnColour().
struct DrawItem {
    const Graphic* graphic = nullptr;
    Rect rect;
    // The part of the screen it may show in; the whole screen unless a RectMask above it clips.
    Rect clip;
    // The sort order of its canvas.
    int sortOrder = 0;
};

// Every visible graphic of the scene's active canvases, bottom first: canvases
// by sort order (equal orders by creation), inside a canvas parents before
// children and earlier siblings before later ones. Graphics wholly clipped away are left out.
std::vector<DrawItem> buildDrawList(const Scene& scene);

// The object of the topmost pointer-catching graphic at `point`, or null.
GameObject* hitTest(const std::vector<DrawItem>& items, glm::vec2 point);

// The same answer as hitTest(buildDrawList(scene), point), without building the
// list: it goes through the draw order from the top down, stops at the first
// graphic that catches the point, and passes over masked parts that leave it out.
GameObject* hitTest(const Scene& scene, glm::vec2 point);

}  // namespace engine::ui
