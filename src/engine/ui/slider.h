#pragma once

#include "engine/event.h"
#include "engine/handle.h"
#include "engine/ui/rect.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by a fill and a handle and
// set by pressing or dragging along the slider while it is interactable. Gauges
// are sliders that are not interactable. The value always lies inside the
// range: a gauge filled past its end holds exactly its maximum.
class Slider final : public Selectable, public DragHandler {
  public:
    // Called with the new value whenever it changes with notice, also when a new range moves it.
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // NaN is refused. A minimum above the maximum runs the slider backwards.
    void setMaxValue(float value);
    void setRange(float minValue, float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    // Whole numbers round to the nearest, halves to the even neighbour.
    void setWholeNumbers(bool whole);

    float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); NaN is refused.
    // Announces a change through onValueChanged.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // Where the value lies in the range, 0..1.
    float normalizedValue() const;
    void setNormalizedValue(float normalized);

    SliderDirection direction() const { return direction_; }
    void setDirection(SliderDirection direction);
    // The fill grows from the start edge to the value; its anchors are the slider's to set.
    void setFillRect(RectTransform* fill);
    RectTransform* fillRect() const { return fill_.get(); }
    // The handle sits at the value inside its parent's rect, which is the track the pointer moves along.
    void setHandleRect(RectTransform* handle);
    RectTransform* handleRect() const { return handle_.get(); }

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

  private:
    float clampToRange(float value) const;
    void set(float value, bool notify);
    void reclamp();
    void refreshVisuals();
    Rect trackRect() const;
    void followPointer(glm::vec2 point);
    bool reversed() const;
    int axis() const;

    Handle<RectTransform> fill_;
    Handle<RectTransform> handle_;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    bool wholeNumbers_ = false;
};

}  // namespace engine::ui
