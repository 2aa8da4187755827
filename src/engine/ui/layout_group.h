#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/component.h"
#include "engine/ui/rect.h"

namespace engine::ui {

class RectTransform;

enum class LayoutKind {
    Vertical,    // top to bottom
    Horizontal,  // left to right
    Grid,        // rows top to bottom, each row left to right
};

struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

struct LayoutSettings {
    LayoutKind kind = LayoutKind::Vertical;
    LayoutPadding padding;
    glm::vec2 spacing{0.0f};
    // Grid only: the size of every cell.
    glm::vec2 cellSize{100.0f, 100.0f};
    // Grid only: cells per row; 0 fits as many as the width holds.
    int columns = 0;
    // Vertical and horizontal: children fill the group across the stacking direction.
    bool stretchChildren = true;
    // The group's own length along the stacking direction (the height of a
    // vertical list or grid, the width of a horizontal row) follows its
    // children, as the content of a scroll view needs.
    bool fitContent = false;
};

// Places the children of its object one after another, so lists built at run
// time need no positions of their own. Only children that are active
// themselves and carry a RectTransform take a place; a laid-out child's
// sizeDelta is its size and its anchors and position are ignored. Placement is
// worked out whenever a rect is asked for, so it is never stale.
class LayoutGroup final : public Component {
  public:
    const LayoutSettings& settings() const { return settings_; }
    // Negative sizes, spacings and column counts become 0.
    void setSettings(LayoutSettings settings);

    // Where `child` (a child of this object) goes inside this group's rect.
    Rect childRect(const RectTransform& child, const Rect& groupRect) const;
    // The rects of all laid-out children, in sibling order, in one pass.
    std::vector<Rect> childRects(const Rect& groupRect) const;
    // 0 for x (horizontal rows), 1 for y (vertical lists and grids).
    int stackingAxis() const { return settings_.kind == LayoutKind::Horizontal ? 0 : 1; }
    // The length along the stacking axis that holds every laid-out child.
    float fittedLength(const Rect& groupRect) const;
    int columnCount(const Rect& groupRect) const;

  private:
    Rect inner(const Rect& groupRect) const;
    // A child's length along the stacking axis, with the gap after it.
    float stackedLength(const RectTransform& child) const;
    // The rect of the laid-out child at `place`, `before` being the stacked length of those before it.
    Rect cell(const Rect& area, int columns, int place, float before, glm::vec2 ownSize) const;

    LayoutSettings settings_;
};

}  // namespace engine::ui
