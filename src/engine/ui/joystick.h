#pragma once

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::ui {

class RectTransform;

// An on-screen stick. While the pointer holds it, its position is the
// pointer's offset from the centre of its rect divided by the radius (half the
// shorter side), at most 1 long: x to the right, y up, each in -1..1. On
// release, or when the stick is hidden while held, it springs back to (0, 0).
class Joystick final : public Component,
                       public PointerDownHandler,
                       public DragHandler,
                       public PointerUpHandler {
  public:
    // The new position, whenever it changes.
    Event<glm::vec2> onValueChanged;
    // The pointer took hold of the stick.
    Event<> onDragStart;
    // The stick was let go; its position is (0, 0) again by then.
    Event<> onDragEnd;

    glm::vec2 position() const { return position_; }

    // Offsets shorter than this part of the radius count as the centre; clamped to 0..1.
    float deadZone() const { return deadZone_; }
    void setDeadZone(float deadZone);
    // The knob, anchored at the stick's centre; the stick moves it with its position.
    void setHandle(RectTransform* handle);
    RectTransform* handle() const { return handle_.get(); }

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDisable() override;

  private:
    float radius() const;
    void follow(glm::vec2 point);
    void moveTo(glm::vec2 position);
    void release();

    Handle<RectTransform> handle_;
    glm::vec2 position_{0.0f};
    float deadZone_ = 0.0f;
    bool held_ = false;
};

}  // namespace engine::ui
