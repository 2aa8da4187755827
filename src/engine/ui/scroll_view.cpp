/*
 * Scrolls by moving the content's anchored position; no separate offset is stored, and the scroll
 * position is read back from the content and viewport rects. Drags and setVerticalPosition both
 * turn their request into a shift and pass it through keptInRange before shiftContent applies it.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/math.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// The shift along one axis nearest to `wanted` that keeps the content covering
// the viewport; content shorter than the viewport is pinned to its low edge
// (left) or its high edge (top).
float keptInRange(float wanted, float contentMin, float contentMax, float viewMin, float viewMax,
                  bool pinHigh) {
    const float hidden = (contentMax - contentMin) - (viewMax - viewMin);
    // The wanted shift is ignored when everything fits, so even a zero scroll puts short content
    // back at its pinned edge.
    if (hidden <= 0.0f) {
        return pinHigh ? viewMax - contentMax : viewMin - contentMin;
    }
    // Content from -200 to 400 in a view from 0 to 400 may shift by 0 to 200, so a wanted 250
    // becomes 200. A positive hidden length keeps the lower bound below the upper one, as
    // std::clamp requires.
    return std::clamp(wanted, viewMax - contentMax, viewMin - contentMin);
}

// How far the content is scrolled from its low edge, 0..1.
float positionAlong(float contentMin, float contentMax, float viewMin, float viewMax, float whenShort) {
    const float hidden = (contentMax - contentMin) - (viewMax - viewMin);
    if (hidden <= 0.0f) {
        return whenShort;
    }
    // The same content gives (0 + 200) / 200 = 1, its top; shifted up by 200 it gives 0, its
    // bottom.
    return clamp01((viewMin - contentMin) / hidden);
}

}  // namespace

void ScrollView::setViewport(RectTransform* viewport) { viewport_ = Handle<RectTransform>(viewport); }

void ScrollView::setContent(RectTransform* content) { content_ = Handle<RectTransform>(content); }

RectTransform* ScrollView::viewport() const {
    if (RectTransform* own = viewport_.get()) {
        return own;
    }
    // May be null too; viewportRect then gives a zero rect at the origin.
    return getComponent<RectTransform>();
}

Rect ScrollView::viewportRect() const {
    const RectTransform* view = viewport();
    return view != nullptr ? view->rect() : Rect{};
}

glm::vec2 ScrollView::contentSize() const {
    const RectTransform* content = content_.get();
    return content != nullptr ? content->rect().size() : glm::vec2(0.0f);
}

void ScrollView::shiftContent(glm::vec2 shift) {
    if (RectTransform* content = content_.get()) {
        // Anchored position is added unscaled to the pivot point, so a shift in canvas units moves
        // the content by exactly that much.
        content->setAnchoredPosition(content->anchoredPosition() + shift);
    }
}

void ScrollView::scrollBy(glm::vec2 delta) {
    const RectTransform* content = content_.get();
    if (content == nullptr) {
        return;
    }
    const Rect box = content->rect();
    const Rect view = viewportRect();
    // An axis that is switched off keeps a zero shift and is not pulled back into range either.
    glm::vec2 shift{0.0f};
    if (horizontal_) {
        shift.x = keptInRange(delta.x, box.min.x, box.max.x, view.min.x, view.max.x, false);
    }
    if (vertical_) {
        shift.y = keptInRange(delta.y, box.min.y, box.max.y, view.min.y, view.max.y, true);
    }
    shiftContent(shift);
}

float ScrollView::verticalPosition() const {
    const RectTransform* content = content_.get();
    if (content == nullptr) {
        return 1.0f;
    }
    const Rect box = content->rect();
    const Rect view = viewportRect();
    return positionAlong(box.min.y, box.max.y, view.min.y, view.max.y, 1.0f);
}

void ScrollView::setVerticalPosition(float position) {
    const RectTransform* content = content_.get();
    // NaN is turned away so that it cannot end up in the content's position.
    if (content == nullptr || std::isnan(position)) {
        return;
    }
    const Rect box = content->rect();
    const Rect view = viewportRect();
    const float hidden = box.height() - view.height();
    // Finds where the content's low edge should lie. With 200 hidden, a view starting at 0 and
    // position 0.25, that is -50; content now at -200 needs a shift of 150.
    const float wantedMin = view.min.y - clamp01(position) * std::max(hidden, 0.0f);
    shiftContent(
        {0.0f, keptInRange(wantedMin - box.min.y, box.min.y, box.max.y, view.min.y, view.max.y, true)});
}

void ScrollView::onBeginDrag(const PointerEvent&) { dragging_ = true; }

// The delta is in canvas units like the content, so the content keeps pace with the pointer until
// it reaches an end.
void ScrollView::onDrag(const PointerEvent& event) { scrollBy(event.delta); }

void ScrollView::onEndDrag(const PointerEvent&) { dragging_ = false; }

}  // namespace engine::ui
