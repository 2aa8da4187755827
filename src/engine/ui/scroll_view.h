#pragma once

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect.h"

namespace engine::ui {

class RectTransform;

// A viewport onto a larger content rect that the player drags up and down or
// sideways. The content never leaves a gap: it stays inside the range where it
// covers the viewport, and content smaller than the viewport sits at its top
// (or left) edge. The viewport should carry a RectMask, so the rows scrolled
// out are neither drawn nor hit. Without a viewport of its own the scroll
// view's own rect is the viewport.
class ScrollView final : public Component,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler {
  public:
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport);
    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content);

    bool vertical() const { return vertical_; }
    void setVertical(bool vertical) { vertical_ = vertical; }
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool horizontal) { horizontal_ = horizontal; }

    // 1 shows the top of the content, 0 its bottom.
    float verticalPosition() const;
    void setVerticalPosition(float position);
    glm::vec2 contentSize() const;

    // Moves the content by `delta` (canvas units) along the enabled directions, kept in range.
    void scrollBy(glm::vec2 delta);
    bool isDragging() const { return dragging_; }

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event) override { scrollBy(event.scroll); }
    void onDisable() override { dragging_ = false; }

  private:
    Rect viewportRect() const;
    void shiftContent(glm::vec2 shift);

    Handle<RectTransform> viewport_;
    Handle<RectTransform> content_;
    bool vertical_ = true;
    bool horizontal_ = false;
    bool dragging_ = false;
};

}  // namespace engine::ui
