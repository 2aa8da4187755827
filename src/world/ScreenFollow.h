#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// Where a floating widget was last placed from: while neither the camera nor
// the anchor moves (a cat waiting under its price, the hero standing at its
// fight) the widget stays put without a projection. This is a cache with a
// measured gain: the seed-1 autoplay hour takes 2,468 M instructions with it
// and 2,778 M without (13 %).
struct FollowedView {
    glm::vec3 camera{0.0f};
    glm::quat cameraTurn{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 anchor{0.0f};
    bool placed = false;
};

// Puts a floating widget over a point `lift` units above `anchor`, as the main
// camera sees it. A point behind the camera would come out mirrored onto the
// screen, so `body` (what the widget draws and takes taps with) is hidden
// until the point is in front again. Without a main camera nothing moves.
void FollowAnchor(engine::Component& widget, const engine::GameObject& anchor, float lift,
                  engine::GameObject* body, FollowedView& last);
