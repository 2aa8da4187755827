/*
 * Maps between canvas units and output pixels using one scale and one origin, both derived from
 * the output size. Setting a new size updates them together, and the conversions in both
 * directions read them, so they stay inverses of each other.
 */
#include "frontend/canvas_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace frontend {

using engine::ui::Canvas;

// The smaller ratio wins so that the whole canvas fits: 1440 x 1280 gives scale 1 and origin (360,
// 0), a 360 pixel bar on each side. Sizes below 1 are raised to 1, which keeps the scale above
// zero for the division in toCanvas.
void CanvasView::setOutputSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    scale_ = std::min(static_cast<float>(width_) / Canvas::kReferenceSize.x,
                      static_cast<float>(height_) / Canvas::kReferenceSize.y);
    const glm::vec2 shown = Canvas::kReferenceSize * scale_;
    origin_ = (glm::vec2(static_cast<float>(width_), static_cast<float>(height_)) - shown) * 0.5f;
}

glm::vec2 CanvasView::toPixels(glm::vec2 canvas) const {
    return {origin_.x + canvas.x * scale_, origin_.y + (Canvas::kReferenceSize.y - canvas.y) * scale_};
}

glm::vec2 CanvasView::toCanvas(glm::vec2 pixels) const {
    return {(pixels.x - origin_.x) / scale_, Canvas::kReferenceSize.y - (pixels.y - origin_.y) / scale_};
}

// The y axis flips, so the pixel top left comes from the rect's min x and max y.
SDL_FRect CanvasView::toPixelFRect(const engine::ui::Rect& rect) const {
    const glm::vec2 topLeft = toPixels({rect.min.x, rect.max.y});
    const glm::vec2 bottomRight = toPixels({rect.max.x, rect.min.y});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

SDL_Rect CanvasView::toPixelRect(const engine::ui::Rect& rect) const {
    const glm::vec2 topLeft = toPixels({rect.min.x, rect.max.y});
    const glm::vec2 bottomRight = toPixels({rect.max.x, rect.min.y});
    // Edges from 10.4 to 20.2 become left 10 and width 11.
    const int left = static_cast<int>(std::floor(topLeft.x));
    const int top = static_cast<int>(std::floor(topLeft.y));
    return {left, top, static_cast<int>(std::ceil(bottomRight.x)) - left,
            static_cast<int>(std::ceil(bottomRight.y)) - top};
}

SDL_Rect CanvasView::canvasRect() const { return toPixelRect(Canvas::screenRect()); }

}  // namespace frontend
