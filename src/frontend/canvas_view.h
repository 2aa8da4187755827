#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>

#include "engine/ui/rect.h"

namespace frontend {

// Where the 720 x 1280 canvas lands in an output of any size: scaled to fit
// whole, centred, with bars on the sides that are left over. Canvas units have
// their origin bottom left with y up; output pixels top left with y down.
class CanvasView {
  public:
    void setOutputSize(int width, int height);
    int outputWidth() const { return width_; }
    int outputHeight() const { return height_; }
    float scale() const { return scale_; }

    glm::vec2 toPixels(glm::vec2 canvas) const;
    glm::vec2 toCanvas(glm::vec2 pixels) const;
    // The canvas rect as an output rect, rounded outwards so neighbours meet without a seam.
    SDL_Rect toPixelRect(const engine::ui::Rect& rect) const;
    SDL_FRect toPixelFRect(const engine::ui::Rect& rect) const;
    // The whole canvas in output pixels.
    SDL_Rect canvasRect() const;

  private:
    int width_ = 720;
    int height_ = 1280;
    float scale_ = 1.0f;
    glm::vec2 origin_{0.0f};
};

}  // namespace frontend
