#pragma once

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// Puts a floating widget over a point `lift` units above `anchor`, as the main
// camera sees it. A point behind the camera would come out mirrored onto the
// screen, so `body` (what the widget draws and takes taps with) is hidden
// until the point is in front again. Without a main camera nothing moves.
void FollowAnchor(engine::Component& widget, const engine::GameObject& anchor, float lift,
                  engine::GameObject* body);
