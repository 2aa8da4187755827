/*
 * Derives a widget's rect on demand from the rects above it, with nothing cached. rect asks
 * parentRect, which asks the nearest parent widget in turn, until a canvas or the top of the
 * hierarchy gives the screen rect. At each level an enabled LayoutGroup on the direct parent
 * decides the place; otherwise the widget's own anchors do.
 */
#include "engine/ui/rect_transform.h"

#include <glm/common.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"

namespace engine::ui {

namespace {

// A disabled group counts as absent, so its children go back to their own anchors.
const LayoutGroup* layoutOf(const GameObject& object) {
    const auto* group = object.getComponent<LayoutGroup>();
    return group != nullptr && group->enabled() ? group : nullptr;
}

// The box the anchors pick inside the parent rect.
Rect anchorBox(const Rect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax) {
    return {parent.min + parent.size() * anchorMin, parent.min + parent.size() * anchorMax};
}

}  // namespace

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
}

Rect RectTransform::parentRect() const {
    for (const Transform* at = transform().parent(); at != nullptr; at = at->parent()) {
        const GameObject& object = at->gameObject();
        // Parents without a RectTransform or Canvas are passed over and do not affect the rect.
        if (const auto* widget = object.getComponent<RectTransform>()) {
            return widget->rect();
        }
        if (object.getComponent<Canvas>() != nullptr) {
            return Canvas::screenRect();
        }
    }
    return Canvas::screenRect();
}

Rect RectTransform::rect() const {
    if (getComponent<Canvas>() != nullptr) {
        return Canvas::screenRect();
    }
    return rectWithin(parentRect());
}

bool RectTransform::isPlacedByLayout() const {
    const Transform* parent = transform().parent();
    return parent != nullptr && layoutOf(parent->gameObject()) != nullptr;
}

Rect RectTransform::rectWithin(const Rect& parentRect) const {
    if (isPlacedByLayout()) {
        return layoutOf(transform().parent()->gameObject())->childRect(*this, parentRect);
    }
    return anchoredRect(parentRect, layoutOf(gameObject()));
}

Rect RectTransform::anchoredRect(const Rect& parentRect, const LayoutGroup* ownLayout) const {
    const Rect box = anchorBox(parentRect, anchorMin_, anchorMax_);
    // This point stays put whatever the size. With a parent 720 wide, anchors 0 and 1, sizeDelta
    // -40 and pivot 0.5, it lies at 360, and the width of 680 runs from 20 to 700.
    const glm::vec2 pivotPoint = box.min + box.size() * pivot_ + anchoredPosition_;
    glm::vec2 size = glm::max(box.size() + sizeDelta_, glm::vec2(0.0f));
    if (ownLayout != nullptr && ownLayout->settings().fitContent) {
        // A grid needs the width to know its columns, so a rect with the unfitted size is measured
        // first. Only the stacking axis is then replaced; with pivot y at 1 the top edge stays and
        // the content grows downwards.
        const Rect provisional = Rect::fromMinSize(pivotPoint - size * pivot_, size);
        size[ownLayout->stackingAxis()] = ownLayout->fittedLength(provisional);
    }
    return Rect::fromMinSize(pivotPoint - size * pivot_, size);
}

glm::vec2 RectTransform::canvasPosition() const {
    const Rect own = rect();
    return own.min + own.size() * pivot_;
}

void RectTransform::setCanvasPosition(glm::vec2 point) {
    // The anchored position plays no part in these rects, so there is nothing to set.
    if (isPlacedByLayout() || getComponent<Canvas>() != nullptr) {
        return;
    }
    const Rect box = anchorBox(parentRect(), anchorMin_, anchorMax_);
    // Solves the pivot point formula of anchoredRect for the anchored position; the widget's size
    // drops out.
    anchoredPosition_ = point - (box.min + box.size() * pivot_);
}

}  // namespace engine::ui
