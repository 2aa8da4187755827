#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>
#include <optional>

#include "engine/input.h"
#include "frontend/canvas_view.h"

namespace frontend {

// Turns SDL's mouse, touch, wheel and key events into the engine's input, in
// canvas units. Only the first finger down is followed, as the game has one
// pointer; the mouse events SDL makes up from touches are left out, so a tap
// is not pressed twice. Escape and a phone's back key are the back key.
class InputTranslator {
  public:
    static constexpr float kWheelStep = 60.0f;

    // `windowToOutput`: output pixels per window coordinate (above 1 on a high-density screen).
    void handle(const SDL_Event& event, engine::Input& input, const CanvasView& view,
                glm::vec2 windowToOutput, glm::vec2 windowSize);

  private:
    std::optional<SDL_FingerID> finger_;
    bool mouseHeld_ = false;
};

}  // namespace frontend
