/*
 * Turns direct sets and pointer positions into a value held against a range, and shows it by
 * moving the anchors of the fill and the handle. Changes of value, range or rounding all end in
 * set(), which clamps, stores, redraws and then notifies if asked. Pointer input is first turned
 * into a 0..1 position along the track.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Slider::setMaxValue(float value) { setRange(minValue_, value); }

void Slider::setRange(float minValue, float maxValue) {
    // One NaN bound drops the whole call, so the other bound is not taken either.
    if (std::isnan(minValue) || std::isnan(maxValue)) {
        return;
    }
    minValue_ = minValue;
    maxValue_ = maxValue;
    reclamp();
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    reclamp();
}

// Runs the current value through the present limits: 8 in 0..10 becomes 5 under 0..5, and
// listeners hear of it. The visuals need the call even when the value stays, since its place in
// the range may have moved.
void Slider::reclamp() { set(value_, true); }

float Slider::clampToRange(float value) const {
    // The bounds may be stored backwards, while std::clamp requires low <= high.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    float clamped = std::clamp(value, low, high);
    if (wholeNumbers_) {
        clamped = static_cast<float>(roundHalfToEven(clamped));
    }
    return clamped;
}

void Slider::setValue(float value) { set(value, true); }

void Slider::setValueWithoutNotify(float value) { set(value, false); }

void Slider::set(float value, bool notify) {
    if (std::isnan(value)) {
        return;
    }
    const float next = clampToRange(value);
    // Compared before value_ is overwritten. Listeners run last, so they find the new value and
    // visuals in place, and one that sets the same value again triggers no further call.
    const bool changed = next != value_;
    value_ = next;
    refreshVisuals();
    if (changed && notify) {
        onValueChanged.invoke(value_);
    }
}

float Slider::normalizedValue() const { return inverseLerp(minValue_, maxValue_, value_); }

void Slider::setNormalizedValue(float normalized) {
    if (std::isnan(normalized)) {
        return;
    }
    // Also holds for a backwards range: from 10 to 0, a position of 0.25 gives 7.5.
    setValue(minValue_ + (maxValue_ - minValue_) * clamp01(normalized));
}

void Slider::setDirection(SliderDirection direction) {
    direction_ = direction;
    refreshVisuals();
}

void Slider::setFillRect(RectTransform* fill) {
    fill_ = Handle<RectTransform>(fill);
    refreshVisuals();
}

void Slider::setHandleRect(RectTransform* handle) {
    handle_ = Handle<RectTransform>(handle);
    refreshVisuals();
}

bool Slider::reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

int Slider::axis() const {
    return direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom ? 1 : 0;
}

void Slider::refreshVisuals() {
    // Anchors count from the left or bottom edge. At 0.3 a RightToLeft slider gets 0.7, so its
    // fill spans 0.7 to 1.
    const float along = reversed() ? 1.0f - normalizedValue() : normalizedValue();
    const int axis = this->axis();
    if (RectTransform* fill = fill_.get()) {
        glm::vec2 min{0.0f};
        glm::vec2 max{1.0f};
        if (reversed()) {
            min[axis] = along;
        } else {
            max[axis] = along;
        }
        fill->setAnchors(min, max);
    }
    if (RectTransform* handle = handle_.get()) {
        glm::vec2 min{0.0f};
        glm::vec2 max{1.0f};
        min[axis] = along;
        max[axis] = along;
        handle->setAnchors(min, max);
    }
}

Rect Slider::trackRect() const {
    if (const RectTransform* handle = handle_.get()) {
        return handle->parentRect();
    }
    if (const RectTransform* fill = fill_.get()) {
        return fill->parentRect();
    }
    const auto* own = getComponent<RectTransform>();
    return own != nullptr ? own->rect() : Rect{};
}

void Slider::followPointer(glm::vec2 point) {
    const Rect track = trackRect();
    const int axis = this->axis();
    const float length = track.size()[axis];
    // A track without length would make the division below meaningless.
    if (length <= 0.0f) {
        return;
    }
    const float along = clamp01((point[axis] - track.min[axis]) / length);
    setNormalizedValue(reversed() ? 1.0f - along : along);
}

void Slider::onPointerDown(const PointerEvent& event) {
    // The base records the press first, so listeners called by the move already see isPressed() as
    // true.
    Selectable::onPointerDown(event);
    if (interactable()) {
        followPointer(event.position);
    }
}

void Slider::onDrag(const PointerEvent& event) {
    if (interactable()) {
        followPointer(event.position);
    }
}

}  // namespace engine::ui
