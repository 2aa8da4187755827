#pragma once

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

namespace engine::ui {

// What a pointer handler is told. Positions are in canvas units (720 x 1280,
// origin bottom left, y up). The objects are valid for the call only: keep a
// Handle, not the pointer, if one is needed later.
struct PointerEvent {
    glm::vec2 position{0.0f};
    // Movement since the previous frame.
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    // The object that took the press (its pointer-down or click handler); null when none did.
    GameObject* pressed = nullptr;
    // The topmost widget under the pointer now; null over nothing.
    GameObject* hovered = nullptr;
    bool dragging = false;
    // The wheel's turn, for scroll handlers: canvas units, +y moves the content up.
    glm::vec2 scroll{0.0f};
};

}  // namespace engine::ui
