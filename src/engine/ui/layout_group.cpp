/*
 * Works out child rects from the settings and the children's sizes on every call and keeps no
 * results. childRect and childRects walk the siblings in order, carrying a place and a stacked
 * length, and cell turns these into a rect for the current kind. fittedLength repeats the walk to
 * measure the content. All three pick children through laidOut; if one used another test, the
 * measured length and the placements would no longer agree.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// Null means the child takes no place. Only the child's own active flag counts, so measuring still
// works while a parent is inactive.
const RectTransform* laidOut(const Transform& child) {
    const GameObject& object = child.gameObject();
    return object.activeSelf() ? object.getComponent<RectTransform>() : nullptr;
}

glm::vec2 nonNegative(glm::vec2 value) { return glm::max(value, glm::vec2(0.0f)); }

}  // namespace

void LayoutGroup::setSettings(LayoutSettings settings) {
    // Clamping here lets the placement code rely on steps that are never negative. Padding is
    // stored as given.
    settings.spacing = nonNegative(settings.spacing);
    settings.cellSize = nonNegative(settings.cellSize);
    settings.columns = std::max(settings.columns, 0);
    settings_ = settings;
}

Rect LayoutGroup::inner(const Rect& groupRect) const {
    const LayoutPadding& pad = settings_.padding;
    // Padding wider than the group leaves max below min; columnCount then falls back to one
    // column.
    return {{groupRect.min.x + pad.left, groupRect.min.y + pad.bottom},
            {groupRect.max.x - pad.right, groupRect.max.y - pad.top}};
}

int LayoutGroup::columnCount(const Rect& groupRect) const {
    if (settings_.columns > 0) {
        return settings_.columns;
    }
    const float step = settings_.cellSize.x + settings_.spacing.x;
    if (step <= 0.0f) {
        return 1;
    }
    // A row of n cells has n - 1 gaps, so one gap is added to the width before dividing. With
    // width 320, cells of 100 and spacing 10, 330 / 110 gives 3 columns; 320 / 110 would give 2.
    const int fitting = static_cast<int>((inner(groupRect).width() + settings_.spacing.x) / step);
    // At least one, because cell divides by the column count.
    return std::max(fitting, 1);
}

float LayoutGroup::stackedLength(const RectTransform& child) const {
    return std::max(child.sizeDelta()[stackingAxis()], 0.0f) + settings_.spacing[stackingAxis()];
}

Rect LayoutGroup::cell(const Rect& area, int columns, int place, float before, glm::vec2 ownSize) const {
    if (settings_.kind == LayoutKind::Grid) {
        const glm::vec2 step = settings_.cellSize + settings_.spacing;
        // Place 4 in 3 columns is column 1, row 1. Rows go down from max.y because y points up.
        const float left = area.min.x + static_cast<float>(place % columns) * step.x;
        const float top = area.max.y - static_cast<float>(place / columns) * step.y;
        return {{left, top - settings_.cellSize.y}, {left + settings_.cellSize.x, top}};
    }
    const glm::vec2 own = nonNegative(ownSize);
    if (settings_.kind == LayoutKind::Vertical) {
        const float top = area.max.y - before;
        const float width = settings_.stretchChildren ? area.width() : own.x;
        return {{area.min.x, top - own.y}, {area.min.x + width, top}};
    }
    const float left = area.min.x + before;
    const float height = settings_.stretchChildren ? area.height() : own.y;
    return {{left, area.max.y - height}, {left + own.x, area.max.y}};
}

Rect LayoutGroup::childRect(const RectTransform& child, const Rect& groupRect) const {
    int place = 0;
    float before = 0.0f;
    // A child that takes no place itself is put where it would go.
    for (const Transform* sibling : transform().children()) {
        if (&sibling->gameObject() == &child.gameObject()) {
            break;
        }
        if (const RectTransform* rect = laidOut(*sibling)) {
            before += stackedLength(*rect);
            ++place;
        }
    }
    // A child not found among the siblings ends up after all of them.
    return cell(inner(groupRect), columnCount(groupRect), place, before, child.sizeDelta());
}

std::vector<Rect> LayoutGroup::childRects(const Rect& groupRect) const {
    const Rect area = inner(groupRect);
    const int columns = columnCount(groupRect);
    std::vector<Rect> rects;
    float before = 0.0f;
    for (const Transform* child : transform().children()) {
        if (const RectTransform* rect = laidOut(*child)) {
            // The number of rects so far is this child's place, so skipped siblings leave no hole.
            rects.push_back(cell(area, columns, static_cast<int>(rects.size()), before, rect->sizeDelta()));
            before += stackedLength(*rect);
        }
    }
    return rects;
}

float LayoutGroup::fittedLength(const Rect& groupRect) const {
    const LayoutPadding& pad = settings_.padding;
    const int axis = stackingAxis();
    float length = axis == 1 ? pad.top + pad.bottom : pad.left + pad.right;
    int count = 0;
    for (const Transform* child : transform().children()) {
        if (const RectTransform* rect = laidOut(*child)) {
            length += stackedLength(*rect);
            ++count;
        }
    }
    // With no children there is no trailing gap to take off, and the length is the padding alone.
    if (count == 0) {
        return length;
    }
    if (settings_.kind == LayoutKind::Grid) {
        // Rounds up so a part-filled row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
        // rows.
        const int rows = (count + columnCount(groupRect) - 1) / columnCount(groupRect);
        // Replaces the sum of child lengths, as grid cells ignore sizeDelta. Three rows of 100
        // with spacing 10 and no padding make 330, then 320 below.
        length = pad.top + pad.bottom + static_cast<float>(rows) * settings_.cellSize.y +
                 static_cast<float>(rows) * settings_.spacing.y;
    }
    // The last child has no gap after it.
    return length - settings_.spacing[axis];
}

}  // namespace engine::ui
