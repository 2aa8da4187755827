#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// Where a floating widget was last placed from: while neither the camera nor
// the anchor moves (a cat waiting under its price, the hero standing at its
// fight) the widget stays put without a projection.
struct FollowedView {
    // Which camera and anchor were last looked at, and their transforms' change
    // counts then: while none of these differs the view is the one already judged.
    struct Seen {
        std::uint64_t camera = 0;
        std::uint64_t cameraChanges = 0;
        std::uint64_t anchor = 0;
        std::uint64_t anchorChanges = 0;
        bool operator==(const Seen&) const = default;
    };

    glm::vec3 camera{0.0f};
    glm::quat cameraTurn{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 anchor{0.0f};
    bool placed = false;
    Seen seen;
};

// Puts a floating widget over a point `lift` units above `anchor`, as the main
// camera sees it. A point behind the camera would come out mirrored onto the
// screen, so `body` (what the widget draws and takes taps with) is hidden
// until the point is in front again. Without a main camera nothing moves.
void FollowAnchor(engine::Component& widget, const engine::GameObject& anchor, float lift,
                  engine::GameObject* body, FollowedView& last);
