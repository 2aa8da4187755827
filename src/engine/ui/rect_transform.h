#pragma once

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/ui/rect.h"

namespace engine::ui {

class LayoutGroup;

// Where a widget sits, relative to the rect of its nearest parent widget (or
// the whole canvas): anchors pick a box inside the parent rect (0..1 of its
// width and height); sizeDelta is what the widget adds to that box;
// anchoredPosition moves the widget's pivot from the matching point of the box.
// With both anchors at one point, sizeDelta is simply the widget's size.
// The object's Transform gives only the hierarchy (and so the draw order);
// its position, rotation and scale play no part in a widget's rect.
class RectTransform final : public Component {
  public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 pivot() const { return pivot_; }
    void setPivot(glm::vec2 pivot) { pivot_ = pivot; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(glm::vec2 size) { sizeDelta_ = size; }
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(glm::vec2 position) { anchoredPosition_ = position; }

    // The widget in canvas units (origin bottom left, y up), from its parents' rects.
    Rect rect() const;
    // The same, given the rect of the nearest parent widget; saves walking the chain again.
    Rect rectWithin(const Rect& parentRect) const;
    // By its own anchors alone, for a walk that has placed the children of layout
    // groups itself; `ownLayout` is the enabled LayoutGroup on this object, if any.
    Rect anchoredRect(const Rect& parentRect, const LayoutGroup* ownLayout) const;
    // The rect of the nearest parent widget, or the canvas.
    Rect parentRect() const;
    bool contains(glm::vec2 point) const { return rect().contains(point); }

    // The pivot in canvas units.
    glm::vec2 canvasPosition() const;
    // Moves the widget so its pivot lands on `point` (canvas units), as a
    // widget that follows the pointer or a point of the world does. A child of a
    // layout group stays where the layout puts it.
    void setCanvasPosition(glm::vec2 point);

  private:
    bool isPlacedByLayout() const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    glm::vec2 anchoredPosition_{0.0f, 0.0f};
};

}  // namespace engine::ui
